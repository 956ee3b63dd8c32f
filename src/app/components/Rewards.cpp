#include "app/components/Components.h"

namespace twinpath {

void AddRewardsComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
