#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace twinpath {

/// Major, minor, build and revision, which compare in that order.
using AppVersion = std::array<int, 4>;

/// Reads two to four numbers with points between them; those left out are 0.
std::optional<AppVersion> ParseAppVersion(std::string_view text);

}  // namespace twinpath
