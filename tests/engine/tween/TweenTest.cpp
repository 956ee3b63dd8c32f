/*
 * Runs tweens frame by frame and checks where the node ends up and in which order callbacks fire.
 * Each callback made by Note adds one letter to a shared log, so a whole order of events is
 * compared as a short string. Frames advances by the standard step, sixty to the second, while
 * App().Step takes a length of its own for uneven or very long frames. Expected numbers follow
 * from adding up delays and durations.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/RunScoped.h"
#include "engine/tween/Tweens.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

class TweenTest : public EngineTest {
 protected:
  // The callback is tied to WholeRun() and not to a node, so a missing letter points to the tween
  // and not to a node that has gone.
  Callback<> Note(char letter) {
    return {WholeRun(), [this, letter] { log += letter; }};
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game().Step();
  }
  float X() const { return node.LocalPosition().x; }

  Node& node = Build("{}");
  std::string log;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  constexpr int kSteps = 1000;
  for (Ease ease : MembersOf<Ease>()) {
    if (ease == Ease::Hold) continue;
    for (int i = 0; i < kSteps; ++i) {
      // Neighbouring samples lie a thousandth apart and may differ by 0.02 at most, so steep
      // curves pass but a jump does not.
      ASSERT_NEAR(Eased(ease, float(i) / kSteps), Eased(ease, float(i + 1) / kSteps), 0.02)
          << NameOf(ease) << i;
    }
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheFrame) {
  // The whole takes 0.2 + 0.5 seconds, which is 42 frames: 11 + 16 + 14 + 1.
  const Tween move = Tweens::MoveXTo(node, 200, 0.5f).SetDelay(0.2f).OnComplete(Note('c'));
  Frames(11);
  // Still inside the delay at frame 11, so the move must start from 100 and not from 0. At frame
  // 27 it is 0.25 seconds in, and 100 + 0.75 * 100 gives 175.
  node.SetLocalPosition({100, 0});
  Frames(16);
  EXPECT_NEAR(X(), 175, 0.01) << "half way in time is three quarters under the default ease";
  Frames(14);
  EXPECT_EQ(log, "");
  Frames(1);
  EXPECT_EQ(log, "c");
  EXPECT_EQ(X(), 200);
  // A finished tween is gone unless it was told to stay, so restarting it has no effect.
  EXPECT_FALSE(move.Restart().IsActive());
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
  node.SetLocalPosition({10, 0});
  // The jump to 10 + 90 ignores the delay; the way back ends after 1 + 0.5 seconds, or 90 frames.
  Tweens::MoveBy(node, {90, 0}, 0.5f).SetDelay(1).From();
  EXPECT_EQ(X(), 100);
  Frames(90);
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWhateverTheFrameLength) {
  // The same second is played in a hundred short frames and then in a single frame that overshoots
  // it fivefold.
  for (float frame : {0.01f, 5.f}) {
    log.clear();
    node.SetLocalPosition({0, 0});
    Sequence(&node)
        .AppendCallback(Note('a'))
        .Append(Tweens::MoveBy(node, {10, 0}, 0.3f).OnComplete(Note('b')))
        .Join(Tweens::ScaleTo(node, 2, 0.5f).OnComplete(Note('c')))
        .AppendInterval(0.2f)
        .Append(Tweens::MoveBy(node, {5, 0}, 0.3f))
        .AppendCallback(Note('d'))
        .OnComplete(Note('e'));
    // The steps last 0.5 for the joined pair, 0.2 for the gap and 0.3 for the last move, so 'd' is
    // due at 1.0. Stopping at 0.995 keeps rounding in the sum from adding a frame.
    for (float time = 0; time < 0.995f; time += frame) {
      EXPECT_THAT(log, testing::Not(testing::HasSubstr("d")));
      App().Step(frame);
    }
    EXPECT_EQ(log, "abcde");
    EXPECT_EQ(X(), 15);
  }
}

TEST_F(TweenTest, LoopsRepeatCallbacksAndYoyoComesBack) {
  Tweens::Delay(0.5f, Note('t')).SetLoops(Tween::kForever).SetId("tick");
  Sequence(&node)
      .Append(Tweens::MoveXTo(node, 10, 0.25f))
      .Append(Tweens::MoveXTo(node, 50, 0.25f))
      .SetLoops(2, LoopType::Yoyo);
  // At 0.75 seconds the second loop is half way back, where the first move ended.
  Frames(45);
  EXPECT_NEAR(X(), 10, 0.01);
  // One long frame reaches 2.0 seconds and must make up the calls due at 1.0, 1.5 and 2.0.
  App().Step(1.25f);
  EXPECT_EQ(X(), 0);
  // Completing an endless tween adds no further call, so the log stays at four letters.
  Tweens::Kill("tick", true);
  Frames(60);
  EXPECT_EQ(log, "tttt");
}

TEST_F(TweenTest, AnEndlessBobCombinesWithOtherMovesAndDoesNotDrift) {
  Sequence(&node)
      .Append(Tweens::BlendMoveBy(node, {0, 20}, 0.4f))
      .AppendInterval(0.1f)
      .Append(Tweens::BlendMoveBy(node, {0, -20}, 0.4f))
      .SetLoops(Tween::kForever);
  Tweens::BlendMoveBy(node, {0, 300}, 1);
  // One bob lasts 0.9 seconds, or 54 frames. After twenty of them, 27 more frames end in the pause
  // at the top, 20 above the finished move of 300.
  Frames(54 * 20 + 27);
  EXPECT_NEAR(node.LocalPosition().y, 320, 0.05);
}

TEST_F(TweenTest, PathsJumpsAndPunchesPassWhereTheyShould) {
  Node& jumper = Build("{}");
  Node& curved = Build("{}");
  // The repeated point makes a stretch of no length. The path is 30 + 90 long, so half way is 60
  // along it: 30 across and 30 up.
  Tweens::Path(node, {{30, 0}, {30, 0}, {30, 90}}, 1).SetEase(Ease::Linear);
  Tweens::Path(curved, {{50, 40}, {100, 0}}, 1, PathType::CatmullRom).SetEase(Ease::InOutQuad);
  Tweens::JumpTo(jumper, {100, 0}, 200, 1, 1);
  Tweens::PunchScale(jumper, Vec2(-0.2f), 1);
  Frames(30);
  EXPECT_LT(glm::distance(node.LocalPosition(), Vec2(30, 30)), 0.01);
  EXPECT_LT(glm::distance(curved.LocalPosition(), Vec2(50, 40)), 0.01);
  EXPECT_LT(glm::distance(jumper.LocalPosition(), Vec2(50, 200)), 0.01);
  Frames(30);
  EXPECT_EQ(jumper.LocalPosition(), Vec2(100, 0));
  EXPECT_EQ(jumper.Scale(), Vec2(1));
}

TEST_F(TweenTest, KillingWithCompletionFinishesOnce) {
  Sequence sequence(&node);
  // Completing from inside the first callback runs the rest at once, and the nested Kill in
  // OnComplete must not complete it again.
  sequence.AppendCallback(&node, [&] { sequence.Kill(true); })
      .Append(Tweens::MoveXTo(node, 70, 9))
      .AppendCallback(Note('a'))
      .OnComplete(&node, [&] {
        log += 'b';
        sequence.Kill(true);
      });
  Frames(2);
  EXPECT_EQ(X(), 70);
  EXPECT_EQ(log, "ab");
}

TEST_F(TweenTest, CallbacksMayKillCreateAndDestroy) {
  Node& doomed = Build("{}");
  // This callback changes the set of tweens while they are being updated. It kills 'x' before its
  // turn, destroys the target of 'y', and adds over a hundred tweens that must wait for the next
  // frame.
  Tweens::Delay(0, {&node, [&] {
                      Tweens::KillOf(node);
                      doomed.Destroy();
                      for (int i = 0; i < 100; ++i) Tweens::Delay(0, {&node, [] {}});
                      Tweens::Delay(0, Note('n'));
                    }});
  Tweens::MoveXTo(node, 5, 0).OnComplete(Note('x'));
  const Tween orphan = Tweens::MoveXTo(doomed, 5, 0.1f).OnComplete(Note('y'));
  // Without a target the sequence escapes KillOf(node), and it still reaches 's' although the node
  // it moves is destroyed.
  Sequence(&node).Append(Tweens::MoveXTo(doomed, 9, 0.1f)).AppendCallback(Note('s')).SetTarget(nullptr);
  Frames(1);
  EXPECT_EQ(log, "");
  EXPECT_FALSE(orphan.IsActive());
  Frames(10);
  EXPECT_EQ(log, "ns");
}

TEST_F(TweenTest, AKeptTweenRestartsEvenFromItsOwnCallback) {
  Tween timer;
  // The callback refers to timer by reference, because the handle is assigned only after the
  // callback has been made.
  timer = Tweens::Delay(0.5f, {&node,
                               [&] {
                                 log += 't';
                                 if (log.size() == 1) timer.Restart();
                               }})
              .KeepAfterCompletion();
  Frames(200);
  EXPECT_EQ(log, "tt");
  timer.Restart();
  Frames(30);
  EXPECT_EQ(log, "ttt");
}

TEST_F(TweenTest, ResumingAllLeavesAloneWhatWasPausedOnItsOwn) {
  Tweens::Delay(0.1f, Note('p')).SetId("own").Pause();
  Tweens::Delay(0.1f, Note('r'));
  // Tile lies under node, so PlayAllOutside(node) leaves this one paused while 'r' resumes.
  Tweens::MoveXTo(node.AddChild("Tile"), 1, 0.1f).OnComplete(Note('s'));
  Tweens::PauseAll();
  // PauseAll stops what exists at that moment; a tween made afterwards runs.
  Tweens::Delay(0.1f, Note('n'));
  Frames(10);
  EXPECT_EQ(log, "n");
  Tweens::PlayAllOutside(node);
  Frames(10);
  EXPECT_EQ(log, "nr");
  Tweens::PlayAll();
  Frames(10);
  EXPECT_EQ(log, "nrs");
  Tweens::Play("own");
  Frames(10);
  EXPECT_EQ(log, "nrsp");
}

}  // namespace
}  // namespace twinpath
