/*
 * Offers one way to revive, a video or gold, and carries it out. Both buttons end in Rebirth_,
 * which stops the countdown, reports, saves, revives the level and closes the dialog; play goes on
 * only after that.
 */
#include "linkgame/results/InitResurgenceSet.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/loading/Helper.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/props/PropMng.h"
#include "linkgame/results/LevelReport.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/TimeProgress.h"
#include "playerdata/ads/AdManagerProxy.h"

namespace twinpath::GameResult {
namespace {

constexpr int kRevivePrice = 300;

}  // namespace

void InitResurgenceSet::Bind(Fields& fields) {
  fields.Required("tfBtnAdv", tfBtnAdv);
  fields.Required("tfBtnGold", tfBtnGold);
  BindClick(fields, "ClickBtnAdvRebirth", this, &InitResurgenceSet::ClickBtnAdvRebirth);
  BindClick(fields, "ClickBtnGoldRebirth", this, &InitResurgenceSet::ClickBtnGoldRebirth);
}

void InitResurgenceSet::OnCreate() {
  pDialog = GetNode().Get<DialogBase>();
  // Decided once, on creation: a video that becomes ready later does not swap the buttons.
  const bool hasVideo = AdManagerProxy::I().rewardReady() && Util::Helper::IsNetworkReachability();
  tfBtnAdv->SetActive(hasVideo);
  tfBtnGold->SetActive(!hasVideo);
  tfBtnGold->Child("Value").Get<Text>().SetText(std::to_string(kRevivePrice));
}

void InitResurgenceSet::ClickBtnAdvRebirth(MButton& button) {
  // If the countdown ran on behind the video, its end would close the dialog and book the loss.
  // onReturn sets it going again.
  Tweens::Pause(kResurgenceTimer);
  OfferVideo(REWARD_PLACE::AdRevive, {button}, {this, [this] { Rebirth_("Ads"); }},
             {.onReturn = {this, [] { Tweens::Play(kResurgenceTimer); }}});
}

void InitResurgenceSet::ClickBtnGoldRebirth(MButton& button) {
  // Exactly 300 gold is enough; 299 brings the tip and leaves the button live.
  if (Global::pProp().money() < kRevivePrice) {
    Global::CreateTipDialog("Language155");
    return;
  }
  // Disabled before the gold is taken, so that a second press cannot pay twice.
  button.SetInteractable(false);
  Global::pProp().Modify(PropID::Money, -kRevivePrice, true, false);
  Rebirth_("Coin");
}

void InitResurgenceSet::Rebirth_(std::string_view stype) {
  // This comes first because the countdown's completion would open the lost dialog for a level
  // that has just been revived.
  Tweens::Kill(kResurgenceTimer);
  LevelReport::BeginOutcome("Level_Revive")
      .Add("FailType", NameOf(kType))
      .Add("Type", stype)
      .Add("Time", Global::pMain()->pTimer->Time())
      .Send();

  // The revive is saved in the frame that pays for it: the game may be closed before the dialog has.
  Global::pRecordMgr().SaveLevel();
  Global::pMain()->RebirthLevel(kType);
  // Copies the type and belongs to GameMain, because it runs when the dialog is already closed.
  const auto playOn = [type = kType] {
    AudioMgr::I().ResumeMusic();
    Global::pMain()->PlayOnAfterRebirth(type);
  };
  pDialog->Close({Global::pMain().Get(), playOn});
}

}  // namespace twinpath::GameResult
