#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace twinpath::bake {

/// The side, in pixels, of the square that an emoji is centred on.
inline constexpr int kEmojiPixels = 136;

/// `emoji` without the invisible mark that some keyboards add, so that two spellings compare equal.
std::string PlainEmoji(const std::string& emoji);

/// The content of a PNG file of one emoji, which may be a joined sequence. Safe to call from any thread.
std::string EmojiPng(const std::string& emoji);

/// `svg` with each "emoji:…" address replaced by the picture itself.
std::string EmbedEmoji(std::string svg);

/// A run of emoji of one code point each, taken apart.
std::vector<std::string> SplitEmoji(std::string_view run);

}  // namespace twinpath::bake
