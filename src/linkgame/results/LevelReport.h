#pragma once

#include <string_view>

#include "playerdata/analytics/SDKAnalytics.h"

/// What the analytics events about the level in play have in common.
namespace twinpath::LevelReport {

/// Begins an event that names the level.
SDKAnalytics& Begin(std::string_view event);
/// The same with "IsNew", for the ways in which a level ends or goes on.
SDKAnalytics& BeginOutcome(std::string_view event);

}  // namespace twinpath::LevelReport
