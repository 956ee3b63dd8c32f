/*
 * Fills, saves and edits one record on behalf of `IDBAssembleBase` and its buffer pool. Each load
 * path ends with the record's numbers forced into range, and single fields are reached by walking
 * the record's `Describe`, so a field that is not listed there cannot be read or set by path.
 */
#include "playerdata/records/DBAssemble.h"

#include <type_traits>

#include "framework/logging/MDebugData.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/DB.h"

namespace twinpath {
namespace {

/// Calls `use` with the field at a dotted path; false when there is none.
bool WithField(auto& object, std::string_view path, const auto& use) {
  // For "detail.sumCompleteNum" the point is at 6: "detail" is matched here and "sumCompleteNum"
  // one level down. Without a point, `substr` yields the whole path.
  const size_t point = path.find('.');
  bool found = false;
  object.Describe([&]<class Field>(std::string_view name, Field& field) {
    if (name != path.substr(0, point)) return;
    if (point == std::string_view::npos) {
      use(field);
      found = true;
    } else if constexpr (Described<Field>) {
      // Only a described field can be entered; a path that goes on below a plain number or list
      // finds nothing.
      found = WithField(field, path.substr(point + 1), use);
    }
  });
  return found;
}

}  // namespace

template <class T>
DBAssemble<T>::DBAssemble() : IDBAssembleBase(T::kCollection) {
  data_.InitData();
}

template <class T>
void DBAssemble<T>::InitData() {
  // Clears the old values first, in case the record's own `InitData` does not set every field.
  data_ = {};
  data_.InitData();
}

template <class T>
void DBAssemble<T>::ReadLocalData() {
  data_.ReadLocalData();
  // Must follow the read, because the mirror may hold numbers that are out of range.
  data_.Repair();
  MDebug::LogObject(data_, MDebug::Color::cyan);
}

template <class T>
bool DBAssemble<T>::ReadOnlineData(std::string_view sjson) {
  return DBMgr::I().SetOnlineData(data_, sjson);
}

template <class T>
void DBAssemble<T>::WriteData() {
  data_.Write();
}

template <class T>
std::optional<Json> DBAssemble<T>::GetField(std::string_view path) {
  std::optional<Json> value;
  WithField(data_, path, [&](const auto& field) { value = ToJson(field); });
  return value;
}

template <class T>
bool DBAssemble<T>::SetField(std::string_view path, const Json& value) {
  return WithField(data_, path, [&](auto& field) { ReadJson(value, field); });
}

// The member bodies exist only in this source file, so a record type that is not listed here fails
// to link.
template class DBAssemble<DBStruct::Account>;
template class DBAssemble<DBStruct::User>;
template class DBAssemble<DBStruct::Task>;
template class DBAssemble<DBStruct::Challenge>;
template class DBAssemble<DBStruct::StarMap>;
template class DBAssemble<DBStruct::Other>;
template class DBAssemble<DBStruct::AmusementPark>;
template class DBAssemble<DBStruct::Backpack>;
template class DBAssemble<DBStruct::AchievementUser>;
template class DBAssemble<DBStruct::AchievementChallenge>;
template class DBAssemble<DBStruct::AchievementPark>;

}  // namespace twinpath
