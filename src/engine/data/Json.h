#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace twinpath {

/// Data that is not what its reader expects: malformed JSON, a wrong type, a faulty layout.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A JSON value that is cheap to copy and to include; objects keep the order of their members.
/// Asking for a type that the value does not have throws `DataError`.
class Json {
 public:
  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(std::string_view value);
  Json(const std::string& value) : Json(std::string_view(value)) {}
  Json(const char* value) : Json(std::string_view(value)) {}
  static Json Array();
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  std::string Dump() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsInt() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  /// The member; null when it is missing or this is no object.
  Json operator[](std::string_view key) const;
  bool Has(std::string_view key) const;

  Json& Set(std::string_view key, const Json& value);
  Json& Push(const Json& value);

  bool operator==(const Json& other) const;

 private:
  using Value = nlohmann::ordered_json;

  explicit Json(std::shared_ptr<Value> value) : value_(std::move(value)) {}
  Json Inner(Value& value) const;
  Value& Unshared();
  void Expect(bool holds, std::string_view kind) const;

  std::shared_ptr<Value> value_;
};

}  // namespace twinpath
