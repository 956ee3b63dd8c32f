#include "app/components/Components.h"

namespace twinpath {

void AddServicesComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
