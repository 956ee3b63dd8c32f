// Preloaded into a program, this writes to its standard output the time of each frame that it has shown, and
// the time, negated, at which each frame began: nanoseconds on the monotonic clock, in eight bytes. A frame
// begins when the program has taken all the events that are waiting, which it does once in each.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

void Write(bool shown) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const int64_t nanoseconds = now.tv_sec * int64_t{1'000'000'000} + now.tv_nsec;
  const int64_t record = shown ? nanoseconds : -nanoseconds;
  if (write(STDOUT_FILENO, &record, sizeof record) != sizeof record) std::abort();
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  Write(true);
}

extern "C" int SDL_PollEvent(void* event) {
  static const auto poll = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  const int found = poll(event);
  if (found == 0) Write(false);
  return found;
}
