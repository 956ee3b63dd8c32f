/*
 * Keeps a score and its display in step: SetScore shows a number at once, while ModifyScore adds
 * first and leaves the display to Land, which runs when the icon arrives.
 */
#include "minigames/common/UpdateScoreControl.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

void UpdateScoreControl::Bind(Fields& fields) {
  fields.Required("textui", textui);
  fields.Required("tfIco", tfIco);
  fields.Required("tfEndPos", tfEndPos);
  fields.Required("tfParent", tfParent);
}

void UpdateScoreControl::SetScore(int value) {
  nScore = value;
  UpdateText();
}

void UpdateScoreControl::ModifyScore(int value, const Node& tfStartPos) {
  nScore += value;

  Node& icon = tfIco->CopyTo(*tfParent);
  icon.SetActive(true);
  icon.SetWorldPosition(tfStartPos.WorldPosition());
  icon.SetScale(0);
  Tweens::ScaleTo(icon, 1, kGrowSeconds);
  // The delay lets the icon finish growing, so it lands after 0.2 + 0.8 = 1 second.
  Tweens::MoveTo(icon, tfParent->ToLocal(tfEndPos->WorldPosition()), kFlightSeconds)
      .SetEase(Ease::InOutQuad)
      .SetDelay(kGrowSeconds)
      .OnComplete(this, [this, icon = Ref(icon)] { Land(*icon); });
}

void UpdateScoreControl::Land(Node& icon) {
  // This shows the score as it is now, so with two icons in flight the first to land already shows
  // the points of both.
  UpdateText();
  icon.Destroy();
  TweenMgr::ScaleMaxToMin(*tfEndPos, kPulseScale, 1, kPulseSeconds);
}

void UpdateScoreControl::UpdateText(int value) { textui->SetText(std::to_string(value)); }

}  // namespace twinpath
