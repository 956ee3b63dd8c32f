#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace twinpath::bake {

/// A failure that already names the file at fault.
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason) {}
};

/// Calls `work` and blames `file` for any failure that does not yet name one.
template <typename Work>
auto Blaming(const std::filesystem::path& file, const Work& work) {
  try {
    return work();
  } catch (const BakeError&) {
    throw;
  } catch (const std::exception& error) {
    throw BakeError(file, error.what());
  }
}

}  // namespace twinpath::bake
