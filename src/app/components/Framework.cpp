#include "app/components/Components.h"

namespace twinpath {

void AddFrameworkComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
