#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace twinpath {

/// A file that grows under a temporary name. It takes its real name at `Keep`, or vanishes with the object.
class PartialFile {
 public:
  explicit PartialFile(const std::filesystem::path& path) : path_(path), temporary_(path.string() + ".temp") {
    std::error_code shownByTheStream;
    std::filesystem::create_directories(path.parent_path(), shownByTheStream);
    stream_.open(temporary_, std::ios::binary);
  }

  ~PartialFile() {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }

  bool Append(std::string_view bytes) { return !(stream_ << bytes).fail(); }

  bool Keep() {
    stream_.close();
    if (stream_.fail()) return false;
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    return !error;
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  std::ofstream stream_;
};

}  // namespace twinpath
