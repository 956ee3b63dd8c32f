/*
 * Turns the cell indices of a group into the tiles lying there and keeps them for the removal. A
 * failed test leaves the list empty.
 */
#include "minigames/klotski/JudgetLinkControl.h"

#include "minigames/klotski/DataMgr.h"
#include "minigames/klotski/Groups.h"

namespace twinpath::GameKlotski {

bool JudgetLinkControl::IsLinkOne(const SlotItem& root) {
  const CfgData& grid = DataMgr::I().cfg;
  const SlotControl& board = *DataMgr::I().pSlotCtrl;
  ltJudgetLinks.clear();
  for (const int index : GroupAt(grid, board.Kinds(), grid.IndexOf(root.loc))) {
    ltJudgetLinks.push_back(board.ltSlots[index]);
  }
  return !ltJudgetLinks.empty();
}

}  // namespace twinpath::GameKlotski
