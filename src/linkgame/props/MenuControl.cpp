/*
 * Fills the level's bars and carries out the four props. A prop's click hands Press its button and
 * the method that does the work; Press takes a free use or one from stock and goes on to Apply, or
 * else opens the buying dialog, whose watched video leads to Apply as well. Apply is thus the one
 * place where uses are counted and reported. Init has to run for each layer, since it decides
 * which counters are visible, and the update methods skip the hidden ones.
 */
#include "linkgame/props/MenuControl.h"

#include "engine/core/Format.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/props/BuyPropDialog.h"
#include "linkgame/props/PropMng.h"
#include "linkgame/props/PropVideo.h"
#include "linkgame/results/LevelLabel.h"
#include "linkgame/results/LevelReport.h"
#include "linkgame/results/PauseDialog.h"
#include "linkgame/results/Pulse.h"
#include "linkgame/scene/GameMain.h"

namespace twinpath {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;

void ShowCounter(Text& counter, std::string value) {
  counter.SetText(std::move(value));
  Pulse(counter.GetNode(), kPulseScale, kPulseSeconds);
}

}  // namespace

void MenuControl::Bind(Fields& fields) {
  fields.Required("textLevel", textLevel);
  fields.Optional("textScore", textScore);
  fields.Required("textMultil", textMultil);
  fields.Required("textRecover", textRecover);
  fields.Required("textCountdown", textCountdown);
  fields.Required("tfMultil", tfMultil);
  fields.Required("tfRecover", tfRecover);
  fields.Required("tfCountdown", tfCountdown);
  fields.Required("pPropHint", pPropHint);
  fields.Required("pPropRefresh", pPropRefresh);
  fields.Required("pPorpAtlas", pPorpAtlas);
  fields.Required("pPropMagicStick", pPropMagicStick);
  BindClick(fields, "ClickBtnHint", this, &MenuControl::ClickBtnHint);
  BindClick(fields, "ClickBtnRefresh", this, &MenuControl::ClickBtnRefresh);
  BindClick(fields, "ClickBtnReplaceTheme", this, &MenuControl::ClickBtnReplaceTheme);
  BindClick(fields, "ClickBtnMagicStick", this, &MenuControl::ClickBtnMagicStick);
  BindClick(fields, "ClickBtnPause", this, &MenuControl::ClickBtnPause);
  BindClick(fields, "ClickBtnUn", this, &MenuControl::ClickBtnUn);
}

void MenuControl::OnCreate() {
  // UpdateLevel writes no text itself but runs the event registered here, so this has to come
  // first.
  LanguageExtend::SetLEvent(*textLevel, {this, [this] { ShowLevelNumber(*textLevel); }});
}

void MenuControl::Init() {
  UpdateLevel();
  for (const auto& button : {pPropHint, pPropRefresh, pPorpAtlas, pPropMagicStick}) button->Init();

  const LevelMgr& levels = Global::pLevel();
  // The visibility is set before the texts, because the counters' update methods return at once
  // for an inactive one.
  tfMultil->SetActive(levels.isMultilLv());
  tfRecover->SetActive(levels.isRecoverLv());
  tfCountdown->SetActive(levels.isCountdownLv());
  UpdateMultilText();
  UpdateRecoverText();
  UpdateCountdownText();
}

void MenuControl::UpdateLevel() { LanguageExtend::ExecuteLEvent(*textLevel); }

void MenuControl::UpdateMultilText() {
  if (!tfMultil->IsActive()) return;
  const LevelMgr& levels = Global::pLevel();
  // Layers count from 0 inside but from 1 on screen: the first of three reads 1/3.
  ShowCounter(*textMultil, Format("{0}/{1}", levels.nCurLayer + 1, levels.pRootLv->multilayer.size()));
}

void MenuControl::UpdateRecoverText() {
  if (!tfRecover->IsActive()) return;
  ShowCounter(*textRecover, Format("x{0}", Global::pLevel().pCurLv->nRecoverCount));
}

void MenuControl::UpdateCountdownText() {
  if (!tfCountdown->IsActive()) return;
  ShowCounter(*textCountdown, Format("{0}S", Global::pLevel().pRootLv->time));
}

