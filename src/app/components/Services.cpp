/*
 * Registers the components of the identity dialogs and the update screens, each under its class
 * name.
 */
#include "app/components/Components.h"
#include "playerdata/identity/IdentityManager.h"
#include "playerdata/identity/IdentityPopDialog.h"
#include "playerdata/identity/IdentityTipDialog.h"
#include "playerdata/identity/IdentityVerifyDialog.h"
#include "playerdata/update/UpdateDialog.h"
#include "playerdata/update/UpdateScene.h"

namespace twinpath {

// The identity manager goes through the same registry as its dialogs, so a layout can carry it
// too.
void AddServicesComponents(ComponentRegistry& registry) {
  registry.Add<IdentityManager>("IdentityManager");
  registry.Add<IdentityPopDialog>("IdentityPopDialog");
  registry.Add<IdentityTipDialog>("IdentityTipDialog");
  registry.Add<IdentityVerifyDialog>("IdentityVerifyDialog");
  registry.Add<UpdateDialog>("UpdateDialog");
  registry.Add<UpdateScene>("UpdateScene");
}

}  // namespace twinpath
