/*
 * Reads the plain types in which the `ReadJson` template of the header ends its recursion. Each
 * reader converts first and assigns last, so a `DataError` leaves the caller's value as it was.
 */
#include "engine/data/Serial.h"

#include <fmt/core.h>

#include <array>

namespace twinpath {
namespace {

// Spreads a single number over the whole array, so 5 read as two numbers gives 5 and 5; otherwise
// the list must have exactly `count` items.
template <size_t count>
std::array<float, count> Numbers(const Json& json) {
  std::array<float, count> numbers;
  if (json.IsNumber()) {
    numbers.fill(json.AsFloat());
    return numbers;
  }
  const std::vector<Json> items = json.Items();
  if (items.size() != count)
    throw DataError(fmt::format("expected {} numbers, found {}", count, json.Dump()));
  for (size_t i = 0; i < count; ++i) numbers[i] = items[i].AsFloat();
  return numbers;
}

}  // namespace

void ReadJson(const Json& json, bool& value) { value = json.AsBool(); }
void ReadJson(const Json& json, int& value) { value = json.AsInt(); }
void ReadJson(const Json& json, int64_t& value) { value = json.AsInt64(); }
void ReadJson(const Json& json, float& value) { value = json.AsFloat(); }
void ReadJson(const Json& json, double& value) { value = json.AsDouble(); }
void ReadJson(const Json& json, std::string& value) { value = json.AsString(); }
void ReadJson(const Json& json, Json& value) { value = json; }

void ReadJson(const Json& json, Vec2& value) {
  const auto [x, y] = Numbers<2>(json);
  value = {x, y};
}

void ReadJson(const Json& json, Color& value) {
  const std::optional<Color> color = Color::FromHex(json.AsString());
  // A value that is no text has already thrown in `AsString`; this catches text that is no hex
  // colour.
  if (!color) throw DataError(json.Dump() + " is not a colour");
  value = *color;
}

void ReadJson(const Json& json, Insets& value) {
  const auto [left, top, right, bottom] = Numbers<4>(json);
  value = {left, top, right, bottom};
}

void ReadJson(const Json& json, Rect& value) {
  const auto [x, y, width, height] = Numbers<4>(json);
  // Turns the size into the far corner: [10, 20, 30, 40] runs from (10, 20) to (40, 60).
  value = {{x, y}, {x + width, y + height}};
}

}  // namespace twinpath
