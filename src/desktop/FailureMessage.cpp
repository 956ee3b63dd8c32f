#include "desktop/FailureMessage.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

namespace twinpath {
namespace {

bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(variable); value && *value) return true;
  }
  return false;
}

}  // namespace

void ShowMessageWindow(const std::string& sentence) {
  // Where SDL cannot show the window after all, stderr has said it already.
  if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Twinpath", sentence.c_str(), nullptr);
}

int RunOrExplain(const std::function<void()>& run, const MessageWindow& window) {
  try {
    run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    const std::string sentence = error.what();
    fmt::print(stderr, "{}\n", sentence);
    std::fflush(stderr);
    window(sentence);
    return EXIT_FAILURE;
  }
}

}  // namespace twinpath
