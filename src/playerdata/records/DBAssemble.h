#pragma once

#include <utility>

#include "playerdata/records/IDBAssembleBase.h"

namespace twinpath {

/// The owner of one save record.
template <class T>
class DBAssemble final : public IDBAssembleBase {
 public:
  DBAssemble();

  /// The record. Loading and signing out replace all of its fields, so do not keep copies of them.
  T& D() { return data_; }
  void SetD(T record) { data_ = std::move(record); }

  void InitData() override;
  void ReadLocalData() override;
  bool ReadOnlineData(std::string_view sjson) override;
  void WriteData() override;

 private:
  std::optional<Json> GetField(std::string_view path) override;
  bool SetField(std::string_view path, const Json& value) override;

  T data_;
};

}  // namespace twinpath
