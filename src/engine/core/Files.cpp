#include "engine/core/Files.h"

#include <fstream>

namespace twinpath {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

}  // namespace twinpath
