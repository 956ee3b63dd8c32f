#pragma once

namespace twinpath {

class Application;

/// Makes the game's components known to layouts.
void AddGameComponents(Application& app);

/// Builds the root of the scene, which goes on to load the first screen.
void StartGame(Application& app);

}  // namespace twinpath
