#include "engine/core/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>

namespace twinpath {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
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
