#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace twinpath::bench {

/// One of the programs beside this one, running with the frame probe. It is closed with the object.
class WatchedProgram {
 public:
  /// What it did over some time.
  struct Activity {
    int frames;
    double percentOfCore;
  };

  /// Returns once the program has shown its first frame.
  explicit WatchedProgram(std::vector<std::string> command);
  WatchedProgram(const WatchedProgram&) = delete;
  ~WatchedProgram();

  pid_t Id() const { return id_; }
  double LaunchMilliseconds() const { return launchMilliseconds_; }
  Activity Watch(double seconds);
  /// When the frames that it has shown since the last call or `Watch` were shown, in milliseconds of the
  /// monotonic clock.
  std::vector<double> TakeFrames();
  /// A frame that ended, shown or not.
  struct Frame {
    double milliseconds;
    /// False for one that rightly showed nothing, since nothing had changed. It is taken to have ended as it
    /// began: whatever it did shows in the time to the frame after it.
    bool shown;
  };
  /// The same, with the frames that showed nothing.
  std::vector<Frame> TakeFramesKeptToo();
  /// Runs an xdotool command, in which "%1" is the program's window.
  void Send(const std::string& command) const;

 private:
  /// What the probe has written since the last call: frames shown, and the beginnings of frames negated.
  std::vector<int64_t> TakeRecords();
  pid_t id_ = 0;
  int frames_ = -1;
  /// When the last frame began, and whether it has shown anything since.
  double lastBegun_ = 0;
  bool shown_ = true;
  double launchMilliseconds_ = 0;
};

}  // namespace twinpath::bench
