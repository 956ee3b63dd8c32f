/*
 * Stages edits by key and applies them to the record through `FieldAccess`. A key is split by
 * `AddressOf` into a field and perhaps a list index; `Save` then takes the whole batch, changes
 * the record edit by edit, and lets the callbacks carry each change to the mirror and the cloud.
 */
#include "playerdata/records/DataBufferPool.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/logging/MDebug.h"
#include "playerdata/records/Mirror.h"

namespace twinpath {
namespace {

/// A key, taken apart.
struct Address {
  std::string_view field;
  bool isElement = false;
  /// Only for an element of a list of ints.
  std::optional<int> index;
};

Address AddressOf(std::string_view key) {
  constexpr std::string_view kElement = ".|";
  constexpr std::string_view kIntList = "List<int>-";
  const size_t mark = key.find(kElement);
  if (mark == std::string_view::npos) return {key};
  // "types.|List<int>-2" gives the field "types" and index 2. Any other kind of element gets no
  // index: `GetValue_` then returns the whole field, and `Apply` skips the edit.
  Address address{key.substr(0, mark), true};
  const std::string_view element = key.substr(mark + kElement.size());
  if (element.starts_with(kIntList)) address.index = std::stoi(std::string(element.substr(kIntList.size())));
  return address;
}

}  // namespace

void DataBufferPool::Set(std::string_view key, const Json& value, std::string_view alias) {
  Edit* edit = Find(key);
  // Staging a key again replaces its value and alias, but the edit keeps its place in the order
  // and any callback it had.
  if (!edit) edit = &edits_.emplace_back(Edit{std::string(key)});
  edit->value = value;
  edit->alias = alias;
}

void DataBufferPool::Set(std::string_view key, const Json& value) {
  Set(key, value, Mirror::KeyOf(name_, key));
}

void DataBufferPool::Set(std::string_view key, const Json& value, Callback<> callback) {
  // The empty alias is what keeps the mirror from being written. The key has just been staged, so
  // `Find` cannot return null.
  Set(key, value, "");
  Find(key)->callback = std::move(callback);
}

void DataBufferPool::ModifyInt(std::string_view key, int value, std::string_view alias) {
  const Edit* staged = Find(key);
  // With 10 in the record, adding 5 and then 3 stages 15 and then 18; reading the record both
  // times would lose the 5.
  Set(key, (staged ? staged->value : GetValue_(key)).AsInt() + value, alias);
}

void DataBufferPool::ModifyInt(std::string_view key, int value) {
  ModifyInt(key, value, Mirror::KeyOf(name_, key));
}

void DataBufferPool::Write(std::string_view key, const Json& value) {
  // Everything staged earlier is applied along with this edit.
  Set(key, value);
  Save();
}

void DataBufferPool::Save() {
  if (edits_.empty()) return;
  callback_init();
  // Taken out after `callback_init`, so edits which that stages still join this batch. Edits
  // staged by the later callbacks wait for the next `Save` instead of changing the list being
  // walked.
  const std::vector<Edit> edits = std::exchange(edits_, {});
  Json staged = Json::Object();
  for (const Edit& edit : edits) staged.Set(edit.key, edit.value);
  MDebug::Log("===DataBufferPool dict:" + staged.Dump(), MDebug::Color::cyan);
  for (const Edit& edit : edits) {
    Apply(edit);
    // Sees the record with this edit and the earlier ones applied, but not yet the later ones.
    edit.callback();
  }
  callback_send();
}

Json DataBufferPool::GetValue_(std::string_view key) const {
  MDebug::Log(fmt::format("===_get_value key :{}", key), MDebug::Color::cyan);
  const Address address = AddressOf(key);
  const Json field = root_.GetField(address.field).value_or(Json());
  return address.index ? field.Items().at(*address.index) : field;
}

DataBufferPool::Edit* DataBufferPool::Find(std::string_view key) {
  const auto edit = std::ranges::find(edits_, key, &Edit::key);
  return edit == edits_.end() ? nullptr : &*edit;
}

void DataBufferPool::Apply(const Edit& edit) {
  const Address address = AddressOf(edit.key);
  Json field = edit.value;
  if (address.isElement) {
    if (!address.index) return;
    auto list = FromJson<std::vector<int>>(root_.GetField(address.field).value());
    // `at` throws for an index outside the list, so an edit can replace an element but never add
    // one.
    list.at(*address.index) = edit.value.AsInt();
    field = ToJson(list);
  }
  // Setting index 2 of [1, 2, 3] to 7 passes on the whole list [1, 2, 7] for the field, but only 7
  // for the mirror.
  if (root_.SetField(address.field, field)) callback_add(address.field, field, edit.alias, edit.value);
}

}  // namespace twinpath
