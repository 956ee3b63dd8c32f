#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace twinpath {

// These read the logs beside the save of the running game. Events are in the order in which they were sent.

/// The properties of each analytics event of that name.
std::vector<Json> AnalyticsEvents(std::string_view name);
std::vector<std::string> AnalyticsEventNames();
std::vector<std::string> AttributionEventNames();

}  // namespace twinpath
