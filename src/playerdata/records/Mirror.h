#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

/// The records' copy in the key-value store, which is the save while no cloud account is in use.
///
/// Each `Read` replaces `field` and returns true when the key holds a value of the field's kind. Anything
/// else counts as missing; it is logged and moved to the key that has `kDamagedSuffix` appended.
namespace twinpath::Mirror {

inline constexpr char kDamagedSuffix[] = ".damaged";

/// The mirror key of a field that has no named one.
std::string KeyOf(std::string_view collection, std::string_view path);

/// Does nothing for an empty key, or while a cloud account is in use.
void Write(std::string_view key, const Json& value);

bool Read(std::string_view key, int& field);
bool Read(std::string_view key, bool& field);
bool ReadDate(std::string_view key, std::string& field);
/// For lists of `int` and of `TInfo`.
template <class Item>
bool Read(std::string_view key, std::vector<Item>& field);

/// Adds the entry for `number` only when the key exists.
template <class Value>
void ReadEntry(std::string_view key, std::map<std::string, Value>& dictionary, int number) {
  if (Value value{}; Read(key, value)) dictionary[std::to_string(number)] = value;
}

}  // namespace twinpath::Mirror
