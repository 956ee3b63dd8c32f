#pragma once

#include <source_location>
#include <string_view>

namespace twinpath {

/// Ends the program with a message: for mistakes in the code, never for bad data or input.
[[noreturn]] void Fail(std::string_view what, std::source_location where = std::source_location::current());

inline void Check(bool holds, std::string_view what,
                  std::source_location where = std::source_location::current()) {
  if (!holds) Fail(what, where);
}

}  // namespace twinpath
