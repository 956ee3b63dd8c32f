#include "desktop/QuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace twinpath {
namespace {

/// What the pipe carries: a signal was heard, or the thread that reads it is to end.
constexpr char kHeard = 1, kStop = 0;

/// The pipe's ends, made once for the process: [0] is read by the thread, [1] written by the handler.
int ends[2] = {-1, -1};

void Hear(int) {
  const int saved = errno;
  const char heard = kHeard;
  // A full pipe has heard enough already, so the write may fail.
  [[maybe_unused]] const ssize_t written = write(ends[1], &heard, 1);
  errno = saved;
}

}  // namespace

void QuitSignals::Listen() {
  if (ends[1] >= 0 || pipe2(ends, O_CLOEXEC) != 0) return;
  // The handler must never wait.
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  struct sigaction action {};
  action.sa_handler = Hear;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

QuitSignals::QuitSignals() {
  Listen();
  if (ends[0] >= 0) thread_ = std::thread([this] { Watch(); });
}

QuitSignals::~QuitSignals() {
  if (!thread_.joinable()) return;
  const char stop = kStop;
  while (write(ends[1], &stop, 1) < 0 && errno == EINTR) {
  }
  thread_.join();
}

void QuitSignals::Watch() {
  for (;;) {
    char said = kStop;
    const ssize_t got = read(ends[0], &said, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || said == kStop) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace twinpath
