#include "playerdata/update/AppVersion.h"

#include "framework/extend/StringExtend.h"

namespace twinpath {

std::optional<AppVersion> ParseAppVersion(std::string_view text) {
  AppVersion version{};
  const std::vector<std::string> parts = StringExtend::Split(text, '.');
  if (parts.size() < 2 || parts.size() > version.size()) return std::nullopt;
  for (size_t i = 0; i < parts.size(); ++i) {
    // A part that is no number becomes -1 and fails the same test as a negative one.
    version[i] = StringExtend::TryParseInt(parts[i]).value_or(-1);
    if (version[i] < 0) return std::nullopt;
  }
  return version;
}

}  // namespace twinpath
