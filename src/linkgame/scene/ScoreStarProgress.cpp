/*
 * Places the star marks along the score bar and lights the stars as the shown value reaches their
 * thresholds. Init must run first, since it sets the thresholds that UpdateScore and GetStarCount
 * compare with.
 */
#include "linkgame/scene/ScoreStarProgress.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/extend/TransformExtend.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"

namespace twinpath {
namespace {

/// Where the bar begins within its frame, and how much further left the lit stars are anchored.
constexpr float kBarStart = 20;
constexpr float kLitStarShift = 20.5f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void ScoreStarProgress::Bind(Fields& fields) {
  fields.Required("imgProgress", imgProgress);
  fields.Required("tfScore", tfScore);
  fields.Required("tfStars", tfStars);
}

void ScoreStarProgress::Init() {
  // Not the layer's row: a level resumed on a later layer must ask for the same score.
  const int score = Global::pLevel().pRootLv->score;
  nStarRatios = {score, score * 3 / 2, score * 2};

  const float width = imgProgress->GetNode().Size().x;
  // The last star is not moved. With thresholds of 1000, 1500 and 2000 on a bar 400 wide, the
  // first mark goes to 400 * 1000 / 2000 + 20 = 220 and the second to 320. The floor of 1 avoids a
  // division by zero when the level's score is 0.
  for (size_t i = 0; i + 1 < tfStars.size(); ++i) {
    const float x = width * nStarRatios.at(i) / std::max(nStarRatios.back(), 1) + kBarStart;
    TransformExtend::SetAnchorPosX(tfScore->Child(fmt::format("ImgStarBg{}", i + 1)), x);
    TransformExtend::SetAnchorPosX(*tfStars[i], x + kLitStarShift);
  }
  SetScore(Global::pRecordMgr().GetScore());
}

void ScoreStarProgress::UpdateScore(int value) {
  imgProgress->SetFillAmount(static_cast<float>(value) / std::max(nStarRatios.back(), 1));
  for (size_t i = 0; i < tfStars.size(); ++i) {
    Node& star = *tfStars[i];
    const bool earned = value >= nStarRatios.at(i);
    // Tested before SetActive, so that a star pops when it is newly lit and not at each update.
    if (earned && !star.IsActive()) TweenMgr::ScaleMaxToMin(star, kPopScale, 1, kPopSeconds);
    star.SetActive(earned);
  }
}

void ScoreStarProgress::SetScore(int score) {
  nScore = score;
  UpdateScore();
}

// Counts by nScore, not by the value on show: 1600 against 1000, 1500 and 2000 gives 2.
int ScoreStarProgress::GetStarCount() const {
  return std::ranges::count_if(nStarRatios, [this](int needed) { return nScore >= needed; });
}

}  // namespace twinpath
