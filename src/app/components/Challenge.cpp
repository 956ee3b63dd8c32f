#include "app/components/Components.h"

namespace twinpath {

void AddChallengeComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
