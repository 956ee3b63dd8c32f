#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// The number texts of the tables. A malformed one throws `DataError`; an empty text is an empty list.
namespace twinpath::StringExtend {

/// The parts between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// `text` with every `from` replaced by `to`.
std::string Replace(std::string text, std::string_view from, std::string_view to);
/// The whole number that `text` is, blanks round it aside; nothing when it is none.
std::optional<int> TryParseInt(std::string_view text);

/// "3|5|8" with `one` '|'.
std::vector<int> ToInt(std::string_view text, char one);
/// "0|100,2|1" with `col` 2, `one` ',' and `two` '|' gives two rows of two.
std::vector<std::vector<int>> ToInt(std::string_view text, int col, char one, char two);
/// "(12,-4.5)".
Vec2 ToVector2(std::string_view text);
/// "(1,2)|(3,4)" with `one` '|'.
std::vector<Vec2> ToVector2(std::string_view text, char one);

}  // namespace twinpath::StringExtend
