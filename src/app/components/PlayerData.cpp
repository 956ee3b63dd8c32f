#include "app/components/Components.h"

namespace twinpath {

void AddPlayerDataComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
