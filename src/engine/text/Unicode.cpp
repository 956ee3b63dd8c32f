/*
 * Converts between UTF-8 and code points, and decides from two neighbouring code points whether a
 * line may wrap or a text may be cut there. The decisions rest on the fixed lists and ranges below
 * and keep no state.
 */
#include "engine/text/Unicode.h"

#include <utf8.h>

#include <iterator>

namespace twinpath {
namespace {

// The space is listed too, so a line breaks after a run of spaces and not before or inside it.
constexpr std::u32string_view kNeverFirst = U" ,.!?:;)]}%，。、！？：；）】》〉」』”’…～％·";
constexpr std::u32string_view kNeverLast = U"([{（【《〈「『“‘￥";

/// Chinese, Japanese and Korean, with their punctuation: written without spaces.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFFEF) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

constexpr char32_t kZeroWidthJoiner = 0x200D;

/// Marks, variation selectors, skin tones and tags: characters that change the one before them.
bool ChangesPrevious(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
  return within(0x0300, 0x036F) || within(0x1AB0, 0x1AFF) || within(0x1DC0, 0x1DFF) ||
         within(0x20D0, 0x20FF) || within(0xFE00, 0xFE0F) || within(0xFE20, 0xFE2F) ||
         within(0x1F3FB, 0x1F3FF) || within(0xE0020, 0xE007F) || within(0xE0100, 0xE01EF) ||
         code == kZeroWidthJoiner;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    utf8::utf8to32(next, invalid, std::back_inserter(codes));
    if (invalid == text.end()) break;
    // One replacement for the byte at fault, then decoding resumes at the next byte: "a", 0xFF,
    // "b" gives three code points.
    codes += U'\uFFFD';
    next = invalid + 1;
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
  return bytes;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // The forbidden places come first, so they also hold between ideographs.
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

bool CanCutBetween(char32_t before, char32_t after) {
  // A joiner binds on both sides: ChangesPrevious covers the cut before it.
  return before != kZeroWidthJoiner && !ChangesPrevious(after);
}

}  // namespace twinpath
