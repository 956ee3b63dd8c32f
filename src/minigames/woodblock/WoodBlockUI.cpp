/*
 * Keeps the running score and animates its gains. AddScore books the points at once; a routine
 * then counts the text up a frame at a time, while a popup may rise from the pointer. The same
 * routine hides the popup after it has lingered.
 */
#include "minigames/woodblock/WoodBlockUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "minigames/woodblock/GamePlay.h"
#include "minigames/woodblock/Scoring.h"
#include "playerdata/records/DB.h"

namespace twinpath::GameWoodBlock {
namespace {

constexpr int kCountSteps = 10;
constexpr float kPopupLingerSeconds = 1;
constexpr float kPopSeconds = 0.3f;
constexpr Vec2 kPopupRise{0, 120};

}  // namespace

void WoodBlockUI::Bind(Fields& fields) {
  fields.Required("scoreTex", scoreTex);
  fields.Required("maxScoreTex", maxScoreTex);
  fields.Required("scoreAnimator", scoreAnimator);
  fields.Required("animTex", animTex);
}

void WoodBlockUI::Init() {
  score = 0;
  scoreTex->SetText("0");
  maxScoreTex->SetText(std::to_string(DB::AchPark().D().maxWoodScore));
}

void WoodBlockUI::AddScore(int scoreToAdd, bool doAnim) {
  if (doAnim) ShowPopup(scoreToAdd);
  score += scoreToAdd;
  StartRoutine(CountUp(score - scoreToAdd, score));
}

void WoodBlockUI::ShowPopup(int points) {
  Node& popup = *scoreAnimator;
  const Rect screen = GetNode().WorldRect();
  const Vec2 half = popup.Size() / 2.f;
  popup.SetWorldPosition(glm::clamp(GamePlay::Instance().Pointer(), screen.min + half, screen.max - half));
  animTex->SetText(Format("+{0}", points));
  popup.SetActive(true);
  popup.SetScale(0);
  // An earlier popup's tween would otherwise go on moving and scaling the same node.
  popping_.Kill();
  popping_ = Sequence(this)
                 .Append(Tweens::ScaleTo(popup, 1, kPopSeconds).SetEase(Ease::OutBack))
                 .Join(Tweens::MoveBy(popup, kPopupRise, kPopupLingerSeconds));
}

Routine WoodBlockUI::CountUp(int from, int to) {
  // Whole-number division: a gain of 25 gives steps of 2, so the loop ends at from + 18 and the
  // line after it sets the exact total. A gain under 10 has step 0 and shows only at the end.
  const int step = (to - from) / kCountSteps;
  for (int i = 1; i < kCountSteps; ++i) {
    scoreTex->SetText(Grouped(from + i * step));
    co_await kNextFrame;
  }
  scoreTex->SetText(Grouped(to));
  co_await WaitSeconds{kPopupLingerSeconds};
  // A popup that is still rising belongs to a later move.
  if (!popping_.IsActive()) scoreAnimator->SetActive(false);
}

}  // namespace twinpath::GameWoodBlock
