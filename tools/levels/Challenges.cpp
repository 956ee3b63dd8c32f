/*
 * Builds the challenges and their level rows, normal ones first and hell ones after. AddChallenges
 * passes one LevelMaker through both theme tables, and AddChallenge turns each theme into six
 * recipes of rising difficulty. The maker adds the levels, while the challenge keeps their ids.
 */
#include "levels/Challenges.h"

#include <optional>

#include "levels/LevelMaker.h"

namespace twinpath::levels {
namespace {

constexpr unsigned kSeed = 4;
// Leaves room between challenges: the levels of challenge 2 are 201 to 206. It must stay above the
// number of steps, or ids would collide.
constexpr int kIdsPerChallenge = 100;

struct Theme {
  ChallengeType type;
  // Empty for the mixed theme, whose features are all drawn by chance.
  std::optional<Feature> feature;
};

constexpr Theme kSliding{ChallengeType::Sliding, Feature::Sliding};
constexpr Theme kBombs{ChallengeType::Bombs, Feature::Bombs};
constexpr Theme kCovers{ChallengeType::Covers, Feature::Covers};
constexpr Theme kStones{ChallengeType::Stones, Feature::Stones};
constexpr Theme kRefills{ChallengeType::Refills, Feature::Refills};
constexpr Theme kCountdown{ChallengeType::Countdown, Feature::Countdown};
constexpr Theme kLayers{ChallengeType::Layers, Feature::Layers};
constexpr Theme kHammers{ChallengeType::Hammers, Feature::Hammers};
constexpr Theme kMixed{ChallengeType::Mixed};

// Layers come late in the table, since they are made of earlier rows.
constexpr Theme kNormalThemes[] = {kSliding, kBombs,     kCovers, kStones,
                                   kRefills, kCountdown, kLayers, kHammers};
constexpr Theme kHellThemes[] = {kCountdown, kSliding, kBombs, kCovers, kMixed};

struct Step {
  int difficulty;
  /// Features besides the theme's own.
  int extras;
};

constexpr Step kNormalSteps[] = {{12, 0}, {24, 0}, {36, 0}, {46, 1}, {56, 1}, {70, 1}};
constexpr Step kHellSteps[] = {{60, 0}, {68, 1}, {76, 1}, {84, 1}, {92, 2}, {100, 2}};

void AddChallenge(Content& content, LevelMaker& maker, Theme theme, bool hell) {
  constexpr int kMixedFeatures = 3;
  // Ids follow the order of the tables. From an empty list, the eight normal themes get 1 to 8 and
  // the five hell themes 9 to 13.
  Challenge challenge{
      .id = static_cast<int>(content.challenges.size()) + 1, .hell = hell, .type = theme.type};
  for (const Step step : hell ? kHellSteps : kNormalSteps) {
    Recipe recipe{.difficulty = step.difficulty, .hell = hell};
    if (theme.feature) {
      // Layers and the countdown would take over the level from its theme.
      recipe.features =
          maker.DrawFeatures(step.extras, {*theme.feature, Feature::Layers, Feature::Countdown});
      // The theme's own feature was kept out of the draw, so adding it here cannot make it appear
      // twice.
      recipe.features.push_back(*theme.feature);
    } else {
      // With hell steps this asks for 3, 4, 4, 4, 5 and 5 features.
      recipe.features = maker.DrawFeatures(kMixedFeatures + step.extras);
    }
    // The size is read before the new id goes in, so numbering within a challenge starts at 1.
    challenge.levelIds.push_back(challenge.id * kIdsPerChallenge + std::ssize(challenge.levelIds) + 1);
    maker.Add(challenge.levelIds.back(), recipe);
  }
  content.challenges.push_back(challenge);
}

}  // namespace

void AddChallenges(Content& content) {
  LevelMaker maker(content, content.challengeLevels, kSeed);
  for (const Theme theme : kNormalThemes) AddChallenge(content, maker, theme, false);
  for (const Theme theme : kHellThemes) AddChallenge(content, maker, theme, true);
}

}  // namespace twinpath::levels
