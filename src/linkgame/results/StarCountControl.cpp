/*
 * Shows how many stars the level in play has earned. Both entry points read the count from the
 * main screen's score when they are called, so that screen must still be there. InitStar pops the
 * star nodes in at staggered delays, and InitCompare fills in a random share that rises with the
 * stars.
 */
#include "linkgame/results/StarCountControl.h"

#include "framework/extend/MMath.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/results/Pulse.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"

namespace twinpath::GameResult {
namespace {

constexpr float kPopScale = 1.3f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopInterval = 0.1f;
/// The share of players beaten lies between two neighbours of these: the first two for one star, and so on.
constexpr int kShareBounds[] = {50, 75, 91, 100};

int StarsEarned() { return Global::pMain()->pScore->GetStarCount(); }

}  // namespace

void StarCountControl::Bind(Fields& fields) {
  fields.Optional("textCompare", textCompare);
  fields.Required("tfStars", tfStars);
}

void StarCountControl::InitStar() {
  // The smaller number wins, so the index stays inside the bound star nodes.
  const int count = std::min<int>(tfStars.size(), StarsEarned());
  for (int i = 0; i < count; ++i) {
    const auto pop = [star = tfStars[i]] {
      star->SetActive(true);
      Pulse(*star, kPopScale, kPopSeconds);
    };
    Tweens::Delay(i * kPopInterval, {this, pop});
  }
}

void StarCountControl::InitCompare() {
  if (!textCompare) return;
  const int stars = StarsEarned();
  // One star draws between 50 and 75, three between 91 and 100. Zero is handled apart, because it
  // would index the table at -1.
  const int share = stars == 0 ? 0 : MMath::Random(kShareBounds[stars - 1], kShareBounds[stars]);
  LanguageExtend::SetLBy(*textCompare, share);
}

}  // namespace twinpath::GameResult
