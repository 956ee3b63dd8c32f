/*
 * Passes typed reads and writes on to the application's key-value store, with every setter ending
 * in `Set`, which decides whether the write happens.
 */
#include "framework/storage/StorageMgr.h"

#include "engine/Application.h"
#include "engine/store/KeyValueStore.h"
#include "framework/Needs.h"

namespace twinpath::StorageMgr {
namespace {

// A refused write is dropped silently and the old value stays in the store. With `bcheck` false
// the value is written in any case.
void Set(std::string_view key, KeyValueStore::Value value, bool bcheck) {
  if (!bcheck || Needs::IsSaveLocal()) App().Store().Set(key, std::move(value));
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return App().Store().GetInt(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return App().Store().GetFloat(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return App().Store().GetString(key, fallback);
}
// Booleans are stored as integers, and the fallback becomes 1 or 0 as well, so a missing key
// returns the fallback, while a stored 2 reads as false.
bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) == 1; }

bool IsHave(std::string_view key) { return App().Store().Has(key); }
// Deletes without the check that the setters can make.
void DelKey(std::string_view key) { App().Store().Delete(key); }

void SetInt(std::string_view key, int value, bool bcheck) { Set(key, value, bcheck); }
void SetFloat(std::string_view key, float value, bool bcheck) { Set(key, value, bcheck); }
void SetString(std::string_view key, std::string_view value, bool bcheck) {
  Set(key, std::string(value), bcheck);
}
void SetBool(std::string_view key, bool value, bool bcheck) { SetInt(key, value, bcheck); }

}  // namespace twinpath::StorageMgr
