#pragma once

#include <functional>
#include <string>

namespace twinpath {

/// Shows the sentence that ends the game to a player who may have no terminal to read it in.
using MessageWindow = std::function<void(const std::string& sentence)>;

/// SDL's message window, with the product's name as its title, where there is a display to open it on. Waits
/// until the player closes it; without a display it returns at once.
void ShowMessageWindow(const std::string& sentence);

/// Runs the game and returns the exit status. When it throws, the sentence goes to stderr and to `window`,
/// since a game started from the desktop's menu has no terminal to print on.
int RunOrExplain(const std::function<void()>& run, const MessageWindow& window);

}  // namespace twinpath
