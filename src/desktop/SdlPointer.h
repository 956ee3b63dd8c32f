/*
 * Lets a smart pointer release what SDL made, with the overload picked by the pointer's type.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace twinpath {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  // Takes any type without an overload above, so one that needs its own destroy function must get
  // one.
  void operator()(void* memory) const { SDL_free(memory); }
};

/// Owns something that SDL made.
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

}  // namespace twinpath
