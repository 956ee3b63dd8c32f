#pragma once

namespace twinpath::bake {

// Where Debian's packages put the fonts.
inline constexpr const char* kTextFonts[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                             "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
inline constexpr char kEmojiFont[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace twinpath::bake
