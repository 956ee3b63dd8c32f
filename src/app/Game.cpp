/*
 * Registers the components of every area and then builds the scene from one template. Registration
 * comes first, because layouts refer to components by their registered names.
 */
#include "app/Game.h"

#include "app/components/Components.h"
#include "engine/Application.h"
#include "engine/resources/Resources.h"

namespace twinpath {

void AddGameComponents(Application& app) {
  AddFrameworkComponents(app.Components());
  AddPlayerDataComponents(app.Components());
  AddServicesComponents(app.Components());
  AddLinkGameComponents(app.Components());
  AddChallengeComponents(app.Components());
  AddMainScreenComponents(app.Components());
  AddRewardsComponents(app.Components());
  AddStoreComponents(app.Components());
  AddProgressComponents(app.Components());
  AddMiniGamesComponents(app.Components());
}

void StartGame(Application& app) {
  // The lookup gives null when the template is absent, so it is tested before use and ends the
  // start with an error.
  const Template* root = app.GetResources().FindTemplate("Boot/Root");
  if (!root) throw DataError("The game's assets are incomplete.");
  root->Instantiate(app.Root());
}

}  // namespace twinpath
