/*
 * Turns marked-up text into a flat list of letters, each with its own size, colour and italics.
 * ReadLetters offers what stands between angle brackets to Styles, and gives every other character
 * it keeps the styles open at that point. Brackets that hold no known tag stay in the text as
 * letters.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "engine/text/Unicode.h"

namespace twinpath {
namespace {

constexpr size_t kLongestTag = 48;
constexpr int kLargestSize = 400;

std::optional<Color> ColorFrom(std::string_view value) {
  static const std::map<std::string_view, std::string_view> kNamed = {
      {"black", "000000"}, {"blue", "0000FF"},  {"cyan", "00FFFF"},    {"green", "008000"},
      {"grey", "808080"},  {"red", "FF0000"},   {"magenta", "FF00FF"}, {"orange", "FFA500"},
      {"white", "FFFFFF"}, {"yellow", "FFFF00"}};
  const auto named = kNamed.find(value);
  return Color::FromHex(named == kNamed.end() ? value : named->second);
}

/// The tags that are open at a point of the text.
class Styles {
 public:
  explicit Styles(float size) : sizes_{size} {}

  Letter Apply(char32_t code) const { return {code, sizes_.back(), colors_.back(), italics_.back()}; }

  /// Takes what stands between the angle brackets; false when it is no tag.
  bool Take(std::string_view tag) {
    if (tag == "i") return Open(italics_, true);
    if (tag == "/i") return Close(italics_);
    if (tag == "/size") return Close(sizes_);
    if (tag == "/color") return Close(colors_);
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return Open(colors_, ColorFrom(value));
    if (tag.starts_with("size=")) {
      // from_chars leaves this untouched when it finds no number, so a malformed size repeats the
      // current one, and its closing tag still has an entry to remove.
      int size = static_cast<int>(sizes_.back());
      std::from_chars(value.data(), value.data() + value.size(), size);
      return Open<float>(sizes_, std::clamp(size, 1, kLargestSize));
    }
    // All our text is bold, and there is one material.
    return tag == "b" || tag == "/b" || tag.starts_with("material=") || tag == "/material";
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, T value) {
    stack.push_back(value);
    return true;
  }

  static bool Close(auto& stack) {
    // The bottom entry is the default and stays, so back() is valid even after a stray closing
    // tag, which is swallowed.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  // Separate stacks let tags overlap: in "<i><size=30></i>" the italics end and the size stays.
  std::vector<float> sizes_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<bool> italics_{false};
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, float size, bool readTags) {
  const std::u32string codes = DecodeUtf8(text);
  Styles styles(size);
  std::vector<Letter> letters;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (readTags && codes[i] == U'<') {
      // The closing bracket must be among these 48 characters, which also bounds the search after
      // a lone "<".
      const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, kLongestTag);
      const size_t length = ahead.find(U'>');
      if (length != ahead.npos && styles.Take(EncodeUtf8(ahead.substr(0, length)))) {
        // Stops on the closing bracket, and the loop's own step passes it: for "<i>a", length is 1
        // and i goes from 0 to 2, then to 3.
        i += length + 1;
        continue;
      }
    }
    const char32_t code = codes[i] == U'\t' ? U' ' : codes[i];
    // Line breaks are kept as letters, while other control characters vanish.
    if (code == U'\n' || !IsControl(code)) letters.push_back(styles.Apply(code));
  }
  return letters;
}

}  // namespace twinpath
