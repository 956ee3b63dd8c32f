/*
 * Runs the countdown of the revive offer. Show opens the dialog after a delay, StartCountdown then
 * drives ShowTime from 6 down to 0, and either the end of the time or a watched video leads to
 * Answer.
 */
#include "minigames/woodblock/ReviveWoodBlockDialog.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath::GameWoodBlock {
namespace {

constexpr std::string_view kCountdown = "WoodBlock_Revive_Timer";

void ResumeCountdown() { Tweens::Play(kCountdown); }

}  // namespace

void ReviveWoodBlockDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("countDownTex", countDownTex);
  fields.Required("bar", bar);
  BindClick(fields, "ClickAd", this, &ReviveWoodBlockDialog::ClickAd);
}

void ReviveWoodBlockDialog::Show() {
  AudioMgr::I().PauseMusic();
  ShowTime(nTimer);
  OpenAfterDelay({this, &ReviveWoodBlockDialog::StartCountdown});
}

void ReviveWoodBlockDialog::StartCountdown() {
  constexpr float kSeconds = nTimer;
  TweenMgr::NumberTo(kSeconds, kSeconds, 0.f, {this, &ReviveWoodBlockDialog::ShowTime})
      .SetEase(Ease::Linear)
      .SetId(kCountdown)
      .OnComplete(this, [this] { Answer(false); });
}

void ReviveWoodBlockDialog::ShowTime(float secondsLeft) {
  // The fraction is cut off, so 5.9 seconds show as 5.
  const int second = static_cast<int>(secondsLeft);
  // ShowTime runs many times within a second; taking the entry out makes its sound play once.
  if (const auto sound = sounds_.extract(second)) AudioMgr::I().PlaySound(sound.mapped());
  countDownTex->SetText(std::to_string(second));
  bar->SetFillAmount(secondsLeft / nTimer);
}

void ReviveWoodBlockDialog::ClickAd(MButton& btn) {
  // The time must not run out, and decline the revive, while the video is on.
  Tweens::Pause(kCountdown);
  const auto revive = [this] {
    AudioMgr::I().ResumeMusic();
    Answer(true);
  };
  OfferVideo(REWARD_PLACE::WoodBlockRevive, {btn}, {this, revive}, {.onReturn = {this, ResumeCountdown}});
}

void ReviveWoodBlockDialog::Answer(bool revived) {
  // `cback` runs only after closing, so what follows does not open over this dialog.
  Close({this, [this, revived] { cback(revived); }});
}

}  // namespace twinpath::GameWoodBlock
