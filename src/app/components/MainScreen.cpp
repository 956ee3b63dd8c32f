/*
 * Registers the components of the startup, loading and home screens under their class names, so
 * that layouts can refer to them.
 */
#include "app/components/Components.h"
#include "mainscreen/home/MainScene.h"
#include "mainscreen/startup/InitBaseData.h"
#include "mainscreen/startup/InitManager.h"
#include "mainscreen/startup/LoadingScene.h"
#include "mainscreen/startup/StartScene.h"

namespace twinpath {

// The order of these lines says nothing about the order in which the screens run.
void AddMainScreenComponents(ComponentRegistry& registry) {
  registry.Add<InitBaseData>("InitBaseData");
  registry.Add<InitManager>("InitManager");
  registry.Add<LoadingScene>("LoadingScene");
  registry.Add<MainScene>("MainScene");
  registry.Add<StartScene>("StartScene");
}

}  // namespace twinpath
