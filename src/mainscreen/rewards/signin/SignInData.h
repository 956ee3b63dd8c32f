#pragma once

#include <string>

namespace twinpath {

/// A sign-in day as plain data.
struct SignInData {
  int id = 0;
  std::string name;
  std::string reward;
};

}  // namespace twinpath
