#include "app/components/Components.h"
#include "playerdata/ads/NativeReceiver.h"
#include "playerdata/cloud/DataBase.h"
#include "playerdata/settings/SetNameDialog.h"

namespace twinpath {

void AddPlayerDataComponents(ComponentRegistry& registry) {
  registry.Add<DataBase>("DataBase");
  registry.Add<NativeReceiver>("NativeReceiver");
  registry.Add<SetNameDialog>("SetNameDialog");
}

}  // namespace twinpath
