#pragma once

#include "engine/scene/ComponentRegistry.h"

/// The lists of the components that layouts may name, one for each area of the game.
namespace twinpath {

void AddFrameworkComponents(ComponentRegistry& registry);
void AddPlayerDataComponents(ComponentRegistry& registry);
void AddServicesComponents(ComponentRegistry& registry);
void AddLinkGameComponents(ComponentRegistry& registry);
void AddChallengeComponents(ComponentRegistry& registry);
void AddMainScreenComponents(ComponentRegistry& registry);
void AddRewardsComponents(ComponentRegistry& registry);
void AddStoreComponents(ComponentRegistry& registry);
void AddProgressComponents(ComponentRegistry& registry);
void AddMiniGamesComponents(ComponentRegistry& registry);

}  // namespace twinpath
