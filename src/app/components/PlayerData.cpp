#include "app/components/Components.h"
#include "playerdata/ads/NativeReceiver.h"
#include "playerdata/cloud/DataBase.h"

namespace twinpath {

void AddPlayerDataComponents(ComponentRegistry& registry) {
  registry.Add<DataBase>("DataBase");
  registry.Add<NativeReceiver>("NativeReceiver");
}

}  // namespace twinpath
