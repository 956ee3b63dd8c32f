#pragma once

#include <pthread.h>

#include <cstddef>
#include <stdexcept>

namespace twinpath {

/// While it lives, the system refuses to start a thread, as it does when a process is out of them: each new
/// thread asks for a stack larger than can be mapped. Threads already running go on.
class ThreadsRefused {
 public:
  ThreadsRefused() {
    pthread_attr_t huge;
    if (pthread_getattr_default_np(&before_) != 0 || pthread_attr_init(&huge) != 0) {
      throw std::runtime_error("cannot read the threads' defaults");
    }
    const bool set =
        pthread_attr_setstacksize(&huge, size_t{1} << 46) == 0 && pthread_setattr_default_np(&huge) == 0;
    pthread_attr_destroy(&huge);
    if (!set) throw std::runtime_error("cannot change the threads' defaults");
  }
  ~ThreadsRefused() {
    pthread_setattr_default_np(&before_);
    pthread_attr_destroy(&before_);
  }
  ThreadsRefused(const ThreadsRefused&) = delete;
  ThreadsRefused& operator=(const ThreadsRefused&) = delete;

 private:
  pthread_attr_t before_;
};

}  // namespace twinpath
