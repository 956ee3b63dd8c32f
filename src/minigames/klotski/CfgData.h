#pragma once

#include "minigames/common/GridShape.h"

namespace twinpath::GameKlotski {

/// The board, and the seconds in which to clear it.
struct CfgData : GridShape {
  int time = 0;
};

}  // namespace twinpath::GameKlotski
