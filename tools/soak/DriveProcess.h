#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace twinpath::soak {

/// The game in a process of its own: twinpath-drive, fed through a pipe.
class DriveProcess {
 public:
  DriveProcess(const std::filesystem::path& dataFolder, int seed);
  ~DriveProcess();
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  void Send(const std::string& command);
  /// The next line that it prints, an error's too; nothing once it has ended.
  std::optional<std::string> ReadLine();
  void Kill();
  /// Ends its input, and gives its status as `waitpid` does.
  int Finish();

 private:
  pid_t id_ = 0;
  int input_ = -1;
  std::FILE* output_ = nullptr;
};

}  // namespace twinpath::soak
