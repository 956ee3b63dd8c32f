#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace twinpath {

/// Makes the pixels of pictures on threads of its own, so that a frame which shows many new ones waits for
/// the slowest rather than for all of them in turn. Only the renderer's thread calls it. What it gives is
/// exactly what `Pixels` gives, reduced, so what is shown never depends on how quick the threads were.
class PictureLoader {
 public:
  /// The pixels of a picture that is ready for the display.
  struct Made {
    /// Empty when the picture has none.
    Bitmap pixels;
    /// With its border, which those no larger than `largestFramed` get for packing.
    bool framed = false;
  };

  /// Starts as many of the `threads` as the system allows; with none, the caller makes every picture.
  PictureLoader(int threads, Vec2Int largestFramed);
  PictureLoader(const PictureLoader&) = delete;

  /// The picture's pixels halved `halvings` times, made on the calling thread.
  Made Make(const Picture& picture, int halvings) const;

  /// Starts making them, unless that has been asked already. The picture must last until they are taken or
  /// `Settle` has returned.
  void Request(const Picture& picture, int halvings);
  /// What `Make` would give: made here when no thread has begun on it, otherwise waited for. What making it
  /// threw, on whichever thread, is thrown here.
  Made Take(const Picture& picture, int halvings);
  /// Drops what has been asked and not taken. It returns once no thread works on any of it, which includes
  /// the small pictures that `Take` gave up waiting for: so a stalled loader keeps the caller waiting here.
  void Settle();

  /// The time the caller has spent waiting for the threads, in all, in `Take` and in `Settle`.
  double WaitedMilliseconds() const { return waitedMilliseconds_; }
  /// How many threads it has.
  int Threads() const { return static_cast<int>(threads_.size()); }

 private:
  enum class State { Waiting, Making, Made };
  struct Job {
    const Picture* picture;
    int halvings;
    State state = State::Waiting;
    /// Made by the one who wanted it while a loader was at it.
    bool abandoned = false;
    Made made;
    /// What making it threw instead.
    std::exception_ptr failure;
  };

  /// Makes the first job that no thread has begun, if there is one. Holds `lock` but while it makes it.
  bool MakeNext(std::unique_lock<std::mutex>& lock);
  void Work(const std::stop_token& stop);

  Vec2Int largestFramed_;
  std::mutex mutex_;
  std::condition_variable_any wanted_;
  std::condition_variable made_;
  std::unordered_map<uint64_t, Job> jobs_;
  std::deque<uint64_t> queue_;
  double waitedMilliseconds_ = 0;
  /// Last, so that they are stopped and joined before anything that they use goes.
  std::vector<std::jthread> threads_;
};

}  // namespace twinpath
