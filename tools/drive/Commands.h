#pragma once

#include <string>

#include "drive/Driver.h"

namespace twinpath {

/// Carries out one line of the driver's language, and gives its answer: {"ok":true,...} or
/// {"ok":false,"error":...}.
Json RunCommand(Driver& driver, const std::string& line);

}  // namespace twinpath
