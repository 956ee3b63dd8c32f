/*
 * Keeps `ltSlots` in the order of the cells, so that an item's index and its `loc` name the same
 * place. The group search and the drag both read the board through this order, and `Settle`
 * restores it after each step of a tile. A removal lowers the count first and asks for a status
 * check from its callback.
 */
#include "minigames/klotski/SlotControl.h"

#include <utility>

#include "framework/extend/TransformExtend.h"
#include "framework/logging/MDebug.h"
#include "minigames/klotski/DataMgr.h"
#include "minigames/klotski/Groups.h"

namespace twinpath::GameKlotski {
namespace {

constexpr char kRemovalTint[] = "B6FFE1";

const CfgData& Cfg() { return DataMgr::I().cfg; }

}  // namespace

void SlotControl::Bind(Fields& fields) {
  GridBoard::Bind(fields);
  fields.Required("pLand", pLand);
  fields.Required("landParent", landParent);
}

void SlotControl::OnCreate() {
  GridBoard::OnCreate();
  pJudgetCtrl = GetNode().Get<JudgetLinkControl>();
  pOperCtrl = GetNode().Get<OperationControl>();
}

void SlotControl::SetUp() {
  StartClock(Cfg().time);
  LayLands();
  BuildGrid(Cfg());
  SetSlot();
}

void SlotControl::LayLands() {
  for (int index = 0; index < Cfg().Count(); ++index) {
    const Vec2Int cell = Cfg().CellOf(index);
    LandItem& land = CopyOf(*pLand, *landParent);
    land.row = cell.x;
    land.column = cell.y;
    land.pos = Cfg().PositionOf(cell);
    land.GetNode().SetSize(Vec2(Cfg().size));
    land.GetNode().SetLocalPosition(land.pos);
  }
  pLand->GetNode().SetActive(false);
}

void SlotControl::SetSlot() {
  std::vector<int> kinds = DataMgr::I().atlas.GetIndexs();
  // On 49 cells (49 - 1) / 3 = 16 groups fit, and kinds beyond the sixteenth are cut off. With
  // fewer kinds the board is dealt from what there is, and more cells stay empty.
  if (GroupsThatFit(Cfg()) > std::ssize(kinds)) {
    MDebug::LogError("GameKlotski SetSlot nEliminateCount > kinds.count ??????");
  } else {
    kinds.resize(GroupsThatFit(Cfg()));
  }
  nEliminateCount = std::ssize(kinds);
  // The items are used again for the next deal and may still carry the removal tint.
  for (const Ref<SlotItem>& item : ltSlots) TransformExtend::SetColors(item->GetNode(), kWhite);
  Deal(DealGroups(Cfg(), kinds));
}

void SlotControl::LinkEliminate() {
  // Taking the list out of the judge means that a second call without a new test finds nothing and
  // does not count the group twice.
  const std::vector<Ref<SlotItem>> group = std::exchange(pJudgetCtrl->ltJudgetLinks, {});
  if (group.empty()) return;
  --nEliminateCount;
  for (const Ref<SlotItem>& tile : group) {
    TransformExtend::SetColors(tile->GetNode(), Color::FromHex(kRemovalTint).value());
  }
  Remove(group, {this, [this] { Game().SetGameStatus(GameStatus::Check); }});
}

std::vector<int> SlotControl::Kinds() const {
  std::vector<int> kinds;
  // The group rules know an empty cell by 0 alone, whatever `nKind` its item holds.
  for (const Ref<SlotItem>& item : ltSlots) kinds.push_back(item->IsEmpty() ? 0 : item->nKind);
  return kinds;
}

SlotItem& SlotControl::At(Vec2Int cell) const { return *ltSlots.at(Cfg().IndexOf(cell)); }

void SlotControl::Settle(SlotItem& tile) {
  // `UpdateLoc` overwrites `loc` from the node's position, so the cell left behind has to be saved
  // first.
  const Vec2Int left = tile.loc;
  tile.UpdateLoc();
  std::swap(ltSlots.at(Cfg().IndexOf(left)), ltSlots.at(Cfg().IndexOf(tile.loc)));
  // After the swap, `left` holds the item from the cell that the tile has entered, and its `loc`
  // and position must follow.
  At(left).loc = left;
  At(left).SnapToCell();
}

}  // namespace twinpath::GameKlotski
