/*
 * Lets the player spin for a weighted prize, free or for a video, and pays it when the wheel
 * stops. A button leads to `_luckDraw`, which picks a table row and sends the wheel to it; the
 * wheel reports back through `_light` while turning and `_finish` at rest. The close button stays
 * off from the draw until the payout calls `_refresh`. Table rows, items and wheel sectors share
 * one order.
 */
#include "mainscreen/rewards/wheel/TurntableDialog.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/extend/ListExtend.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "mainscreen/rewards/Payout.h"
#include "mainscreen/rewards/wheel/TurntableMgr.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/analytics/SDKAttribution.h"

namespace twinpath {
namespace {

constexpr Vec2 kPunch{-0.2f};
constexpr float kPunchSeconds = 0.4f;
constexpr int kPunchVibrato = 12;
constexpr float kPunchElasticity = 0.5f;

// Leaves the event unsent, so that the caller can add to it before Send.
SDKAnalytics& TrackSpin(std::string_view event, bool forVideo) {
  return SDKAnalytics::I().Track(event).Add("LuckyType", forVideo ? "Ads" : "Free");
}

}  // namespace

void TurntableDialog::Bind(Fields& fields) {
  FeatureDialog::Bind(fields);
  fields.Required("eff", eff);
  fields.Required("mask", mask);
  fields.Required("adBtn", adBtn);
  fields.Required("ordinaryBtn", ordinaryBtn);
  fields.Required("adValue", adValue);
  fields.Required("descTex", descTex);
  fields.Required("turntable", turntable);
  fields.Required("items", items);
  fields.Required("lamps", lamps);
}

void TurntableDialog::OnCreate() {
  FeatureDialog::OnCreate();
  eff->Stop();
  adBtn->onClick.Add(this, &TurntableDialog::ClickAd);
  ordinaryBtn->onClick.Add(this, &TurntableDialog::ClickOrdinary);
}

void TurntableDialog::Show(Callback<> onClose) {
  tfGold = Payout::ShowGoldCounter(GetNode());
  cback = std::move(onClose);
  cfgs = Global::pTurntable().Get();
  for (size_t i = 0; i < items.size(); ++i) {
    // Items beyond the table's rows are hidden: 8 items and 6 rows leave the last two off.
    items[i]->GetNode().SetActive(i < cfgs.size());
    if (i < cfgs.size()) items[i]->Init(*cfgs[i]);
  }
  _refresh();
  Open();
  SDKAttribution::I().TrackOne("Function_In_LuckDraw");
}

void TurntableDialog::_refresh() {
  // With 2 spins the free button is on, with 1 the video button, and with 0 neither, under the
  // mask. GetNum may refill the spins on a new day, so one reading serves all the buttons.
  const int spins = Global::pTurntable().GetNum();
  const bool free = Global::pTurntable().JudgeFree(spins);
  closeBtn->SetInteractable(true);
  ordinaryBtn->GetNode().SetActive(free);
  ordinaryBtn->SetInteractable(free);
  adBtn->SetInteractable(spins == 1);
  mask->SetActive(spins == 0);
}

void TurntableDialog::ClickOrdinary() {
  // Off before the spin, so a second click cannot start another.
  ordinaryBtn->SetInteractable(false);
  isAd = false;
  _luckDraw();
  TrackSpin("LuckyWheel_Click", false).Send();
}

void TurntableDialog::ClickAd() {
  const auto spin = [this] {
    // Set before the draw, since `_finish` reads it to label the reward event.
    isAd = true;
    _luckDraw();
  };
  // The close button goes off too, or the back key could throw away the spin that the video earns.
  OfferVideo(REWARD_PLACE::AdLuckNum, {adBtn, closeBtn}, {this, spin});
  TrackSpin("LuckyWheel_Click", true).Send();
}

void TurntableDialog::_luckDraw() {
  SDKAttribution::I().TrackOne("Function_Finish_LuckDraw");
  eff->Stop();
  closeBtn->SetInteractable(false);
  AudioMgr::I().PlaySound(MMath::Random(2) == 0 ? "rotate2" : "rotate1");

  std::vector<int> weights;
  for (const Row<cfbt_Turntable>& row : cfgs) weights.push_back(row->weight);
  turntable->areaCallback = {this, &TurntableDialog::_light};
  turntable->finishCallback = {this, &TurntableDialog::_finish};
  // The id doubles as the wheel's sector number: id 3 comes back to `_finish` as 2, the index of
  // the third row. So ids have to count from 1 in row order.
  turntable->StartRotate(cfgs[ListExtend::_weight(weights)]->id);
}

void TurntableDialog::_light(int sector) {
  if (sector < 0 || sector >= std::ssize(items)) {
    return MDebug::LogError(Format("区域回调中，大转盘返回的区域下标越界：{0}", sector));
  }
  // The wheel calls in every frame; leaving here while the sector is unchanged makes the lamps
  // swap once per sector.
  if (items[sector]->lightObj->IsActive()) return;
  for (const Ref<Node>& lamp : lamps) lamp->SetActive(!lamp->IsActive());
  if (lastLightItem) lastLightItem->lightObj->SetActive(false);
  lastLightItem = items[sector];
  lastLightItem->lightObj->SetActive(true);
}

void TurntableDialog::_finish(int sector) {
  if (sector < 0 || sector >= std::ssize(cfgs)) {
    return MDebug::LogError(Format("完成回调中，大转盘返回的区域下标越界：{0}", sector));
  }
  AudioMgr::I().PlaySound("getRew");
  eff->Play();
  // Counted off before the payout, because its callback `_refresh` sets the buttons by what is
  // left.
  Global::pTurntable().Use();

  const TurntableItem& won = *items[sector];
  Tweens::PunchScale(won.icon->GetNode(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
  Payout::ByFlight(won.rew, won.GetNode(), *tfGold, {this, &TurntableDialog::_refresh});
  TrackSpin("LuckyWheel_Reward", isAd).Add("LuckyItem", cfgs[sector]->rew).Send();
}

void TurntableDialog::ClickClose() {
  eff->Stop();
  FeatureDialog::ClickClose();
}

void TurntableDialog::_closeRotateAudio() { AudioMgr::I().StopSoundLoop("Turntable_Rotate"); }

}  // namespace twinpath
