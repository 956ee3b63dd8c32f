/*
 * Runs the day's gold videos from offer to payment. Show draws the current count, _ad offers a
 * video, and PayVideo counts it, flies the gold to the counter and then lets _chest decide how the
 * dialog ends. FreeGoldMgr holds the count and the chest flag, and the reward table is indexed by
 * that count.
 */
#include "mainscreen/rewards/freegold/FreeGoldDialog.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "mainscreen/rewards/Attention.h"
#include "mainscreen/rewards/Payout.h"
#include "mainscreen/rewards/freegold/FreeGoldMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/analytics/SDKAttribution.h"

namespace twinpath {
namespace {

constexpr int kVideos = FreeGoldMgr::kVideosADay;
constexpr float kBarSeconds = 0.6f;

/// The table has a row for each video, and then the chest's.
const std::string& RewardText(int row) { return DataCfg::cfbt_FreeGolds().at(row)->rew; }

// The cast keeps the fraction: 2 of 5 videos give 0.4, where integer division would give 0.
float Share(int watched) { return static_cast<float>(watched) / kVideos; }

}  // namespace

void FreeGoldDialog::Bind(Fields& fields) {
  FeatureDialog::Bind(fields);
  fields.Required("adBtn", adBtn);
  fields.Required("bar", bar);
  fields.Required("valueTex", valueTex);
  fields.Required("proTex", proTex);
  fields.Required("msgTex", msgTex);
  fields.Required("anim", anim);
}

void FreeGoldDialog::OnCreate() {
  FeatureDialog::OnCreate();
  adBtn->onClick.Add(this, &FreeGoldDialog::_ad);
}

void FreeGoldDialog::Show(Callback<> onClose) {
  tfGold = Payout::ShowGoldCounter(GetNode());
  cback = std::move(onClose);

  // Refresh comes first because it may start a new day, and it loads the count that SetNum later
  // raises.
  const int watched = Global::pFreeGold().Refresh();
  CallForAttention(*anim, watched < kVideos);
  adBtn->SetInteractable(watched < kVideos);
  // Before the first video this reads row 0. After the fifth, the clamp stays on row 4, because
  // row 5 holds the chest's reward.
  const int prize = ParseReward(RewardText(std::min(watched, kVideos - 1))).count;
  valueTex->SetText(fmt::format("X {}", prize));
  LanguageExtend::SetLBy(*msgTex, prize);
  ShowCount(watched);
  bar->SetFillAmount(Share(watched));

  // A chest can still be due here if the game ended after the last video but before its gold had
  // landed, so it is checked once the dialog is open.
  Open({this, [this, watched] { _chest(watched); }});
  SDKAttribution::I().TrackOne("Function_In_FreeGold");
}

void FreeGoldDialog::_ad() {
  OfferVideo(REWARD_PLACE::AdGiveCoin, {adBtn, closeBtn}, {this, &FreeGoldDialog::PayVideo});
}

void FreeGoldDialog::PayVideo() {
  const int watched = Global::pFreeGold().SetNum();
  CallForAttention(*anim, false);
  ShowCount(watched);
  Tweens::FillTo(*bar, Share(watched), kBarSeconds);
  AudioMgr::I().PlaySound("getRew");

  const auto onLanded = [this, watched] {
    // _chest closes the dialog itself when it pays, so ClickClose is called only when no chest was
    // due.
    if (!_chest(watched)) ClickClose();
  };
  // The count has already been raised, so the first video arrives here as 1 and pays row 0.
  Payout::ByFlight(ParseReward(RewardText(watched - 1)), GetNode().Child("Bg/Icon"), *tfGold,
                   {this, onLanded});
  SDKAttribution::I().TrackOne("Function_Finish_FreeGold");
}

bool FreeGoldDialog::_chest(int watched) {
  if (watched < kVideos || Global::pFreeGold().Chest()) return false;
  // The flag is stored before the payment, so a further call on the same day returns false instead
  // of paying again.
  Global::pFreeGold().SetChest(true);
  // The caller hears of the closing only after the popup, or a paused level would run on behind it.
  Payout::InPopup(ParseRewards(RewardText(kVideos)), REWARD_PLACE::AdBoxDouble, std::exchange(cback, {}));
  // The exchange has left cback empty, so this closes the dialog without running the caller's
  // callback early.
  ClickClose();
  return true;
}

void FreeGoldDialog::ShowCount(int watched) { proTex->SetText(fmt::format("{}/{}", watched, kVideos)); }

}  // namespace twinpath
