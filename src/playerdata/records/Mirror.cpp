/*
 * Reads and writes the local copy of the records' fields. Writes turn a JSON value into an int, a
 * bool or a text; reads go through `ReadStored`, which checks the stored type, lets the caller
 * convert the value, and moves a damaged one aside. A failed read leaves the caller's field as it
 * was, so defaults have to be set beforehand.
 */
#include "playerdata/records/Mirror.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/DateTime.h"
#include "engine/data/Serial.h"
#include "engine/store/KeyValueStore.h"
#include "framework/logging/MDebug.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/records/TInfo.h"

namespace twinpath::Mirror {
namespace {

/// Hands the key's value to `take`, which throws `DataError` to refuse it.
template <class Stored>
bool ReadStored(std::string_view key, auto take) {
  KeyValueStore& store = App().Store();
  const KeyValueStore::Value* value = store.Find(key);
  // A missing key is normal, as for a new player, and is not logged.
  if (!value) return false;
  try {
    if (!std::holds_alternative<Stored>(*value)) throw DataError("it has the wrong type");
    take(std::get<Stored>(*value));
    return true;
  } catch (const DataError& error) {
    MDebug::LogError(fmt::format("The saved value \"{}\" is damaged: {}", key, error.what()));
    // Copied before the delete, because `value` points into the store. A bad "MaxLevel" ends up
    // under "MaxLevel.damaged", and the next read finds the key missing.
    store.Set(std::string(key) + kDamagedSuffix, *value);
    store.Delete(key);
    return false;
  }
}

}  // namespace

std::string KeyOf(std::string_view collection, std::string_view path) {
  return fmt::format("{}.{}", collection, path);
}

void Write(std::string_view key, const Json& value) {
  // An empty alias is how `Add` reports a change for the cloud only.
  if (key.empty()) return;
  if (value.IsInt()) {
    StorageMgr::SetInt(key, value.AsInt(), true);
  } else if (value.IsBool()) {
    StorageMgr::SetBool(key, value.AsBool(), true);
  } else {
    // A string is stored bare, without the quotes that `Dump` would add, so that `ReadDate` can
    // parse it. Lists become JSON text, which the list `Read` parses again.
    StorageMgr::SetString(key, value.IsString() ? value.AsString() : value.Dump(), true);
  }
}

bool Read(std::string_view key, int& field) {
  return ReadStored<int>(key, [&](int stored) { field = stored; });
}

bool Read(std::string_view key, bool& field) {
  // Bools are read back as ints: 1 is true, and 0 or any other number is false.
  return ReadStored<int>(key, [&](int stored) { field = stored == 1; });
}

bool ReadDate(std::string_view key, std::string& field) {
  return ReadStored<std::string>(key, [&](const std::string& stored) {
    // Checked before the assignment, so a bad date never reaches the field.
    if (!DateTime::Parse(stored)) throw DataError("it is not a date");
    field = stored;
  });
}

template <class Item>
bool Read(std::string_view key, std::vector<Item>& field) {
  return ReadStored<std::string>(
      key, [&](const std::string& stored) { field = FromJson<std::vector<Item>>(Json::Parse(stored)); });
}

// The list `Read` is defined only here, so each item type it is used with needs a line.
template bool Read(std::string_view, std::vector<int>&);
template bool Read(std::string_view, std::vector<ExternalTask::TInfo>&);

}  // namespace twinpath::Mirror
