#include "minigames/zuma/DataMgr.h"

#include <algorithm>

#include "framework/extend/MMath.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath::GameZuma {
namespace {

constexpr int kImagePacks = 2;
constexpr int kMostKinds = 30;
constexpr std::string_view kSpeedTimer = "Zuma_Speed_Add";
constexpr std::string_view kKindTimer = "Zuma_Kind_Add";

void Repeat(int seconds, std::string_view id, Callback<> step) {
  if (seconds > 0) TweenMgr::DelayCall(seconds, std::move(step)).SetLoops(Tween::kForever).SetId(id);
}

/// Counts one up, and starts again when that reaches `period`.
bool ComesRound(int& count, int period) {
  if (++count < period) return false;
  count = 0;
  return true;
}

}  // namespace

void DataMgr::SetUp() {
  atlas = DrawImagePacks(kImagePacks);
  cfg = CfgData::Load(MMath::Random(1, CfgData::kTables + 1));
  track = cfg->ToTrack();
  nEliminateCountForKind = nEliminateCountForSpeed = 0;
  fSpeed = cfg->nSpeedOrigin;
  nKindAddCount = cfg->nKindOrigin;
  // The timers belong to the game's screen, so that they stand still with the chain behind a dialog.
  Repeat(cfg->nSpeedTime, kSpeedTimer, {pMain.Get(), [this] { AddSpeed(); }});
  Repeat(cfg->nKindTime, kKindTimer, {pMain.Get(), [this] { AddKinds(); }});
}

void DataMgr::Destroy() {
  MiniGameData::Destroy();
  Tweens::Kill(kSpeedTimer);
  Tweens::Kill(kKindTimer);
  cfg.reset();
  track.clear();
}

void DataMgr::AddEliminateCount() {
  if (ComesRound(nEliminateCountForKind, cfg->nKindEliminate)) AddKinds();
  if (ComesRound(nEliminateCountForSpeed, cfg->nSpeedEliminate)) AddSpeed();
}

void DataMgr::ModifyKindCount(int value) { nKindAddCount = std::min(kMostKinds, nKindAddCount + value); }

}  // namespace twinpath::GameZuma
