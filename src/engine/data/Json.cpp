/*
 * Wraps a nlohmann tree in a shared pointer, so that copying a `Json` only shares the tree.
 * `Items`, `Members` and `operator[]` hand out values that point into that same tree through
 * `Inner`, while `Set` and `Push` go through `Unshared`, which copies a shared value before it is
 * written. The typed getters check with `Expect` first, so a wrong type surfaces as a `DataError`.
 */
#include "engine/data/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace twinpath {
namespace {

/// Copying and printing recurse, so a hostile document must not be allowed to nest without end.
constexpr int kDeepestNesting = 64;

// Counts open brackets without parsing, passing over those inside strings: 64 levels are accepted,
// and the 65th ends the loop with true.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    // An escaped quote must not end the string, so the character after a backslash is skipped.
    if (inString && c == '\\') ++i;
    if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kDeepestNesting;
}

}  // namespace

Json::Json() : value_(std::make_shared<Value>()) {}
Json::Json(bool value) : value_(std::make_shared<Value>(value)) {}
Json::Json(int value) : value_(std::make_shared<Value>(value)) {}
Json::Json(int64_t value) : value_(std::make_shared<Value>(value)) {}
Json::Json(double value) : value_(std::make_shared<Value>(value)) {}
Json::Json(std::string_view value) : value_(std::make_shared<Value>(value)) {}

Json Json::Array() { return Json(std::make_shared<Value>(Value::value_t::array)); }

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object(std::make_shared<Value>(Value::value_t::object));
  // A repeated key keeps its first place but takes the last value.
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Json Json::Parse(std::string_view text) {
  if (NestsTooDeep(text)) throw DataError("the JSON text nests too deep");
  try {
    return Json(std::make_shared<Value>(Value::parse(text)));
  } catch (const Value::exception& error) {
    throw DataError(error.what());
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const DataError&) {
    return std::nullopt;
  }
}

// Invalid UTF-8 is printed as a replacement character instead of throwing, which matters because
// `Expect` prints the value while it reports an error.
std::string Json::Dump() const { return value_->dump(-1, ' ', false, Value::error_handler_t::replace); }

bool Json::IsNull() const { return value_->is_null(); }
bool Json::IsBool() const { return value_->is_boolean(); }
bool Json::IsInt() const { return value_->is_number_integer(); }
bool Json::IsNumber() const { return value_->is_number(); }
bool Json::IsString() const { return value_->is_string(); }
bool Json::IsArray() const { return value_->is_array(); }
bool Json::IsObject() const { return value_->is_object(); }

bool Json::AsBool() const {
  Expect(IsBool(), "true or false");
  return value_->get<bool>();
}

int Json::AsInt() const {
  // The range is checked before the cast could cut bits off: 3000000000 is refused, and so is
  // -2147483648. A fraction passes here and fails in `AsInt64`.
  Expect(std::abs(AsDouble()) <= std::numeric_limits<int>::max(), "a smaller number");
  return static_cast<int>(AsInt64());
}

int64_t Json::AsInt64() const {
  // A parsed 2.0 is refused too, since it is stored as floating point.
  Expect(IsInt(), "a whole number");
  return value_->get<int64_t>();
}

double Json::AsDouble() const {
  Expect(IsNumber(), "a number");
  return value_->get<double>();
}

float Json::AsFloat() const {
  Expect(std::abs(AsDouble()) <= std::numeric_limits<float>::max(), "a smaller number");
  return value_->get<float>();
}

// The reference points into the shared tree, so it is good only while some `Json` keeps that tree
// and leaves the text unchanged.
const std::string& Json::AsString() const {
  Expect(IsString(), "a text");
  return value_->get_ref<const std::string&>();
}

std::vector<Json> Json::Items() const {
  Expect(IsArray(), "a list");
  std::vector<Json> items;
  items.reserve(value_->size());
  for (Value& item : *value_) items.push_back(Inner(item));
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string, Json>> members;
  members.reserve(value_->size());
  for (auto& [key, value] : value_->get_ref<Value::object_t&>()) members.emplace_back(key, Inner(value));
  return members;
}

Json Json::operator[](std::string_view key) const {
  // `find` also gives `end()` when this is no object, so lookups can be chained without checks.
  const auto member = value_->find(key);
  return member == value_->end() ? Json() : Inner(*member);
}

bool Json::Has(std::string_view key) const { return value_->contains(key); }

Json& Json::Set(std::string_view key, const Json& value) {
  Expect(IsObject(), "an object");
  Unshared()[std::string(key)] = *value.value_;
  return *this;
}

Json& Json::Push(const Json& value) {
  Expect(IsArray(), "a list");
  Unshared().push_back(*value.value_);
  return *this;
}

bool Json::operator==(const Json& other) const { return *value_ == *other.value_; }

// The new pointer aims at the inner value but shares ownership of the whole tree, so a member
// stays valid after its parent `Json` is gone.
Json Json::Inner(Value& value) const { return Json(std::shared_ptr<Value>(value_, &value)); }

Json::Value& Json::Unshared() {
  // Inner values count as owners as well: changing an item while its list is still held copies the
  // item first, and the list keeps the old one.
  if (value_.use_count() > 1) value_ = std::make_shared<Value>(*value_);
  return *value_;
}

void Json::Expect(bool holds, std::string_view kind) const {
  if (!holds) throw DataError(fmt::format("expected {}, found {:.60}", kind, Dump()));
}

}  // namespace twinpath
