/*
 * Tests the arithmetic behind a chain of balls: stepping along a track, finding where a removal
 * leaves a gap, and deciding which gaps close into a combo. Joints found by the first search are
 * what the matching takes as input. The last test measures the shipped tracks.
 */
#include <gmock/gmock.h>

#include "engine/tween/Polyline.h"
#include "minigames/zuma/CfgData.h"
#include "minigames/zuma/Chain.h"
#include "support/GameTest.h"

namespace twinpath::GameZuma {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BallChainRules, AStepLandsOnItsTargetExactly) {
  Vec2 position{};
  int steps = 0;
  for (; position != Vec2(30, 40) && steps < 100; ++steps) position = StepTowards(position, {30, 40}, 3);
  // The distance is 50: sixteen steps of 3 cover 48, and the seventeenth lands on the target
  // instead of passing it.
  EXPECT_EQ(steps, 17);
  // No distance and no speed must give the position back, not the result of a division by zero.
  EXPECT_EQ(StepTowards({5, 5}, {5, 5}, 0), Vec2(5, 5));
}

TEST(BallChainRules, EachGapHasOneJointExceptAtTheFront) {
  EXPECT_THAT(JointsOf({true, true, false, false}), IsEmpty());
  EXPECT_THAT(JointsOf({false, false, true, true, false}), ElementsAre(1));
  // True marks a removed ball. Joints count the remaining balls only and name the one before the
  // gap, so the three survivors here have gaps after 0 and 1.
  EXPECT_THAT(JointsOf({false, true, false, true, false}), ElementsAre(0, 1));
  EXPECT_THAT(JointsOf({true, false, false, true}), ElementsAre(1));
}

TEST(BallChainRules, ABallJoinsOneComboAtMost) {
  // Joint i compares balls i and i + 1. Both joints match here, but they share ball 1, so the
  // first one keeps it.
  EXPECT_THAT(MatchingJoints({7, 7, 7}, {0, 1}), ElementsAre(0));
  EXPECT_THAT(MatchingJoints({6, 7, 7}, {0, 1}), ElementsAre(1));
  // Joint 4 is the last ball and has no neighbour to compare with.
  EXPECT_THAT(MatchingJoints({6, 6, 7, 7, 8}, {0, 2, 4}), ElementsAre(0, 2));
  EXPECT_THAT(MatchingJoints({6, 6, 7}, {1}), IsEmpty());
}

using BallChainTables = EngineTest;

TEST_F(BallChainTables, TracksComeInFromOutsideStayInViewAndNeverTouchThemselves) {
  constexpr float kBall = 88;
  constexpr int kSamples = 150;
  // Shrunk by half a ball beyond the margins, so a centre inside it means that the whole ball is
  // in view.
  const Rect view =
      Insets{kBall / 2, 120 + kBall / 2, kBall / 2, 100 + kBall / 2}.Shrink(App().Root().GetRect());
  for (int table = 1; table <= CfgData::kTables; ++table) {
    SCOPED_TRACE(table);
    const CfgData cfg = CfgData::Load(table);
    EXPECT_TRUE(cfg.nKindOrigin >= 1 && cfg.nKindOrigin <= 60);
    const Track track = cfg.ToTrack();
    ASSERT_GE(track.size(), 2u);
    EXPECT_GT(std::abs(track.front().x), 360 + kBall / 2);
    for (size_t i = 1; i < track.size(); ++i) EXPECT_TRUE(view.Contains(track[i])) << "point " << i;

    const Polyline line(track);
    const auto at = [&](float sample) { return line.At(sample / kSamples); };
    for (int a = 0; a < kSamples; ++a) {
      // Samples fewer than 8 apart are neighbours along the track and naturally close. The others
      // must keep 1.3 * 88 = 114.4 between centres.
      for (int b = a + 8; b <= kSamples; ++b)
        ASSERT_GT(glm::distance(at(a), at(b)), 1.3f * kBall) << a << " " << b;
    }
  }
}

}  // namespace
}  // namespace twinpath::GameZuma
