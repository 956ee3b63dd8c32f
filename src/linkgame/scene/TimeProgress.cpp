/*
 * Runs a clock down with a tween that calls SetTime, which keeps the whole seconds and draws the
 * bar and the text.
 */
#include "linkgame/scene/TimeProgress.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/loading/Helper.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath {

void TimeProgress::Bind(Fields& fields) {
  fields.Optional("textTime", textTime);
  fields.Required("bar", bar);
}

void TimeProgress::InitTime(int maximum, float start, Callback<> onComplete) {
  tTime = maximum;
  Kill();
  // The old countdown is gone by now, so without a limit Play and Pause act on an empty tween.
  if (maximum == 0) return;
  SetTime(start);
  pTweener = TweenMgr::NumberTo(start, start, 0.f, {this, &TimeProgress::SetTime})
                 .SetEase(Ease::Linear)
                 .KeepAfterCompletion()
                 .OnComplete(std::move(onComplete))
                 .Pause();
}

// Leaves an empty handle behind, so that the killed tween is not used again.
void TimeProgress::Kill() { std::exchange(pTweener, {}).Kill(); }

void TimeProgress::SetTime(float seconds) {
  nTime = static_cast<int>(seconds);
  UpdateTime(seconds);
}

void TimeProgress::UpdateTime(float seconds) {
  if (textTime) textTime->SetText(Util::Helper::FormatTimer(static_cast<int>(seconds)));
  // The bar moves smoothly while the text drops fractions: 45.5 of 60 seconds fills 0.76 and reads
  // as 45.
  bar->SetFillAmount(tTime > 0 ? seconds / tTime : 0);
}

}  // namespace twinpath
