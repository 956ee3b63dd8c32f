#pragma once

#include <sys/types.h>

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
  /// Runs an xdotool command, in which "%1" is the program's window.
  void Send(const std::string& command) const;

 private:
  pid_t id_ = 0;
  int frames_ = -1;
  double launchMilliseconds_ = 0;
};

}  // namespace twinpath::bench
