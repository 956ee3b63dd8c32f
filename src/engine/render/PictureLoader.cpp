#include "engine/render/PictureLoader.h"

#include <algorithm>
#include <chrono>

#include "engine/render/PictureThreads.h"

namespace twinpath {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the game's thread waits for a loader before it makes a small picture itself: a loader that has
/// been given no core for that long may well be given none for a while yet. A large one is left to it.
constexpr auto kLongestWait = std::chrono::milliseconds(1);
constexpr int kLargestMadeTwice = 256 * 256;

uint64_t KeyOf(const Picture& picture, int halvings) { return picture.Id() << 8 | halvings; }

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

PictureLoader::PictureLoader(int threads, Vec2Int largestFramed)
    : largestFramed_(largestFramed),
      threads_(PictureThreads::StartUpTo(threads, [this](const std::stop_token& stop) { Work(stop); })) {}

PictureLoader::Made PictureLoader::Make(const Picture& picture, int halvings) const {
  Bitmap pixels = picture.Reduced(halvings);
  if (pixels.pixels.empty()) return {};
  if (pixels.width > largestFramed_.x || pixels.height > largestFramed_.y) return {std::move(pixels), false};
  return {pixels.WithBorder(), true};
}

void PictureLoader::Request(const Picture& picture, int halvings) {
  if (threads_.empty()) return;
  const uint64_t key = KeyOf(picture, halvings);
  {
    const std::scoped_lock lock(mutex_);
    if (!jobs_.try_emplace(key, Job{&picture, halvings}).second) return;
    queue_.push_back(key);
  }
  wanted_.notify_one();
}

PictureLoader::Made PictureLoader::Take(const Picture& picture, int halvings) {
  const uint64_t key = KeyOf(picture, halvings);
  std::unique_lock lock(mutex_);
  const auto found = jobs_.find(key);
  // One given up on before stays with its loader, who drops it once made: it is not worth waiting for.
  if (found != jobs_.end() && found->second.abandoned) {
    lock.unlock();
    return Make(picture, halvings);
  }
  if (found == jobs_.end() || found->second.state == State::Waiting) {
    // A thread that finds it gone from the jobs passes over it in the queue.
    if (found != jobs_.end()) jobs_.erase(found);
    lock.unlock();
    return Make(picture, halvings);
  }
  // A job stays in its place while others come and go, but an iterator to it might not.
  Job& job = found->second;
  // Rather than wait for it, this thread makes others that are still waiting for a thread.
  while (job.state == State::Making && MakeNext(lock)) continue;
  if (job.state == State::Making) {
    const Clock::time_point start = Clock::now();
    const bool made = picture.Area() > kLargestMadeTwice
                          ? (made_.wait(lock, [&] { return job.state == State::Made; }), true)
                          : made_.wait_for(lock, kLongestWait, [&] { return job.state == State::Made; });
    waitedMilliseconds_ += MillisecondsSince(start);
    if (!made) {
      // Its loader drops what it makes: the same as what this thread makes.
      job.abandoned = true;
      lock.unlock();
      return Make(picture, halvings);
    }
  }
  Made made = std::move(job.made);
  const std::exception_ptr failure = job.failure;
  jobs_.erase(key);
  if (failure) std::rethrow_exception(failure);
  return made;
}

void PictureLoader::Settle() {
  std::unique_lock lock(mutex_);
  queue_.clear();
  // The frame's pictures may go once it is over, so no thread may still be making one, not even a copy that
  // the frame gave up waiting for. The 1 ms give-up lets the frame go on composing meanwhile, but a loader
  // that has had no core for longer than the rest of the frame takes is waited for here.
  const Clock::time_point start = Clock::now();
  made_.wait(lock, [&] {
    return std::ranges::none_of(jobs_, [](const auto& job) { return job.second.state == State::Making; });
  });
  waitedMilliseconds_ += MillisecondsSince(start);
  jobs_.clear();
}

bool PictureLoader::MakeNext(std::unique_lock<std::mutex>& lock) {
  while (!queue_.empty()) {
    const uint64_t key = queue_.front();
    queue_.pop_front();
    const auto found = jobs_.find(key);
    if (found == jobs_.end() || found->second.state != State::Waiting) continue;
    // No one removes a job that is being made.
    Job& job = found->second;
    job.state = State::Making;
    lock.unlock();
    Made made;
    std::exception_ptr failure;
    // What goes wrong goes to the one who takes it, on the game's thread: it must not end a loader's.
    try {
      made = Make(*job.picture, job.halvings);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (job.abandoned) {
      jobs_.erase(key);
    } else {
      job.made = std::move(made);
      job.failure = failure;
      job.state = State::Made;
    }
    made_.notify_all();
    return true;
  }
  return false;
}

void PictureLoader::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wanted_.wait(lock, stop, [&] { return !queue_.empty(); }) && !stop.stop_requested()) MakeNext(lock);
}

}  // namespace twinpath