PropExpendControl* MenuControl::ButtonOf(PropID id) const {
  for (const auto& button : {pPropHint, pPropRefresh, pPorpAtlas, pPropMagicStick}) {
    if (button->kProp == id) return button.Get();
  }
  return nullptr;
}

SDKAnalytics& MenuControl::AddUses(SDKAnalytics& event) const {
  return event.Add("ItemHint", pPropHint->nUseNum)
      .Add("ItemRandom", pPropRefresh->nUseNum)
      .Add("ItemImage", pPorpAtlas->nUseNum)
      .Add("ItemMagic", pPropMagicStick->nUseNum);
}

void MenuControl::ClickBtnPause() {
  if (auto* dialog = SceneMgr::AddNode<PauseDialog>("Prefab/PauseDialog")) dialog->Show();
}

void MenuControl::Press(PropExpendControl& button, Use use) {
  if (!Global::pMain()->IsPlaying()) return;
  // Sent before the payment is settled, so a press that only ends in the offer counts too.
  DispatcherMgr::Emit(Events::kTutorialsTouchProp);

  // A free use goes before the stock: with one free and one owned, the first press leaves the
  // stock at 1, the second takes it to 0 and the third opens the offer.
  if (button.bFree) {
    button.SetFree(false);
  } else if (Global::pProp().GetProp(button.kProp) > 0) {
    Global::pProp().Modify(button.kProp, -1, true, false);
  } else {
    return OfferMore(button.kProp, use);
  }
  Apply(button.kProp, use);
}

void MenuControl::OfferMore(PropID id, Use use) {
  const PropVideo video = *PropVideo::Of(id);
  // Runs after this method has returned, so it holds its own copy of video. The allowance drops
  // only once a video has been watched, not when the dialog opens.
  const auto useForVideo = [this, video, use] {
    video.SetAllowance(video.Allowance() - 1);
    Global::pProp().ModifyShow(video.prop);
    Apply(video.prop, use);
  };
  BuyPropDialog* dialog = BuyDialog(id);
  if (!dialog) return;
  const int left = video.Allowance();
  dialog->SetAdvPlace(video.place, Format("({0}/{1})", left, PropVideo::kFullAllowance), left > 0);
  dialog->func_callback_adv = {this, useForVideo};
}

void MenuControl::Apply(PropID id, Use use) {
  Global::pMain()->pSlotCtrl->ClearSlotSelect();
  (this->*use)();
  // ButtonOf gives null for a prop without a button, so Apply may be called only for the four on
  // the bar.
  ++ButtonOf(id)->nUseNum;
  LevelReport::Begin("Item_Use").Add("ItemType", NameOf(id)).Send();
}

void MenuControl::UseHint_() { Global::pMain()->pSlotCtrl->SetLinkHint(); }

void MenuControl::UseRefresh_() {
  Global::pMain()->pJudgeCtrl->HideLinkLine();
  Global::pMain()->pJudgeCtrl->RefreshSlot();
}

void MenuControl::UseReplaceTheme_() { Global::pMain()->pSlotCtrl->ReplaceTheme(); }

void MenuControl::UseMagicStick_() {
  pPropMagicStick->SetLock(true);
  Global::pMain()->pJudgeCtrl->HideLinkLine();
  Global::pMain()->pSlotCtrl->UsePropMagicStick();
}

BuyPropDialog* MenuControl::BuyDialog(PropID id) {
  BuyPropDialog* dialog = SceneMgr::AddNode<BuyPropDialog>("Prefab/BuyPropDialog");
  if (!dialog) return nullptr;
  dialog->Show(id);
  // Both endings share one handler, which does nothing more when the player dismisses the dialog
  // with enough gold.
  dialog->func_callback_buy = dialog->func_callback_close = {this, [id] { adDialog_(id, false); }};
  return dialog;
}

void MenuControl::adDialog_(PropID id, bool b_goStore) {
  // The balance is read when the dialog ends, and one equal to the price brings no offer.
  if (Global::pProp().money() < Global::pProp().GetPrice(id)) Global::GotGoldAutoDialog(b_goStore);
}

}  // namespace twinpath
