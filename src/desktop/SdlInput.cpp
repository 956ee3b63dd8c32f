/*
 * Translates one SDL event into a call on `Input`, with positions turned from the window into the
 * world. Mouse and fingers go through the same pointer calls and differ by their id. Keys that
 * edit or navigate go through `ForwardKey`, while typed characters arrive as text events.
 */
#include "desktop/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace twinpath {
namespace {

constexpr int kMouse = -1;

void ForwardKey(const SDL_KeyboardEvent& key, Input& input) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // Holding the key down goes back only once; the editing keys below do repeat.
      if (!key.repeat) input.PressBack();
      return;
    case SDLK_v:
      // A plain v comes as text instead.
      if (key.keysym.mod & KMOD_CTRL) input.PressKey(Key::Paste);
      return;
    case SDLK_BACKSPACE: return input.PressKey(Key::Backspace);
    case SDLK_DELETE: return input.PressKey(Key::Delete);
    case SDLK_LEFT: return input.PressKey(Key::Left);
    case SDLK_RIGHT: return input.PressKey(Key::Right);
    case SDLK_HOME: return input.PressKey(Key::Home);
    case SDLK_END: return input.PressKey(Key::End);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return input.PressKey(Key::Enter);
  }
}

}  // namespace

void ForwardInput(const SDL_Event& event, const Viewport& viewport, Input& input) {
  const auto mouse = [&](const auto& e) { return viewport.ToWorld(Vec2(e.x, e.y)); };
  // SDL gives touches as fractions of the window: (0.5, 0.25) in a window of 540 by 960 is (270,
  // 240). The viewport must be in points, as mouse events are.
  const auto finger = [&] {
    return viewport.ToWorld(Vec2(event.tfinger.x, event.tfinger.y) * viewport.window);
  };
  const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(kMouse, mouse(event.button));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(kMouse, mouse(event.button));
      return;
    case SDL_MOUSEMOTION: return input.PointerMove(kMouse, mouse(event.motion));
    case SDL_MOUSEWHEEL:
      return input.Wheel(viewport.ToWorld(Vec2(event.wheel.mouseX, event.wheel.mouseY)),
                         event.wheel.preciseY);
    case SDL_FINGERDOWN: return input.PointerDown(fingerId(), finger());
    case SDL_FINGERMOTION: return input.PointerMove(fingerId(), finger());
    case SDL_FINGERUP: return input.PointerUp(fingerId(), finger());
    case SDL_KEYDOWN: return ForwardKey(event.key, input);
    case SDL_TEXTINPUT: return input.TypeText(event.text.text);
    // Text that an input method is still composing, not yet entered.
    case SDL_TEXTEDITING: return input.Compose(event.edit.text);
  }
}

}  // namespace twinpath
