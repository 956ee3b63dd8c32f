/*
 * Prepares a game's pictures and levels, and steps through layers that each last a drawn number of
 * boards.
 */
#include "minigames/findsame/DataMgr.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/data/Serial.h"
#include "engine/resources/Resources.h"
#include "framework/logging/MDebug.h"
#include "minigames/findsame/Deal.h"

namespace twinpath::GameFindSame {
namespace {

constexpr int kImagePacks = 3;

}  // namespace

void DataMgr::SetUp() {
  atlas = DrawImagePacks(kImagePacks);
  pLevel = FromJson<LevelData>(Json::Parse(App().GetResources().FindText(LevelData::kPath).value()));
  nLayerIndex = -1;
  nShapeCount = 0;
}

bool DataMgr::NextLayer() {
  // After SetUp the count falls from 0 to -1, so the first call opens layer 0. A layer of 3 boards
  // gives false twice, then opens the next.
  if (--nShapeCount > 0) return false;
  // The last layer repeats once all are used.
  nLayerIndex = std::min<int>(nLayerIndex + 1, std::ssize(pLevel.cfgs) - 1);
  cfg = pLevel.cfgs.at(nLayerIndex);
  nShapeCount = DrawWithin(cfg.ayShape);
  MDebug::Log(fmt::format("this.nLayerIndex:{} this.nShapeCount:{}", nLayerIndex, nShapeCount));
  MDebug::Log(ToJson(cfg).Dump());
  return true;
}

}  // namespace twinpath::GameFindSame
