#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace twinpath::bake {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Takes ownership of what an SDL call returned; throws SDL's error if that was nothing.
inline Surface Adopt(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

}  // namespace twinpath::bake
