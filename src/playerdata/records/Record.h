#pragma once

#include <string_view>

#include "engine/data/Serial.h"

namespace twinpath::DBStruct {

/// Hands a whole document to the save-data manager.
void WriteDocument(std::string_view collection, const Json& document);

/// What the save records share. A record `T` adds:
///
/// - `kCollection`, and `Describe`, the one list of its fields;
/// - `InitData()`, which gives the fields a new player's values;
/// - `ReadLocalData()`, which replaces them by what the mirror holds;
/// - `Repair()`, which ends every load and leaves the fields in ranges that the game can rely on.
template <class T>
struct Record {
  /// Completes a record that was just parsed from its cloud document.
  void UpdateOnlineData() { static_cast<T&>(*this).Repair(); }
  /// Sends the whole record to the cloud.
  void Write() { WriteDocument(T::kCollection, ToJson(static_cast<T&>(*this))); }
};

}  // namespace twinpath::DBStruct
