#pragma once

#include <string_view>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"

/// What the stand-ins for a phone's services share.
namespace twinpath::StandIn {

inline bool IsOn(std::string_view setting) { return App().GetHost().Info().settings[setting] == Json(true); }

/// Above everything that the game draws.
inline Node& Show(std::string_view layout) {
  const Template* found = App().GetResources().FindTemplate(layout);
  if (!found) throw DataError("The game's assets are incomplete.");
  return found->Instantiate(App().Root());
}

}  // namespace twinpath::StandIn
