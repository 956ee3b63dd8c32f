#pragma once

#include <string>

namespace twinpath {

/// A sector of the wheel as plain data.
struct TurntableData {
  int id = 0;
  std::string iconN;
  std::string reward;
  int weight = 0;
};

}  // namespace twinpath
