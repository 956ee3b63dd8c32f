/*
 * Goes from a fresh launch to the park and from there into a game, building the control's path and
 * the scene's name from the enum's name.
 */
#include "drive/Park.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"

namespace twinpath {

void StartAtPark(Driver& game) {
  constexpr int kLevelsPassed = 20;
  StartAtMainScreen(game, kLevelsPassed);
  game.Tap("ParkBtn");
  AwaitScreen(game, "AmusementParkScene");
}

void EnterMiniGame(Driver& game, AmusementParkType type) {
  constexpr float kDealSeconds = 0.3f;
  game.Tap(fmt::format("{}/Bar/Play", NameOf(type)));
  AwaitScreen(game, fmt::format("Game{}Scene", NameOf(type)));
  // The scene can be in place before the deal is over, so a short wait follows.
  game.Wait(kDealSeconds);
}

}  // namespace twinpath
