/*
 * Runs the countdown in which a lost level can be revived. Show holds the level and draws the full
 * ring, and the clock starts only when Open calls back. If time runs out or the player gives up,
 * OpenLostDialog closes this dialog and hands the cause to LostDialog.
 */
#include "linkgame/results/ResurgenceDialog.h"

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/results/LostDialog.h"
#include "linkgame/scene/GameMain.h"

namespace twinpath::GameResult {

void ResurgenceDialog::Bind(Fields& fields) {
  LevelDialog::Bind(fields);
  fields.Required("imgTitle", imgTitle);
  fields.Required("textMsg", textMsg);
  fields.Required("textHint", textHint);
  fields.Required("pResurgence", pResurgence);
  BindClick(fields, "OpenLostDialog", this, &ResurgenceDialog::OpenLostDialog);
}

void ResurgenceDialog::Show(LostType k_type) {
  HoldLevel();
  kType = pResurgence->kType = k_type;
  ShowTimeLeft(nTimer);
  LanguageExtend::SetLKey(*textHint, kType == LostType::BoomBlasts ? "Language127" : "Language126");
  Open({this, &ResurgenceDialog::StartCountdown});
  DispatcherMgr::Emit(Events::kAnimationHintPause);
}

void ResurgenceDialog::StartCountdown() {
  // Falling linearly from 6 to 0 in 6 seconds, the value is itself the time left.
  Tweens::Value(this, nTimer, 0, nTimer, [this](float seconds) { ShowTimeLeft(seconds); })
      .SetEase(Ease::Linear)
      .SetId(kResurgenceTimer)
      .OnComplete(this, &ResurgenceDialog::OpenLostDialog);
}

void ResurgenceDialog::ShowTimeLeft(float seconds) {
  const int whole = static_cast<int>(seconds);
  // Many frames share a whole second; extract removes the entry, so each sound plays once. At 5.9
  // the number is 5 and "countdown5" plays.
  if (const auto sound = _audio.extract(whole)) AudioMgr::I().PlaySound(sound.mapped());
  textMsg->SetText(std::to_string(whole));
  imgTitle->SetFillAmount(seconds / nTimer);
}

void ResurgenceDialog::OpenLostDialog() {
  // If the player gives up early, the countdown must not finish later and call this again.
  Tweens::Kill(kResurgenceTimer);
  Close({Global::pMain().Get(), [type = kType] { LostDialog::Lose(type); }});
}

}  // namespace twinpath::GameResult
