/*
 * Registers the components for the player's data: login, the comparison of user records, settings,
 * notifications and the native receiver. Layouts refer to them by the strings given here.
 */
#include "app/components/Components.h"
#include "playerdata/ads/NativeReceiver.h"
#include "playerdata/cloud/DataBase.h"
#include "playerdata/cloud/InitUserInfoComparisonSet.h"
#include "playerdata/cloud/LoginFinishListen.h"
#include "playerdata/cloud/LoginPanel.h"
#include "playerdata/notifications/NotificationMessageManager.h"
#include "playerdata/settings/ChooseImageDialog.h"
#include "playerdata/settings/InitSetting.h"
#include "playerdata/settings/InitUserDetailInfoSet.h"
#include "playerdata/settings/InitUserInfoSet.h"
#include "playerdata/settings/SetNameDialog.h"

namespace twinpath {

void AddPlayerDataComponents(ComponentRegistry& registry) {
  registry.Add<ChooseImageDialog>("ChooseImageDialog");
  registry.Add<DataBase>("DataBase");
  registry.Add<InitSetting>("InitSetting");
  registry.Add<InitUserDetailInfoSet>("InitUserDetailInfoSet");
  registry.Add<InitUserInfoComparisonSet>("InitUserInfoComparisonSet");
  registry.Add<InitUserInfoSet>("InitUserInfoSet");
  // The only class here in a nested namespace. Its layout name is still the bare LoginPanel, so it
  // reads like its neighbours.
  registry.Add<LoginAndFireStore::LoginPanel>("LoginPanel");
  registry.Add<LoginFinishListen>("LoginFinishListen");
  registry.Add<NativeReceiver>("NativeReceiver");
  // Being registered only makes a component available; nothing in this function creates one.
  registry.Add<NotificationMessageManager>("NotificationMessageManager");
  registry.Add<SetNameDialog>("SetNameDialog");
}

}  // namespace twinpath
