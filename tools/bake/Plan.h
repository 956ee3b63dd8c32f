#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "bake/Files.h"

namespace twinpath::bake {

using Fingerprint = std::uint64_t;

/// A hash of everything that an output is made from.
Fingerprint FingerprintOf(std::initializer_list<std::string_view> ingredients);

/// How to make one baked file.
struct Job {
  fs::path source;  ///< The file that a failure is blamed on.
  Fingerprint fingerprint = 0;
  std::function<void(const fs::path& output)> make;  ///< May be called on any thread.
};

/// All that the baked folder should hold: a job for each path within it.
class Plan {
 public:
  /// Throws when another source already makes `output`.
  void Add(const std::string& output, Job job);
  /// Adds a file whose content is already known.
  void AddFile(const std::string& output, const fs::path& source, std::string content);

  const std::map<std::string, Job>& Jobs() const { return jobs_; }

 private:
  std::map<std::string, Job> jobs_;
};

}  // namespace twinpath::bake
