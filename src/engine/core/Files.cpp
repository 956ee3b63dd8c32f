#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace twinpath {
namespace {

/// A file open for reading, closed when this goes.
struct OpenFile {
  explicit OpenFile(const std::filesystem::path& file)
      : descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
  const int descriptor;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  // One lookup of the path and no stream: the game's thread reads a screen's new pictures in its first frame.
  // Not blocking, so that a pipe in the way is no reason to wait.
  const OpenFile opened(file);
  struct stat status {};
  if (opened.descriptor < 0 || fstat(opened.descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    return std::nullopt;
  std::string content(static_cast<size_t>(status.st_size), '\0');
  for (size_t done = 0; done < content.size();) {
    const ssize_t got = read(opened.descriptor, content.data() + done, content.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    done += static_cast<size_t>(got);
  }
  return content;
}

bool ReadFileStart(const std::filesystem::path& file, std::span<char> start) {
  const OpenFile opened(file);
  struct stat status {};
  if (opened.descriptor < 0 || fstat(opened.descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    return false;
  return pread(opened.descriptor, start.data(), start.size(), 0) == std::ssize(start);
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view content) {
  const std::string draft = file.string() + ".part";
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(draft.c_str(), "wb"), std::fclose);
  // The draft has to be on the disk before it takes the name, or a power cut could leave an empty file.
  if (stream && (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
      std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
      std::rename(draft.c_str(), file.c_str()) == 0) {
    return;
  }
  const std::error_code error(errno, std::generic_category());
  if (stream) std::remove(draft.c_str());
  throw std::filesystem::filesystem_error("cannot write", file, error);
}

}  // namespace twinpath
