#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace twinpath {

/// Fills the "{0}", "{1}" ... of a pattern that comes from data. A malformed pattern comes back as it is.
std::string FormatWith(std::string_view pattern, fmt::format_args args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatWith(pattern, fmt::make_format_args(args...));
}

}  // namespace twinpath
