/*
 * Checks patterns at run time; too few arguments also give back the raw pattern.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

namespace twinpath {

std::string FormatWith(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error&) {
    return std::string(pattern);
  }
}

}  // namespace twinpath
