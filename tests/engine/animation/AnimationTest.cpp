/*
 * Checks clips and particles by building nodes from JSON layouts, stepping time by known amounts
 * and comparing the result with values worked out by hand. It also checks that a clip with a
 * mistake is refused while the layout loads.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, StatesFollowTheirKeysAndLeaveNothingBehind) {
  Node& node = Build(R"({ "components": { "Animator": { "clips": {
      "open": { "length": 1, "ease": "Linear", "next": "shake", "alpha": [1, 0, 1], "Lid.active": true,
                "Lid.rotation": { "0": 0, "0.5 InQuad": 80 } },
      "shake": { "length": 1, "loop": true, "offset": [[0, 0], [20, 0], [0, 0]] } } } },
    "children": [{ "name": "Lid", "active": false }] })");
  Animator& animator = node.Get<Animator>();
  Node& lid = node.Child("Lid");
  // An unknown name is answered with false and does not throw.
  EXPECT_FALSE(animator.Play("missing"));
  animator.Play("open");
  EXPECT_TRUE(lid.IsActive());
  App().Step(0.25f);
  // Half of the 0.5 seconds has passed, and InQuad turns 0.5 into 0.25, so the lid stands at 0.25
  // of 80.
  EXPECT_FLOAT_EQ(lid.Rotation(), 20);
  // Three values over one second lie at 0, 0.5 and 1, so 0.25 is halfway from 1 to 0.
  EXPECT_FLOAT_EQ(node.Get<CanvasGroup>().alpha, 0.5f);

  App().Step(0.75f);
  EXPECT_EQ(animator.CurrentName(), "shake");
  // The clip that ended gives the lid back as the layout had it, inactive and not rotated.
  EXPECT_FALSE(lid.IsActive());
  EXPECT_EQ(lid.Rotation(), 0);

  node.SetLocalPosition({100, 0});
  App().Step(1.5f);
  // 1.5 seconds is the middle of the loop's second round, where the offset is 20. It is added to
  // the position set above, not written over it.
  EXPECT_EQ(node.LocalPosition(), Vec2(120, 0));
  node.SetActive(false);
  node.SetActive(true);
  App().Step(0.25f);
  // Switching the node off has ended the shake, and its offset is gone.
  EXPECT_EQ(node.LocalPosition(), Vec2(100, 0));
}

TEST_F(AnimationTest, AFaultyClipIsRefusedAtLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("Nobody.scale": 1)", "no node \"Nobody\""},
      {R"("wobble": 1)", "cannot animate \"wobble\""},
      {R"("fill": 1)", "no such property"},
      {R"("scale": [1, 2])", "length"},
      {R"("scale": {})", "needs a value"},
      {R"("scale": { "soon": 1 })", "not a time"},
      {R"("scale": { "1 Wobbly": 1 })", "Wobbly"},
      {R"("next": "other")", "no clip \"other\""},
  };
  for (const auto& [clip, complaint] : cases) {
    const std::string layout = R"({ "components": { "Animation": { "clips": { "a": {)" + clip + "} } } } }";
    // The error comes from Build(), before anything plays.
    EXPECT_THAT([&] { Build(layout); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
  }
}

TEST_F(AnimationTest, ParticlesComeByBurstAndRateAndDieOut) {
  // Inactive at first, so that Stop() can be called before the system is ever shown.
  Node& node = Build(R"({ "active": false, "components": { "ParticleSystem":
      { "delay": 0.5, "burst": 10, "rate": 20, "duration": 1, "lifetime": 2 } } })");
  ParticleSystem& system = node.Get<ParticleSystem>();
  system.Stop();
  node.SetActive(true);
  EXPECT_FALSE(system.IsPlaying()) << "stopped before it was shown";

  system.Play();
  game().Wait(0.4f);
  EXPECT_EQ(system.ParticleCount(), 0);
  game().Wait(1.6f);
  // At 2 seconds the burst of 10 and one second at 20 have all come, and the oldest particle lives
  // until 2.5.
  EXPECT_NEAR(system.ParticleCount(), 30, 1);
  game().Wait(1.6f);
  // At 3.6 seconds even the last particle is gone: it came by 1.5 and lived for 2.
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.GetMesh().quads.empty());
}

}  // namespace
}  // namespace twinpath
