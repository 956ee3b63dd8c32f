/*
 * Deals one board of pictures after another and counts down its pairs. Each deal asks the data for
 * a layer and refits the grid only when a new one opens, then draws how many pairs to place.
 * `SetUp` starts the clock once, so all boards share it.
 */
#include "minigames/findsame/SlotControl.h"

#include <fmt/core.h>

#include <algorithm>

#include "minigames/findsame/DataMgr.h"
#include "minigames/findsame/Deal.h"

namespace twinpath::GameFindSame {
namespace {

constexpr int kLargestCell = 110;

}  // namespace

void SlotControl::Bind(Fields& fields) {
  GridBoard::Bind(fields);
  fields.Required("textEliminateCount", textEliminateCount);
}

void SlotControl::SetUp() {
  ayKind = DataMgr::I().atlas.GetIndexs();
  StartClock(DataMgr::I().pLevel.time);
  RestartData();
}

void SlotControl::RestartData() {
  ClearSelection();
  if (DataMgr::I().NextLayer()) FitGridToLayer();
  SetSlot();
}

void SlotControl::FitGridToLayer() {
  CfgData& layer = DataMgr::I().cfg;
  const Vec2Int room(GetNode().Size());
  // `row` divides the width and `col` the height, and the smaller quotient keeps the cells square.
  // A node of 600 by 720 with 6 by 8 cells gives min(110, 100, 90) = 90.
  layer.size = std::min({kLargestCell, room.x / layer.row, room.y / layer.col});
  tfSelect->SetSize(Vec2(layer.size));
  BuildGrid(layer);
}

void SlotControl::SetSlot() {
  const CfgData& layer = DataMgr::I().cfg;
  // Set before the count, whose text shows both numbers.
  nEliminateMax = DrawWithin(layer.ayEliminate);
  SetEliminateCount(nEliminateMax);
  Deal(DealPairs(ayKind, layer.Count(), nEliminateMax));
}

void SlotControl::SetEliminateCount(int value) {
  nEliminateCount = value;
  textEliminateCount->SetText(fmt::format("{}/{}", value, nEliminateMax));
}

void SlotControl::RemovePair(SlotItem& first, SlotItem& second) {
  Remove({Ref(first), Ref(second)}, {this, &SlotControl::CountPair});
}

void SlotControl::CountPair() {
  SetEliminateCount(nEliminateCount - 1);
  Game().SetGameStatus(nEliminateCount > 0 ? GameStatus::Playing : GameStatus::Check);
}

}  // namespace twinpath::GameFindSame
