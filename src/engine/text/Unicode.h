#pragma once

#include <string>
#include <string_view>

namespace twinpath {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

constexpr bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }
/// Whether a line may end between the two.
bool CanBreakBetween(char32_t before, char32_t after);
/// Whether a text may be cut just before `after`: not inside an accented letter, nor inside an emoji that is
/// made of several characters.
bool CanCutBetween(char32_t before, char32_t after);

}  // namespace twinpath
