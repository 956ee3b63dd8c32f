#include "levels/Curve.h"

#include "levels/LevelMaker.h"

namespace twinpath::levels {
namespace {

constexpr unsigned kSeed = 3;
constexpr int kLevels = 300;
constexpr int kFriendlyLevels = 40;
constexpr int kSlopeStart = 25;
constexpr int kSlopeEnd = 76;

struct Beat {
  /// Added to the slope's difficulty.
  int lift;
  /// How many features the level has in the first half of the game, and in the second.
  int earlyFeatures;
  int lateFeatures;
};

constexpr Beat kWave[] = {{-24, 0, 1}, {-10, 1, 1}, {0, 1, 2}, {6, 2, 2},  {16, 2, 3},
                          {-20, 1, 0}, {-6, 1, 2},  {4, 2, 2}, {10, 2, 3}, {24, 3, 4}};

}  // namespace

void AddCurveLevels(Content& content) {
  LevelMaker maker(content, content.levels, kSeed);
  const int first = static_cast<int>(content.levels.size());
  std::vector<Feature> previous;
  for (int index = first; index < kLevels; ++index) {
    const Beat& beat = kWave[index % std::size(kWave)];
    const int slope = kSlopeStart + (kSlopeEnd - kSlopeStart) * (index - first) / (kLevels - 1 - first);
    const int features = index < kLevels / 2 ? beat.earlyFeatures : beat.lateFeatures;
    // A breather is never a long level.
    if (beat.lift < 0) previous.push_back(Feature::Layers);
    previous = maker.DrawFeatures(features, previous);
    maker.Add(index,
              {.difficulty = slope + beat.lift, .features = previous, .friendly = index < kFriendlyLevels});
  }
}

}  // namespace twinpath::levels
