/*
 * Shows progress towards the star chest and the pig as a text and a bar. Init shows the chest as
 * it stands and hides the pig; the Distribute methods then animate the gains and call back when
 * done, so a caller can chain them.
 */
#include "linkgame/results/RewardControl.h"

#include "engine/core/Format.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/results/Pulse.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "mainscreen/rewards/starchest/StarChestMgr.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/records/Storage.h"

namespace twinpath::GameResult {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kChestPulseScale = 1.1f;
constexpr float kChestPulseSeconds = 0.2f;
/// Levels passed.
constexpr int kPigFrom = 8;
constexpr int kPigCapacity = 2400;

void ShowProgress(Text& text, Image& bar, float value, int full) {
  // The text drops the fraction while the bar keeps it: 7.5 of 10 reads 7/10 with the bar at 0.75.
  text.SetText(Format("{0}/{1}", static_cast<int>(value), full));
  bar.SetFillAmount(value / full);
}

Tween CountUp(const Object* owner, Ref<Text> text, Ref<Image> bar, int start, int end, int full) {
  // Captures copies, because the tween calls this after CountUp has returned.
  const auto show = [=](float value) { ShowProgress(*text, *bar, value, full); };
  return Tweens::Value(owner, start, end, kCountSeconds, show);
}

}  // namespace

void RewardControl::Bind(Fields& fields) {
  fields.Required("textProgressChest", textProgressChest);
  fields.Required("textProgressPig", textProgressPig);
  fields.Required("imgProgressChest", imgProgressChest);
  fields.Required("imgProgressPig", imgProgressPig);
  fields.Required("tfChest", tfChest);
}

void RewardControl::Init() {
  ShowChest(Global::pStarChest().Star());
  textProgressPig->GetNode().Parent()->SetActive(false);
}

// Shows an empty chest against the cNum that Get returns at that moment.
void RewardControl::UpdateChestMax() { ShowChest(0); }

void RewardControl::ShowChest(int stars) {
  ShowProgress(*textProgressChest, *imgProgressChest, stars, Global::pStarChest().Get()->cNum);
}

void RewardControl::DistributeChest(Callback<> callback) {
  StarChestMgr& chest = Global::pStarChest();
  const int needed = chest.Get()->cNum;
  const int start = chest.Star();
  // With 18 stars, 5 earned and 20 needed, the count stops at 20.
  const int end = std::min(start + Global::pMain()->pScore->GetStarCount(), needed);
  // Set before the animation, which only displays the change, so the count does not depend on the
  // tween finishing.
  chest.SetStar(end);
  CountUp(this, textProgressChest, imgProgressChest, start, end, needed).OnComplete(this, [this, callback] {
    // The pulse is only started here; the callback does not wait for it.
    Pulse(*tfChest, kChestPulseScale, kChestPulseSeconds);
    callback();
  });
}

void RewardControl::DistributePig(int start, int end, Callback<> callback) {
  // The callback still runs when the pig is skipped, or the caller's chain would stop. A MaxLevel
  // of 7 skips it, 8 shows it.
  if (Storage::MaxLevel() < kPigFrom) return callback();
  textProgressPig->GetNode().Parent()->SetActive(true);
  // Only displays the two amounts it is given and stores nothing: 1200 fills half the bar.
  CountUp(this, textProgressPig, imgProgressPig, start, end, kPigCapacity).OnComplete(std::move(callback));
}

}  // namespace twinpath::GameResult
