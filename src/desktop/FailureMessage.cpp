#include "desktop/FailureMessage.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <optional>

#include "desktop/Folders.h"
#include "desktop/QuitSignals.h"
#include "desktop/SdlPointer.h"
#include "engine/text/Unicode.h"

namespace twinpath {
namespace {

bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(variable); value && *value) return true;
  }
  return false;
}

/// Whether a line may end before `text[at]`. A space may always start the next line, where it is dropped.
bool MayBreakAt(std::u32string_view text, size_t at) {
  const char32_t before = text[at - 1], after = text[at];
  return after == U' ' || CanBreakBetween(before, after) || (before == U'/' && after != U'/');
}

std::u32string_view TrimSpaces(std::u32string_view text) {
  while (!text.empty() && text.front() == U' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == U' ') text.remove_suffix(1);
  return text;
}

// The window's look: the cream card and green button of the game's dialogs, at the size of its body text.
constexpr int kTextSize = 18, kPadding = 24, kTextWidth = 440, kButtonWidth = 112, kButtonHeight = 40;
constexpr SDL_Color kCard{255, 247, 228, 255}, kInk{92, 58, 30, 255}, kButton{88, 186, 62, 255},
    kButtonEdge{56, 138, 40, 255}, kLabel{255, 255, 255, 255};
constexpr char kButtonLabel[] = "OK";
/// A line of SDL's own window, in characters, and the most lines it shows.
constexpr int kFallbackLineLength = 64, kFallbackLines = 24;
/// The part of the display's height that the window may take, so that its button stays well on the screen.
constexpr int kHeightShare[] = {4, 5};
/// For a display whose size SDL cannot tell.
constexpr int kAssumedDisplayHeight = 768;
constexpr char kEllipsis[] = "…";

struct Ttf {
  const bool ready = TTF_Init() == 0;
  Ttf() = default;
  Ttf(const Ttf&) = delete;
  ~Ttf() {
    if (ready) TTF_Quit();
  }
};

struct Video {
  const bool ready = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  Video() = default;
  Video(const Video&) = delete;
  ~Video() {
    if (ready) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

/// The first of the fonts that has every character of `text`, or else the first that opens at all.
Font OpenFontFor(std::string_view text) {
  Font fallback;
  const std::u32string codes = DecodeUtf8(text);
  for (const std::filesystem::path& file : MessageFonts()) {
    Font font(TTF_OpenFont(file.c_str(), kTextSize));
    if (!font) continue;
    if (std::ranges::all_of(
            codes, [&](char32_t code) { return code < U' ' || TTF_GlyphIsProvided32(font.get(), code); }))
      return font;
    if (!fallback) fallback = std::move(font);
  }
  return fallback;
}

int TextWidth(TTF_Font* font, std::string_view text) {
  int width = 0;
  TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr);
  return width;
}

Uint32 Colour(const SDL_Surface* surface, SDL_Color colour) {
  return SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
}

void FillRounded(SDL_Surface* surface, const SDL_Rect& area, int radius, SDL_Color colour) {
  for (int y = 0; y < area.h; ++y) {
    const int fromEdge = std::min(y, area.h - 1 - y);
    int inset = 0;
    if (fromEdge < radius) {
      const double across = radius - fromEdge - 0.5;
      inset = radius - static_cast<int>(std::lround(std::sqrt(radius * radius - across * across)));
    }
    const SDL_Rect row{area.x + inset, area.y + y, area.w - 2 * inset, 1};
    SDL_FillRect(surface, &row, Colour(surface, colour));
  }
}

void DrawText(SDL_Surface* surface, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y) {
  if (text.empty()) return;
  const SdlPointer<SDL_Surface> drawn(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
  if (!drawn) return;
  SDL_Rect at{x, y, drawn->w, drawn->h};
  SDL_BlitSurface(drawn.get(), nullptr, surface, &at);
}

bool IsClosingKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

/// The height that the window may have on the display it opens on.
int MostWindowHeight() {
  SDL_Rect usable{};
  const int display = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h : kAssumedDisplayHeight;
  return display * kHeightShare[0] / kHeightShare[1];
}

class DrawnWindow {
 public:
  DrawnWindow(TTF_Font* font, const std::string& sentence, int mostHeight)
      : font_(font),
        lines_(ShortenLines(
            WrapLines(sentence, kTextWidth, [&](std::string_view text) { return TextWidth(font, text); }),
            std::max(0, mostHeight - kChromeHeight) / TTF_FontLineSkip(font))) {
    const int textHeight = static_cast<int>(lines_.size()) * TTF_FontLineSkip(font_);
    width_ = 2 * kPadding + kTextWidth;
    button_ = {width_ - kPadding - kButtonWidth, kPadding + textHeight + kPadding, kButtonWidth,
               kButtonHeight};
    height_ = button_.y + button_.h + kPadding;
  }

  /// Shows the window and waits until the player closes it; says why not where it cannot show.
  std::optional<std::string> Show() {
    const SdlPointer<SDL_Window> window(
        SDL_CreateWindow("Twinpath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, 0));
    if (!window || !Draw(window.get())) return SDL_GetError();
    SDL_RaiseWindow(window.get());
    SDL_Keycode pressed = SDLK_UNKNOWN;
    for (SDL_Event event; SDL_WaitEvent(&event);) {
      switch (event.type) {
        case SDL_QUIT: return {};
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) return {};
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Draw(window.get());
          break;
        // On the release of a key pressed here, so that the release does not go to the window below.
        case SDL_KEYDOWN:
          if (IsClosingKey(event.key.keysym.sym)) pressed = event.key.keysym.sym;
          break;
        case SDL_KEYUP:
          if (pressed == event.key.keysym.sym) return {};
          break;
        case SDL_MOUSEBUTTONUP:
          if (const SDL_Point at{event.button.x, event.button.y};
              event.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&at, &button_))
            return {};
          break;
      }
    }
    return SDL_GetError();
  }

 private:
  bool Draw(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, Colour(surface, kCard));
    const int lineSkip = TTF_FontLineSkip(font_);
    for (size_t line = 0; line < lines_.size(); ++line)
      DrawText(surface, font_, lines_[line], kInk, kPadding, kPadding + static_cast<int>(line) * lineSkip);
    const int radius = button_.h / 2;
    FillRounded(surface, {button_.x, button_.y + 3, button_.w, button_.h}, radius, kButtonEdge);
    FillRounded(surface, button_, radius, kButton);
    const int labelWidth = TextWidth(font_, kButtonLabel);
    DrawText(surface, font_, kButtonLabel, kLabel, button_.x + (button_.w - labelWidth) / 2,
             button_.y + (button_.h - TTF_FontHeight(font_)) / 2);
    return SDL_UpdateWindowSurface(window) == 0;
  }

  /// What the window has besides its lines: the padding round the text and the button, and the button.
  static constexpr int kChromeHeight = 3 * kPadding + kButtonHeight;

  TTF_Font* font_;
  std::vector<std::string> lines_;
  int width_ = 0, height_ = 0;
  SDL_Rect button_{};
};

/// The drawn window, or why it could not show.
std::optional<std::string> ShowDrawnWindow(const std::string& sentence) {
  // The window managers' sign of a window that asks something of the player and goes away again. SDL takes it
  // up only when it is set before the video starts; the game opens no other window after this one.
  SDL_SetHintWithPriority(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG", SDL_HINT_OVERRIDE);
  const Video video;
  if (!video.ready) return SDL_GetError();
  // A driver without a screen would wait for a player who cannot see the window.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "x11" && driver != "wayland")
    return fmt::format("the video driver {} shows no windows", driver);
  // SIGINT and SIGTERM close this window as they would the game's.
  const QuitSignals signals;
  const Ttf ttf;
  if (!ttf.ready) return TTF_GetError();
  const Font font = OpenFontFor(sentence);
  if (!font) return "none of the game's fonts can be opened";
  return DrawnWindow(font.get(), sentence, MostWindowHeight()).Show();
}

}  // namespace

std::vector<std::filesystem::path> MessageFonts() {
  std::vector<std::filesystem::path> fonts;
  try {
    const std::filesystem::path own = Folders::Assets() / "fonts";
    fonts = {own / "Quicksand-Bold.ttf", own / "wqy-microhei.ttc"};
  } catch (const std::filesystem::filesystem_error&) {
    // Without the game's own folder, Debian's copies of the same fonts serve.
  }
  fonts.insert(fonts.end(), {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                             "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
  return fonts;
}

std::vector<std::string> WrapLines(std::string_view text, int width,
                                   const std::function<int(std::string_view)>& measure) {
  std::vector<std::string> lines;
  const std::u32string codes = DecodeUtf8(text);
  std::u32string_view rest = codes;
  for (bool more = true; more;) {
    const size_t end = rest.find(U'\n');
    more = end != rest.npos;
    std::u32string_view paragraph = rest.substr(0, end);
    rest.remove_prefix(more ? end + 1 : rest.size());
    do {
      size_t fit = 0;
      while (fit < paragraph.size() && measure(EncodeUtf8(paragraph.substr(0, fit + 1))) <= width) ++fit;
      size_t cut = paragraph.size();
      if (fit < paragraph.size()) {
        cut = std::max<size_t>(fit, 1);
        for (size_t at = cut; at > 0; --at) {
          if (MayBreakAt(paragraph, at)) {
            cut = at;
            break;
          }
        }
      }
      lines.push_back(EncodeUtf8(TrimSpaces(paragraph.substr(0, cut))));
      paragraph = TrimSpaces(paragraph.substr(cut));
    } while (!paragraph.empty());
  }
  return lines;
}

std::vector<std::string> ShortenLines(std::vector<std::string> lines, size_t most) {
  most = std::max<size_t>(most, 3);
  if (lines.size() <= most) return lines;
  const size_t head = (most - 1) / 2, tail = most - 1 - head;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(head + 1),
              lines.end() - static_cast<std::ptrdiff_t>(tail));
  lines[head] = kEllipsis;
  return lines;
}

void ShowMessageWindow(const std::string& sentence) {
  if (!HasDisplay()) return;  // stderr has said it already
  const std::optional<std::string> notDrawn = ShowDrawnWindow(sentence);
  if (!notDrawn) return;
  std::string wrapped;
  const auto characters = [](std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); };
  for (const std::string& line :
       ShortenLines(WrapLines(sentence, kFallbackLineLength, characters), kFallbackLines))
    wrapped += (wrapped.empty() ? "" : "\n") + line;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Twinpath", wrapped.c_str(), nullptr) == 0) return;
  fmt::print(stderr, "No window could show this message: {}; {}.\n", *notDrawn, SDL_GetError());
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
