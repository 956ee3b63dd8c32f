#pragma once

#include "desktop/Viewport.h"

union SDL_Event;

namespace twinpath {

class Input;

/// Hands a mouse, touch or keyboard event on to the engine; passes over any other.
void ForwardInput(const SDL_Event& event, const Viewport& viewport, Input& input);

}  // namespace twinpath
