#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/data/Json.h"

namespace twinpath::Downloaded {

/// A manifest of configuration files; the server's and the data folder's have the same form.
struct VersionInfo {
  /// Each file's path below the data folder, with its version text.
  Json cfgs = Json::Object();

  static std::optional<VersionInfo> Parse(std::string_view text);
};

/// Brings the configuration files in the data folder up to date with the configuration server. Whatever goes
/// wrong, the check ends, and the game goes on with the files that it had.
class UpdateVersion : public Object {
 public:
  static constexpr std::string_view VersionFile = "version_manifest.json";

  /// A file has been requested; a file has been answered, well or badly; the check is over.
  Callback<> func_progress_add, func_progress_del, func_finish;

  void CheckVersion();

 private:
  void ComparisonVersion(const std::string& text);
  void Download(const std::string& file, const Json& version, const std::string& latch);
  void Finish();

  VersionInfo local_;
};

}  // namespace twinpath::Downloaded
