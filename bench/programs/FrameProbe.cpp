// Preloaded into a program, this writes a byte to its standard output for each frame that it has shown.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  if (write(STDOUT_FILENO, ".", 1) != 1) std::abort();
}
