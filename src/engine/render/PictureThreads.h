#pragma once

#include <system_error>
#include <thread>
#include <vector>

/// The threads that make pictures beside the game's own, which never outnumber the cores that the process may
/// run on: the loader's, which last as long as it, and the helpers that read the bands of a large picture,
/// lent for as long as that takes from what the cores leave.
namespace twinpath::PictureThreads {

/// A phone's big cores: no more threads than that make the loader's pictures, nor help to read one picture.
constexpr int kMostAtOnce = 3;

/// The cores that this process may run on: the machine's, less those that its affinity keeps it from.
int Cores();
/// The loader's threads: one for each core beside the game's, at least one and at most `kMostAtOnce`.
int Loaders();

/// Helpers for one picture, lent while it lives: as many as asked, up to `kMostAtOnce`, as far as the cores
/// that the game's and the loader's threads leave allow beside those lent for other pictures. Perhaps none.
class Lent {
 public:
  explicit Lent(int wanted);
  Lent(const Lent&) = delete;
  ~Lent();

  int Count() const { return count_; }

 private:
  int count_ = 0;
};

/// Starts `count` threads that run `run`, or fewer when the system refuses one: the work is shared among
/// those that run, so the caller's thread may have to do all of it.
template <typename Run>
std::vector<std::jthread> StartUpTo(int count, const Run& run) {
  std::vector<std::jthread> threads;
  threads.reserve(count);
  try {
    for (int i = 0; i < count; ++i) threads.emplace_back(run);
  } catch (const std::system_error&) {
    // Out of threads for now; those that have started are as good as any.
  }
  return threads;
}

}  // namespace twinpath::PictureThreads
