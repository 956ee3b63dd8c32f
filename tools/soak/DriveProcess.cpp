/*
 * Runs the game as a child process, with one pipe to its input and one from its output and errors.
 * Commands go out by Send, and answers come back by ReadLine until the child has ended.
 */
#include "soak/DriveProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "soak/Round.h"

namespace twinpath::soak {

DriveProcess::DriveProcess(const std::filesystem::path& dataFolder, int seed) {
  int in[2], out[2];
  // The close-on-exec flag keeps the parent's ends out of the child. If it held the write end of
  // its own input, it would never see that input end.
  Require(pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0, "there are no pipes to be had");
  posix_spawn_file_actions_t plumbing;
  posix_spawn_file_actions_init(&plumbing);
  posix_spawn_file_actions_adddup2(&plumbing, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&plumbing, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&plumbing, out[1], STDERR_FILENO);

  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("twinpath-drive");
  std::string folder = "--data-dir=" + dataFolder.string(), chance = fmt::format("--seed={}", seed);
  char* const arguments[] = {program.data(), folder.data(), chance.data(), nullptr};
  const int error = posix_spawn(&id_, program.c_str(), &plumbing, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&plumbing);
  // The parent drops the child's ends, or ReadLine would wait forever after the child's death.
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = fdopen(out[0], "r");
  Require(error == 0, "{} cannot be started", program);
}

DriveProcess::~DriveProcess() {
  if (id_ != 0) {
    Kill();
    Finish();
  }
  std::fclose(output_);
}

void DriveProcess::Send(const std::string& command) { dprintf(input_, "%s\n", command.c_str()); }

std::optional<std::string> DriveProcess::ReadLine() {
  std::string line;
  for (int sign; (sign = std::fgetc(output_)) != '\n'; line += static_cast<char>(sign)) {
    // A last line without a line break is dropped.
    if (sign == EOF) return std::nullopt;
  }
  return line;
}

void DriveProcess::Kill() { kill(id_, SIGKILL); }

int DriveProcess::Finish() {
  // Comes before the wait, so that a child that reads to the end of its input can finish.
  close(input_);
  int status = 0;
  // Setting id_ to 0 keeps the destructor from killing and waiting again.
  waitpid(std::exchange(id_, 0), &status, 0);
  return status;
}

}  // namespace twinpath::soak
