/*
 * Registers the components of the rewards: tasks, free gold, daily sign-in, the star chest and the
 * wheel.
 */
#include "app/components/Components.h"
#include "mainscreen/rewards/freegold/FreeGoldDialog.h"
#include "mainscreen/rewards/signin/SiginRewardDialog.h"
#include "mainscreen/rewards/signin/SignInDialog.h"
#include "mainscreen/rewards/signin/SignInItem.h"
#include "mainscreen/rewards/starchest/StarChest.h"
#include "mainscreen/rewards/tasks/TaskCtr.h"
#include "mainscreen/rewards/tasks/TaskDialog.h"
#include "mainscreen/rewards/tasks/TaskItem.h"
#include "mainscreen/rewards/wheel/Turntable.h"
#include "mainscreen/rewards/wheel/TurntableDialog.h"
#include "mainscreen/rewards/wheel/TurntableItem.h"

namespace twinpath {

void AddRewardsComponents(ComponentRegistry& registry) {
  registry.Add<ExternalTask::TaskCtr>("TaskCtr");
  registry.Add<ExternalTask::TaskDialog>("TaskDialog");
  registry.Add<ExternalTask::TaskItem>("TaskItem");
  registry.Add<FreeGoldDialog>("FreeGoldDialog");
  // The spelling Sigin is shared by the class, its header and this string. Correcting the string
  // alone would cut off the layouts that use it. SignInDialog below is a different component.
  registry.Add<SiginRewardDialog>("SiginRewardDialog");
  registry.Add<SignInDialog>("SignInDialog");
  registry.Add<SignInItem>("SignInItem");
  registry.Add<StarChest>("StarChest");
  registry.Add<Turntable>("Turntable");
  registry.Add<TurntableDialog>("TurntableDialog");
  registry.Add<TurntableItem>("TurntableItem");
}

}  // namespace twinpath
