#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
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

  PictureLoader(int threads, Vec2Int largestFramed);
  PictureLoader(const PictureLoader&) = delete;
  ~PictureLoader();

  /// The picture's pixels halved `halvings` times, made on the calling thread.
  Made Make(const Picture& picture, int halvings) const;

  /// Starts making them, unless that has been asked already. The picture must last until they are taken or
  /// `Settle` has returned.
  void Request(const Picture& picture, int halvings);
  /// What `Make` would give: made here when no thread has begun on it, otherwise waited for.
  Made Take(const Picture& picture, int halvings);
  /// Drops what has been asked and not taken, once no thread still works on it.
  void Settle();

  /// The time the caller has spent waiting for the threads, in all.
  double WaitedMilliseconds() const { return waitedMilliseconds_; }

 private:
  enum class State { Waiting, Making, Made };
  struct Job {
    const Picture* picture;
    int halvings;
    State state = State::Waiting;
    /// Made by the one who wanted it while a loader was at it.
    bool abandoned = false;
    Made made;
  };

  /// Makes the first job that no thread has begun, if there is one. Holds `lock` but while it makes it.
  bool MakeNext(std::unique_lock<std::mutex>& lock);
  void Work();

  Vec2Int largestFramed_;
  std::mutex mutex_;
  std::condition_variable wanted_, made_;
  std::unordered_map<uint64_t, Job> jobs_;
  std::deque<uint64_t> queue_;
  bool stopping_ = false;
  double waitedMilliseconds_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace twinpath
