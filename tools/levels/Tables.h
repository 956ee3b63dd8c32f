#pragma once

#include <map>
#include <string>

#include "levels/Content.h"

namespace twinpath::levels {

/// The text of every file, by its path below assets/data/Json.
std::map<std::string, std::string> WriteTables(const Content& content);

}  // namespace twinpath::levels
