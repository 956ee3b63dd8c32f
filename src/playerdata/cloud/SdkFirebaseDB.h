#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/data/Serial.h"

/// The cloud document adapter.
namespace twinpath::SdkFirebaseDB {

// The status texts of a read.
inline constexpr char kFound[] = "succ";
inline constexpr char kNoDocument[] = "none";
inline constexpr char kFailed[] = "fail";

void Init();
bool bInitSign();
/// There is nothing to undo: the game listens to no document.
inline void DelListenValueChanged() {}

/// `dict` maps field paths to values.
void UpdateDoc(std::string_view tableName, std::string_view uid, const Json& dict,
               Callback<bool> callback = {});
void WriteDoc(std::string_view tableName, std::string_view uid, std::string_view jsonStr,
              Callback<bool> callback = {});
/// Calls back with the document's text and a status text.
void ReadDoc(std::string_view tableName, std::string_view uid,
             Callback<const std::string&, const std::string&> jsonStrCall);

/// Nested data in the form in which it travels to the cloud, from a JSON text or from the data itself.
template <class T>
Json DeserializeToDictionary(const T& jo) {
  if constexpr (std::convertible_to<T, std::string_view>) {
    return Json::Parse(jo);
  } else {
    return ToJson(jo);
  }
}
Json DeserializeToArray(const auto& jo) { return DeserializeToDictionary(jo); }

}  // namespace twinpath::SdkFirebaseDB
