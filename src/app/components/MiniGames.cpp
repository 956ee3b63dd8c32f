#include "app/components/Components.h"

namespace twinpath {

void AddMiniGamesComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
