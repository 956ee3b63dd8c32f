#include "app/components/Components.h"
#include "playerdata/identity/IdentityTipDialog.h"

namespace twinpath {

void AddServicesComponents(ComponentRegistry& registry) {
  registry.Add<IdentityTipDialog>("IdentityTipDialog");
}

}  // namespace twinpath
