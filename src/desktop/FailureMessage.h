#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace twinpath {

/// Shows the sentence that ends the game to a player who may have no terminal to read it in.
using MessageWindow = std::function<void(const std::string& sentence)>;

/// A window with the product's name as its title, where there is a display to open it on, which waits until
/// the player closes it. It is drawn with the game's own font, so that it needs nothing of the desktop; where
/// no font can be opened, SDL's message window stands in. Either is at most four fifths of the display high,
/// with a text too long for that shortened in its middle; stderr has the whole of it. Where neither can show,
/// stderr says so; without a display it returns at once.
void ShowMessageWindow(const std::string& sentence);

/// Runs the game and returns the exit status. When it throws, the sentence goes to stderr and to `window`,
/// since a game started from the desktop's menu has no terminal to print on.
int RunOrExplain(const std::function<void()>& run, const MessageWindow& window);

/// Splits `text` into lines no wider than `width` by `measure`: at its own line breaks, after spaces, beside
/// ideographs and after the slashes of a path, and between any two characters of a word too wide for a line.
std::vector<std::string> WrapLines(std::string_view text, int width,
                                   const std::function<int(std::string_view)>& measure);

/// Keeps at most `most` of `lines` (and never fewer than three): where there are more, the first and the last
/// of them with a line "…" between, so that both ends of a very long path or text stay readable.
std::vector<std::string> ShortenLines(std::vector<std::string> lines, size_t most);

/// The font files the message window may draw with, best first: the game's own, then where Debian keeps them.
std::vector<std::filesystem::path> MessageFonts();

}  // namespace twinpath
