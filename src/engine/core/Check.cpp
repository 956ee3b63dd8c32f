/*
 * Prints the message with the caller's file, line and function to stderr, then aborts.
 */
#include "engine/core/Check.h"

#include <fmt/core.h>

#include <cstdlib>

namespace twinpath {

void Fail(std::string_view what, std::source_location where) {
  fmt::print(stderr, "{}:{}: {}\n  in {}\n", where.file_name(), where.line(), what, where.function_name());
  std::abort();
}

}  // namespace twinpath
