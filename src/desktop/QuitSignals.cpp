#include "desktop/QuitSignals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>

namespace twinpath {
namespace {

sigset_t QuitSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

}  // namespace

void QuitSignals::Block() {
  const sigset_t set = QuitSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

QuitSignals::QuitSignals() {
  // Blocked here too, for a caller that did not block them first: the thread starts with them blocked.
  Block();
  thread_ = std::thread([this] { Watch(); });
}

QuitSignals::~QuitSignals() {
  stopping_ = true;
  // Sent to the thread alone, this one ends its wait and no other thread sees it.
  pthread_kill(thread_.native_handle(), SIGTERM);
  thread_.join();
}

void QuitSignals::Watch() {
  const sigset_t set = QuitSet();
  for (int signal = 0; sigwait(&set, &signal) == 0 && !stopping_;) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace twinpath
