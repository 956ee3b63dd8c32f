#include "app/components/Components.h"

namespace twinpath {

void AddMainScreenComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
