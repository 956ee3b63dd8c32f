#pragma once

#include <string>
#include <string_view>

#include "engine/data/Serial.h"

/// Typed access to the key-value store. A setter's `bcheck` marks the value as the local mirror of cloud
/// data: it is then written only while no cloud account is in use.
namespace twinpath::StorageMgr {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// True for a stored 1 only.
bool GetBool(std::string_view key, bool fallback = false);

/// The stored JSON text, or else `json`, as a `T`. Throws `DataError` when it is none.
template <class T>
T GetObject(std::string_view key, std::string_view json) {
  return FromJson<T>(Json::Parse(GetString(key, json)));
}

bool IsHave(std::string_view key);
void DelKey(std::string_view key);

void SetInt(std::string_view key, int value, bool bcheck);
void SetFloat(std::string_view key, float value, bool bcheck);
void SetString(std::string_view key, std::string_view value, bool bcheck);
void SetBool(std::string_view key, bool value, bool bcheck);

template <class T>
void SetObject(std::string_view key, const T& object, bool bcheck) {
  SetString(key, ToJson(object).Dump(), bcheck);
}

}  // namespace twinpath::StorageMgr
