#pragma once

#include <stdexcept>

namespace twinpath {

/// The save cannot be used at all. `what()` is one sentence for the player.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace twinpath
