/*
 * Cuts texts apart and turns them into numbers, points and lists. The list readers go through
 * `ConvertParts`, which splits the text and converts each part; numbers end in `TryParse`, and
 * `Parse` turns its empty result into a `DataError`.
 */
#include "framework/extend/StringExtend.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/data/Json.h"

namespace twinpath::StringExtend {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `from_chars` stops at the first character that does not fit, so "12a" is caught by `stop !=
  // end`. It also accepts "inf" and "nan" for floats, which `isfinite` rejects.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template <class Number>
Number Parse(std::string_view text) {
  if (const auto number = TryParse<Number>(text)) return *number;
  throw DataError(fmt::format("expected a number, found \"{}\"", text));
}

template <class Convert>
auto ConvertParts(std::string_view text, char separator, Convert convert) {
  std::vector<decltype(convert(text))> values;
  // `Split` gives one empty part for an empty text, on which a number parser would throw. An empty
  // part inside a longer text, as in "3||5", still throws.
  if (text.empty()) return values;
  for (const std::string& part : Split(text, separator)) values.push_back(convert(part));
  return values;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one part makes "a,,b" three parts, the middle one empty.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would match at every position and the loop would never end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

std::vector<int> ToInt(std::string_view text, char one) { return ConvertParts(text, one, Parse<int>); }

std::vector<std::vector<int>> ToInt(std::string_view text, int col, char one, char two) {
  return ConvertParts(text, one, [=](std::string_view part) {
    std::vector<int> row = ToInt(part, two);
    if (std::ssize(row) < col) throw DataError(fmt::format("expected {} numbers, found \"{}\"", col, part));
    // Numbers beyond `col` are dropped: "0|100|7" with `col` 2 gives 0 and 100.
    row.resize(col);
    return row;
  });
}

// Brackets are removed wherever they stand, and parts after the second are ignored, so "(1,2,3)"
// gives (1,2).
Vec2 ToVector2(std::string_view text) {
  std::string bare(text);
  std::erase_if(bare, [](char c) { return c == '(' || c == ')'; });
  const std::vector<std::string> parts = Split(bare, ',');
  if (parts.size() < 2) throw DataError(fmt::format("expected a point, found \"{}\"", text));
  return {Parse<float>(parts[0]), Parse<float>(parts[1])};
}

std::vector<Vec2> ToVector2(std::string_view text, char one) {
  return ConvertParts(text, one, [](std::string_view part) { return ToVector2(part); });
}

}  // namespace twinpath::StringExtend
