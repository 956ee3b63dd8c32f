#include "app/components/Components.h"

namespace twinpath {

void AddLinkGameComponents([[maybe_unused]] ComponentRegistry& registry) {
  //
}

}  // namespace twinpath
