#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/data/Serial.h"
#include "playerdata/records/DataBufferPool.h"
#include "playerdata/records/Mirror.h"

namespace twinpath {

/// Carries a record's changes to the mirror and, in batches, to the cloud.
///
/// It never changes the record: the caller does, and then reports the field's path (`key`) and new value.
/// Only the forms with an underscore write the mirror, so only they outlast a restart in local mode. They
/// write it under `alias`, or else under the collection's name, a point and the path.
class IDBAssembleBase : public Object, protected FieldAccess {
 public:
  explicit IDBAssembleBase(std::string_view name);

  const std::string sDBName;

  virtual void InitData() = 0;
  virtual void ReadLocalData() = 0;
  /// False when the document cannot be read.
  virtual bool ReadOnlineData(std::string_view sjson) = 0;
  virtual void WriteData() = 0;

  DataBufferPool& Pool() { return pool_; }

  // These wait for a `Send`.
  IDBAssembleBase& Add_(std::string_view key, const auto& value, std::string_view alias) {
    return Report(key, ToJson(value), alias);
  }
  IDBAssembleBase& Add_(std::string_view key, const auto& value) {
    return Add_(key, value, Mirror::KeyOf(sDBName, key));
  }
  IDBAssembleBase& Add(std::string_view key, const auto& value) { return Add_(key, value, ""); }

  // These include it.
  void Set_(std::string_view key, const auto& value, std::string_view alias) {
    Add_(key, value, alias).Send();
  }
  void Set_(std::string_view key, const auto& value) { Add_(key, value).Send(); }
  void Set(std::string_view key, const auto& value) { Add(key, value).Send(); }
  /// Removes a field from the cloud document.
  void Del(std::string_view key) { Set(key, Json()); }

  /// Sends all that was reported, half a second from now unless `b_immediately`. A send that is already
  /// scheduled serves instead.
  void Send(bool b_immediately = false);
  /// Sends what waits now, whatever is scheduled.
  void Flush();

 private:
  IDBAssembleBase& Report(std::string_view key, const Json& value, std::string_view alias);
  void Send_();

  DataBufferPool pool_;
  Json pending_ = Json::Object();
  bool bSending = false;
};

}  // namespace twinpath
