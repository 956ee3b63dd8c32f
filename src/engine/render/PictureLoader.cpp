#include "engine/render/PictureLoader.h"

#include <algorithm>
#include <chrono>

namespace twinpath {
namespace {

/// How long the game's thread waits for a loader before it makes a small picture itself: a loader that has
/// been given no core for that long may well be given none for a while yet. A large one is left to it.
constexpr auto kLongestWait = std::chrono::milliseconds(1);
constexpr int kLargestMadeTwice = 256 * 256;

uint64_t KeyOf(const Picture& picture, int halvings) { return picture.Id() << 8 | halvings; }

}  // namespace

PictureLoader::PictureLoader(int threads, Vec2Int largestFramed) : largestFramed_(largestFramed) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

PictureLoader::~PictureLoader() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wanted_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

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
    const auto start = std::chrono::steady_clock::now();
    const bool made = picture.Area() > kLargestMadeTwice
                          ? (made_.wait(lock, [&] { return job.state == State::Made; }), true)
                          : made_.wait_for(lock, kLongestWait, [&] { return job.state == State::Made; });
    waitedMilliseconds_ +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!made) {
      // Its loader drops what it makes: the same as what this thread makes.
      job.abandoned = true;
      lock.unlock();
      return Make(picture, halvings);
    }
  }
  Made made = std::move(job.made);
  jobs_.erase(key);
  return made;
}

void PictureLoader::Settle() {
  std::unique_lock lock(mutex_);
  queue_.clear();
  made_.wait(lock, [&] {
    return std::ranges::none_of(jobs_, [](const auto& job) { return job.second.state == State::Making; });
  });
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
    Made made = Make(*job.picture, job.halvings);
    lock.lock();
    if (job.abandoned) {
      jobs_.erase(key);
    } else {
      job.made = std::move(made);
      job.state = State::Made;
    }
    made_.notify_all();
    return true;
  }
  return false;
}

void PictureLoader::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wanted_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    MakeNext(lock);
  }
}

}  // namespace twinpath
