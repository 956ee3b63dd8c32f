/*
 * Converts between a tile's cell and its node's position by the grid of the running game.
 */
#include "minigames/klotski/SlotItem.h"

#include "minigames/klotski/DataMgr.h"

namespace twinpath::GameKlotski {

void SlotItem::SnapToCell() { GetNode().SetLocalPosition(DataMgr::I().GetSlotPos(loc.x, loc.y)); }

void SlotItem::UpdateLoc() { loc = DataMgr::I().GetSlotLoc(GetNode().LocalPosition()); }

}  // namespace twinpath::GameKlotski
