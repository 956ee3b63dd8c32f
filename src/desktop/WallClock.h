#pragma once

#include "engine/core/DateTime.h"

namespace twinpath {

/// What a clock in the system's time zone shows at that moment, summer time included.
DateTime WallClockAt(double unixTime);

}  // namespace twinpath
