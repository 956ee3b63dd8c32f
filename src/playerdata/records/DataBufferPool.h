#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/data/Serial.h"

namespace twinpath {

/// A record's fields, by paths such as "winNum" and "detail.sumCompleteNum".
class FieldAccess {
 public:
  /// Nothing when there is no such field.
  virtual std::optional<Json> GetField(std::string_view path) = 0;
  /// False when there is no such field.
  virtual bool SetField(std::string_view path, const Json& value) = 0;

 protected:
  ~FieldAccess() = default;
};

/// Edits to a record that are staged while a level is played, and then applied together or dropped.
///
/// A key is a field's path, or an element of a list of ints as in "types.|List<int>-2". An `alias` is the
/// mirror key; without one it is the collection's name, a point and the key.
class DataBufferPool {
 public:
  DataBufferPool(std::string_view name, FieldAccess& root) : name_(name), root_(root) {}

  void Set(std::string_view key, const Json& value, std::string_view alias);
  void Set(std::string_view key, const Json& value);
  /// Has no mirror; `callback` runs when the edit is applied.
  void Set(std::string_view key, const Json& value, Callback<> callback);
  /// Adds to the staged number, or to the record's when none is staged.
  void ModifyInt(std::string_view key, int value, std::string_view alias);
  void ModifyInt(std::string_view key, int value);
  /// `Set`, then `Save`.
  void Write(std::string_view key, const Json& value);

  /// Applies the edits in the order in which they were first staged, and has them mirrored and sent.
  void Save();
  void Clear() { edits_.clear(); }

  /// The record's own value, whatever is staged.
  Json GetValue_(std::string_view key) const;

  /// Run before and after a `Save` that has something to do.
  Callback<> callback_init;
  Callback<> callback_send;
  /// Run for each applied edit: the field's path and value, then the mirror's key and value.
  Callback<std::string_view, const Json&, std::string_view, const Json&> callback_add;

 private:
  struct Edit {
    std::string key;
    Json value;
    std::string alias;
    Callback<> callback;
  };

  Edit* Find(std::string_view key);
  void Apply(const Edit& edit);

  std::string name_;
  FieldAccess& root_;
  std::vector<Edit> edits_;
};

}  // namespace twinpath
