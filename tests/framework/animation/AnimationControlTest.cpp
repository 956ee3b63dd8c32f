/*
 * Plays clips and particle effects and checks which callbacks fire, in which order, and when a
 * node removes itself. Callbacks write to a shared log as a word and the name they were given. The
 * win clip lasts 0.5 seconds with an event at 0.2, and idle lasts 1, from which the waiting times
 * follow.
 */
#include "framework/animation/AnimationControl.h"
#include "framework/animation/ParticleSystemExtend.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

class AnimationControlTest : public EngineTest {
 protected:
  ClipCallback Note(std::string what) {
    // Tied to the app and not to the animated node, which one test destroys.
    return {&App(), [this, what](std::string_view name) { log.push_back(what + " " + std::string(name)); }};
  }

  Node& node = Build(R"({ "name": "Pig", "components": { "AnimationControl": {}, "Animation": { "clips": {
      "win": { "events": [0.2], "x": { "0": 5, "0.5": 50 } }, "idle": { "length": 1 } } } } })");
  AnimationControl& control = node.Get<AnimationControl>();
  std::vector<std::string> log;
};

TEST_F(AnimationControlTest, EachEventFiresOncePerPlayHoweverManyCopiesExist) {
  // The copies play the same clip at the same time, and none of their events may reach the log of
  // control.
  for (int i = 0; i < 3; ++i) CopyOf(control, App().Root()).Play("win");
  control.SetEventStart(Note("start"));
  control.SetEventFrame(Note("frame"));
  control.SetEventFinish(Note("finish"));
  for (int play = 0; play < 2; ++play) {
    log.clear();
    control.Play("win", Note("once"));
    game().Wait(2);
    // The callback given to Play runs before the standing finish callback. The frame event passes
    // the node's name and not the clip's.
    EXPECT_THAT(log, testing::ElementsAre("start win", "frame " + node.Name(), "once win", "finish win"));
    EXPECT_EQ(node.LocalPosition().x, 50);
  }
}

TEST_F(AnimationControlTest, AClipStartedByACallbackKeepsItsOwnCallback) {
  // Win ends at 0.5 and starts idle from its own callback, whose loops end at 1.5 and 2.5. The
  // callback given for idle fires after the first loop and not again.
  control.PlayOnce("win", {&node, [this](auto) { control.PlayLoop("idle", Note("once")); }});
  control.SetEventFinish(Note("finish"));
  game().Wait(2.7f);
  EXPECT_THAT(log, testing::ElementsAre("finish win", "once idle", "finish idle", "finish idle"));
}

TEST_F(AnimationControlTest, AStoppedClipShowsOneEndAndStaysSilent) {
  control.SetEventFinish(Note("finish"));
  control.StopToFinish("win");
  game().Wait(1);
  EXPECT_EQ(node.LocalPosition().x, 50);
  control.StopToStart("win");
  game().Wait(1);
  EXPECT_EQ(node.LocalPosition().x, 5);
  EXPECT_THAT(log, testing::IsEmpty());

  // Watches the node without keeping it alive. Once it has gone, node and control refer to nothing
  // and must not be used.
  const Ref<Node> watched = node;
  control.bDestroy = true;
  control.PlayOnce("win");
  game().Wait(0.6f);
  EXPECT_THAT(log, testing::ElementsAre("finish win"));
  EXPECT_FALSE(watched);
}

using ParticleControlTest = EngineTest;

TEST_F(ParticleControlTest, AnEffectGoesWhenItsLongestFiniteSystemIsOver) {
  const Ref<Node> effect =
      Build(R"({ "components": { "ParticleSystemControl": { "bDestroySelf": true } }, "children": [
      { "name": "A", "components": { "ParticleSystem": { "loop": true, "lifetime": 9 } } },
      { "name": "B", "components": { "ParticleSystem": { "delay": 0.5, "duration": 7, "lifetime": [0.2, 1] } } },
      { "name": "C", "active": false, "components": { "ParticleSystem": { "rate": 1, "duration": 4 } } } ] })");
  // An endless system makes the answer -1. Leaving such systems out and counting inactive ones
  // gives the 4 of C.
  EXPECT_EQ(ParticleSystemExtend::GetParticleDuration(*effect, false), -1);
  EXPECT_EQ(ParticleSystemExtend::GetParticleDuration(*effect, true, true), 4);
  // B decides the end: it has no rate, so its duration of 7 does not count, and 0.5 + 1 gives 1.5
  // seconds. A loops and C is inactive, so neither holds the effect back.
  game().Wait(1.4f);
  EXPECT_TRUE(effect);
  game().Wait(0.2f);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace twinpath
