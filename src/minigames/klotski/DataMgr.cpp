/*
 * Draws the pictures and sets the fixed grid and time. The grid must be in `cfg` before the first
 * cell's middle is worked out from it.
 */
#include "minigames/klotski/DataMgr.h"

#include <fmt/core.h>

#include "framework/logging/MDebug.h"

namespace twinpath::GameKlotski {
namespace {

constexpr int kImagePacks = 1;
constexpr GridShape kGrid{.size = 80, .row = 7, .col = 7};
constexpr int kSeconds = 180;

}  // namespace

void DataMgr::SetUp() {
  atlas = DrawImagePacks(kImagePacks);
  cfg = {kGrid, kSeconds};
  vLeftTop = GetSlotPos(0, 0);
  MDebug::Log(fmt::format("========vLeftTop:({}, {})", vLeftTop.x, vLeftTop.y));
}

}  // namespace twinpath::GameKlotski
