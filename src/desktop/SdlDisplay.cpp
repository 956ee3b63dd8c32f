/*
 * Draws the engine's lists of quads with SDL's renderer, in a window or offscreen. `Opened` makes
 * the window when it is first needed: in the constructor on screen, otherwise at the first title,
 * texture or frame. Until then `Points` and `Pixels` answer with the size that was asked for.
 * `Present` and `SaveScreenshot` share `Draw`, and differ in whether the result is shown or read
 * back.
 */
#include "desktop/SdlDisplay.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "desktop/SdlPointer.h"

namespace twinpath {
namespace {

constexpr Vec2Int kSmallestWindow{270, 480};

// Adds SDL's last error, so call it straight after the call that failed.
[[noreturn]] void Refuse(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

/// SDL's video subsystem, for as long as this lives.
struct Video {
  explicit Video(SdlDisplay::Kind kind) {
    // Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
    if (kind == SdlDisplay::Kind::Offscreen) {
      // Overriding beats even the driver named in the environment; the default priority below lets
      // that one win.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    }
    // A window hears SIGINT and SIGTERM through `QuitSignals`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL would otherwise report each touch a second time as a mouse event, and `ForwardInput`
    // handles both kinds.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("There is no display to open a window on");
    // SDL may begin with text input on; `SetTextInput` turns it on when there is a field.
    SDL_StopTextInput();
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2Int SizeThatFitsTheDisplay() {
  // These numbers stand if the display does not tell its bounds.
  SDL_Rect room{0, 0, 1280, 1080};
  SDL_GetDisplayUsableBounds(0, &room);
  // The largest 9:16 window within nine tenths of the height and the full width. For 1280 by 1080
  // it is min(972 / 16, 1280 / 9) = 60, which makes 540 by 960.
  const int sixteenth = std::min(room.h * 9 / 10 / 16, room.w / 9);
  return glm::max(Vec2Int(9, 16) * sixteenth, kSmallestWindow);
}

// The world's y grows upward and the window's downward, so the top left corner takes `max.y`.
// Corners are rounded rather than sizes, so that areas sharing an edge still meet.
SDL_Rect InWindow(const Rect& world, const Viewport& viewport) {
  const Vec2Int topLeft(glm::round(viewport.ToWindow({world.min.x, world.max.y})));
  const Vec2Int bottomRight(glm::round(viewport.ToWindow({world.max.x, world.min.y})));
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace

// The order of the members matters: they are destroyed from last to first, so textures go before
// their renderer, that before the window, and SDL's video last.
struct SdlDisplay::Window {
  Window(Kind kind, Vec2Int size) : video(kind) {
    // The display can be asked only because `video` has been started by now.
    if (size == Vec2Int(0)) size = SizeThatFitsTheDisplay();
    window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) Refuse("The window cannot be opened");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    // On screen, presenting waits for the display's refresh; offscreen nothing holds the frames
    // back.
    const Uint32 pacing = kind == Kind::OnScreen ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | pacing));
    if (!renderer) Refuse("The game needs OpenGL");
  }

  Video video;
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> renderer;
  std::map<TextureId, SdlPointer<SDL_Texture>> textures;
  TextureId lastTexture = 0;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

SdlDisplay::SdlDisplay(Kind kind, Vec2Int size) : kind_(kind), size_(size) {
  if (kind == Kind::OnScreen) Opened();
  // Set once, after any window has opened, so that it follows the window's real size. Later
  // resizing changes only the window's part of the viewport.
  canvas_ = CanvasFor(Points().window);
}

SdlDisplay::~SdlDisplay() = default;

SdlDisplay::Window& SdlDisplay::Opened() {
  if (!window_) window_ = std::make_unique<Window>(kind_, size_);
  return *window_;
}

void SdlDisplay::SetTitle(const std::string& title, const std::filesystem::path& iconFile) {
  SDL_SetWindowTitle(Opened().window.get(), title.c_str());
  // An icon that cannot be loaded is passed over.
  if (const SdlPointer<SDL_Surface> icon{IMG_Load(iconFile.c_str())}) {
    SDL_SetWindowIcon(window_->window.get(), icon.get());
  }
}

Viewport SdlDisplay::Points() const {
  Vec2Int size = size_;
  if (window_) SDL_GetWindowSize(window_->window.get(), &size.x, &size.y);
  return {canvas_, size};
}

// On a high-density display this differs from `Points`: 540 points across may be 1080 pixels.
Viewport SdlDisplay::Pixels() const {
  Vec2Int size = size_;
  if (window_) SDL_GetRendererOutputSize(window_->renderer.get(), &size.x, &size.y);
  return {canvas_, size};
}

TextureId SdlDisplay::CreateTexture(Vec2Int size) {
  SdlPointer<SDL_Texture> texture(SDL_CreateTexture(Opened().renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                    SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!texture) Refuse("The graphics card has no room for the game's pictures");
  // Colours come already multiplied by their alpha, as `SdlPictureDecoder` leaves them, so the
  // source is added whole. White at half alpha is stored as 0.5, and over black gives 0.5 rather
  // than 0.25.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_SetTextureBlendMode(texture.get(), premultiplied);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Ids start at 1 and are not reused, so an outdated one cannot name a newer texture.
  window_->textures[++window_->lastTexture] = std::move(texture);
  return window_->lastTexture;
}

void SdlDisplay::Upload(TextureId texture, Vec2Int topLeft, const Bitmap& pixels) {
  const SDL_Rect area{topLeft.x, topLeft.y, pixels.width, pixels.height};
  SDL_UpdateTexture(window_->textures.at(texture).get(), &area, pixels.pixels.data(), 4 * pixels.width);
}

void SdlDisplay::DestroyTexture(TextureId texture) { window_->textures.erase(texture); }

void SdlDisplay::Draw(const DrawList& frame) {
  Window& window = Opened();
  SDL_Renderer* renderer = window.renderer.get();
  const Viewport viewport = Pixels();

  window.vertices.clear();
  for (const auto& [position, color, uv] : frame.vertices) {
    const Vec2 pixel = viewport.ToWindow(position);
    window.vertices.push_back({{pixel.x, pixel.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
  }
  // Each quad has four vertices and six indices. The pattern is the same in every frame, so the
  // list only grows: with 12 indices present, the next quad starts at vertex 12 / 6 * 4 = 8.
  for (int first = static_cast<int>(window.indices.size()) / 6 * 4; first < std::ssize(frame.vertices);
       first += 4) {
    window.indices.insert(window.indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }

  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0x1B, 0x2A, 0x4A, 0xFF);
  SDL_RenderClear(renderer);
  for (const DrawList::Batch& batch : frame.batches) {
    const SDL_Rect clip = InWindow(batch.clip, viewport);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    // The vertices are offset instead of the indices, so each batch uses the list from its start.
    // A batch of two quads from quad 3 takes vertices 12 to 19 with indices 0 to 7.
    SDL_RenderGeometry(renderer, window.textures.at(batch.texture).get(),
                       &window.vertices[4 * batch.firstQuad], 4 * batch.quadCount, window.indices.data(),
                       6 * batch.quadCount);
  }
}

void SdlDisplay::Present(const DrawList& frame) {
  Draw(frame);
  SDL_RenderPresent(window_->renderer.get());
}

void SdlDisplay::SaveScreenshot(const DrawList& frame, const std::filesystem::path& file) {
  Draw(frame);
  // Asked after `Draw`, which opens the window if need be. The pixels are read before any present,
  // after which the back buffer's contents are not certain.
  const Vec2Int size(Pixels().window);
  const SdlPointer<SDL_Surface> shot(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  if (!shot ||
      SDL_RenderReadPixels(window_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                           shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    Refuse("The screenshot cannot be saved");
  }
}

void SdlDisplay::SetTextInput(std::optional<Rect> field) {
  if (kind_ == Kind::Offscreen) return;
  if (!field) return SDL_StopTextInput();
  // SDL takes this area in the window's points, not in pixels.
  const SDL_Rect area = InWindow(*field, Points());
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

}  // namespace twinpath
