/*
 * Checks how long the application says it may sleep, and that timers, messages, saves and input
 * still come on time when a host sleeps that long. IdleTest steps one frame and then reads
 * IdleSeconds, where infinity means that only input can change anything and 0 asks for a frame at
 * once. PacingTest puts the Pacing loop on top, with times passed in by the test instead of a real
 * clock. Many expected values are a few frames short of a round number, because the frames already
 * stepped count as time waited.
 */
#include <cmath>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Pacing.h"
#include "engine/core/RunScoped.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "framework/events/ThreadMgr.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace twinpath {
namespace {

/// Counts the clicks that reach it, and shows nothing of them.
struct Counter : Component, PressHandler {
  int clicks = 0;

  void OnPointerClick(const PointerEvent&) override { ++clicks; }
  bool Catches(Vec2 point, const Rect& rect) const override { return rect.Contains(point); }
};

/// Waits in a routine, or asks for frames as a component that changes by itself would.
struct Sleeper : Component {
  // Infinity asks for no frame, so a Sleeper does not disturb the other tests.
  double wants = INFINITY;

  Routine Nap(float seconds) { co_await WaitSeconds{seconds}; }
  Routine Blink() {
    for (;;) co_await kNextFrame;
  }

 protected:
  // The wish is renewed in every update, so a change to `wants` takes effect with the next frame.
  void OnUpdate(float) override { App().WakeWithin(wants); }
};

class IdleTest : public EngineTest {
 protected:
  // The frame comes first, so the answer already takes in whatever the test has just started.
  double Idle() {
    game().Step();
    return App().IdleSeconds();
  }

  // Members are set up in the order they are declared, so this registers the type before Build()
  // below looks it up by name. The comma operator only supplies the value for the flag.
  const bool registered_ = (App().Components().Add<Sleeper>("Sleeper"), true);
  Node& node = Build(R"({ "components": { "Sleeper": {} } })");
  Sleeper& sleeper = node.Get<Sleeper>();
};

TEST_F(IdleTest, AStillGameWaitsForInputAlone) {
  EXPECT_TRUE(std::isinf(Idle()));
  Tweens::MoveBy(node, {10, 0}, 1).Pause();
  EXPECT_TRUE(std::isinf(Idle())) << "a paused tween changes nothing";
}

TEST_F(IdleTest, WhatMovesKeepsTheFramesComing) {
  Tweens::MoveBy(node, {10, 0}, 1);
  EXPECT_EQ(Idle(), 0);
  // Longer than the one-second tween, so it has ended.
  game().Wait(1.1f);
  EXPECT_TRUE(std::isinf(Idle()));

  sleeper.StartRoutine(sleeper.Blink());
  EXPECT_EQ(Idle(), 0);
}

TEST_F(IdleTest, TimersWakeTheGameWhenTheyAreDue) {
  const Tween timer = Tweens::Delay(2, {WholeRun(), [] {}}).SetLoops(2);
  EXPECT_NEAR(Idle(), 2 - Driver::kFrameSeconds, 1e-4) << "its first step is the frame after it was made";
  game().Wait(2);
  // One frame, two seconds and another frame have passed since the timer was made. The second loop
  // ends at 4 seconds, which leaves 2 less two frames.
  EXPECT_NEAR(Idle(), 2 - 2 * Driver::kFrameSeconds, 1e-3) << "the second loop";

  Tweens::MoveBy(node, {10, 0}, 1).SetDelay(0.5f);
  // The nearest event decides: the delay of half a second is over well before the timer is due.
  EXPECT_NEAR(Idle(), 0.5f - Driver::kFrameSeconds, 1e-4) << "nothing moves before the delay is over";

  timer.Kill();
  // Outlasts the tween, whose delay and movement take 1.5 seconds together, so only the nap is
  // left to wait for.
  game().Wait(1.6f);
  sleeper.StartRoutine(sleeper.Nap(0.3f));
  EXPECT_NEAR(Idle(), 0.3f - Driver::kFrameSeconds, 1e-4);

  sleeper.wants = 0.1;
  EXPECT_NEAR(Idle(), 0.1, 1e-9) << "a component's wish counts for the frame that it was made in";
  sleeper.wants = INFINITY;
  // Three frames have been stepped since the nap began, one by each call of Idle().
  EXPECT_NEAR(Idle(), 0.3f - 3 * Driver::kFrameSeconds, 1e-4);
}

TEST_F(IdleTest, ACountWaitsFromOneWholeNumberToTheNext) {
  struct Case {
    float from;
    int to;
    std::vector<int> shown;
  };
  // Down from a part of a second, as a countdown to a time of the clock, and up.
  for (const auto& [from, to, shown] : {Case{3.5f, 0, {4, 3, 2, 1, 0}}, Case{0.25f, 3, {0, 1, 2, 3}}}) {
    std::vector<int> counted;
    bool over = false;
    // The duration equals the distance, so the count moves by one each second. Counting down from
    // 3.5 shows 4 first and 3 after half a second; counting up from 0.25 shows 0 first and 1 after
    // 0.75.
    Tweens::Count(&sleeper, from, to, std::abs(static_cast<float>(to) - from), [&](int n) {
      counted.push_back(n);
    }).OnComplete(&sleeper, [&] { over = true; });
    game().Step();
    // As a host that waits for input meanwhile.
    for (int wakes = 0; !over && wakes < 10; ++wakes) {
      const double waited = App().IdleSeconds();
      // The shortest wait is the half second from 3.5 to 3, less the frame stepped above. A count
      // that woke the game every frame would fail here.
      EXPECT_GT(waited, 0.45) << from;
      App().Step(static_cast<float>(waited));
    }
    EXPECT_EQ(counted, shown) << "each number once, and on time";
  }
}

TEST_F(IdleTest, ACountFromBeyondTheWholeNumbersShowsTheLargest) {
  std::vector<int> counted;
  // 3e9 is above the largest int, 2147483647, so the number shown has to be held at that limit
  // until the count falls below it.
  Tweens::Count(&sleeper, 3e9f, 0, 3e9f, [&](int n) { counted.push_back(n); });
  game().Step();
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(counted.back(), std::numeric_limits<int>::max());
  EXPECT_GT(App().IdleSeconds(), 1) << "it still says when its next number comes";
}

TEST_F(IdleTest, MessagesAndRepliesThatWaitAreDueAtOnce) {
  EXPECT_TRUE(std::isinf(Idle()));
  App().SendMessage("Nobody", "call", "");
  // Read without a step, because the frame inside Idle() would deliver the message.
  EXPECT_EQ(App().IdleSeconds(), 0);
  EXPECT_TRUE(std::isinf(Idle())) << "it was delivered";

  LoopbackServer server;
  // The delay keeps the transfer open while the next lines look at it.
  server.Serve("/slow", {.body = "late", .delay = 5});
  App().Http().Send({.url = server.Url("/slow")}, {WholeRun(), [](const HttpResponse&) {}});
  EXPECT_EQ(Idle(), 0) << "a transfer is polled in every frame until it ends";
}

TEST_F(IdleTest, ASaveThatFailedIsToldAtOnceAndTriedAgainOnTime) {
  // Opens a copy of the data folder, so it sees what has reached the disk and not what the running
  // store holds in memory.
  const auto saved = [this] {
    const TempFolder copy;
    std::filesystem::copy(dataFolder.Path(), copy.Path());
    return KeyValueStore(copy / "save.db").GetInt("gold");
  };
  EXPECT_TRUE(std::isinf(Idle()));
  // Optional, so that the full disk can be ended in the middle of the test.
  std::optional<FullDisk> full(std::in_place);
  App().Store().Set("gold", 7);
  EXPECT_EQ(Idle(), 0) << "the player is yet to be told";
  // Taking the report counts as telling the player, after which only the retry is left to wait
  // for.
  ASSERT_EQ(App().Store().TakeTrouble(), KeyValueStore::Trouble::CannotSave);
  full.reset();

  const double wait = App().IdleSeconds();
  EXPECT_NEAR(wait, KeyValueStore::kRetrySeconds, 1e-6);
  // As a host that waited that long for input.
  App().Step(static_cast<float>(wait));
  EXPECT_EQ(saved(), 7);
  EXPECT_TRUE(std::isinf(App().IdleSeconds()));
}

}  // namespace
}  // namespace twinpath

namespace twinpath {
namespace {

/// The window's loop, on a clock that the test sets.
class PacingTest : public IdleTest {
 protected:
  /// Two frames that end at `now`, the second of which showed nothing new.
  Pacing StillAt(double now) {
    // For a `now` of 100 the loop starts two frames earlier, steps to one frame before 100 and
    // then to 100. The last frame is reported as unchanged, so that WaitUntil() has a time to
    // give.
    Pacing pacing(App(), now - 2 * Driver::kFrameSeconds);
    for (const bool changed : {true, false}) {
      App().Step(pacing.StepTo(now - (changed ? Driver::kFrameSeconds : 0)));
      pacing.Shown(changed);
    }
    return pacing;
  }

  // Press and release are both queued before the next step, as happens when a host wakes late.
  void Tap(Vec2 at) {
    App().GetInput().PointerDown(0, at);
    App().GetInput().PointerUp(0, at);
  }
};

TEST_F(PacingTest, ATimerDueInAWaitFiresAtItsTimeAndBeforeTheInputOfALateWake) {
  std::vector<std::string> happened;
  double firedAt = 0;
  Tweens::Delay(2, {WholeRun(), [&] {
                      happened.push_back("timer");
                      firedAt = App().Time();
                    }});
  Counter& counter = node.Add<Counter>();
  Pacing pacing = StillAt(100);
  const double start = App().Time();
  ASSERT_TRUE(pacing.WaitUntil()) << "waits for the timer";
  // WaitUntil() answers on the host's clock, which stands at 100 here.
  const double due = *pacing.WaitUntil() - 100;
  EXPECT_NEAR(due, 2 - 2 * Driver::kFrameSeconds, 1e-4);

  // The host woke three seconds late, with a tap waiting.
  pacing.EndWait(100 + due + 3);
  Tap({0, 0});
  App().Step(pacing.StepTo(100 + due + 3));
  happened.push_back(counter.clicks == 1 ? "tap" : "no tap");
  EXPECT_THAT(happened, testing::ElementsAre("timer", "tap"));
  EXPECT_NEAR(firedAt - start, due, 1e-4);
  // Of the three seconds overslept, the game's time takes on only kLongestStep.
  EXPECT_NEAR(App().Time() - start, due + Pacing::kLongestStep, 1e-4)
      << "what a late wake adds is a stall, and is slowed down";
  EXPECT_NEAR(App().FrameSeconds(), Driver::kFrameSeconds, 1e-6) << "the tap's frame is an ordinary one";
}

TEST_F(PacingTest, AWaitIsGameTimeSpentBeforeTheInputThatEndsIt) {
  Pacing pacing = StillAt(10);
  ASSERT_TRUE(pacing.WaitUntil());
  EXPECT_EQ(*pacing.WaitUntil(), 10 + Pacing::kLongestWaitSeconds) << "nothing is due";
  const double start = App().Time();
  pacing.EndWait(40);
  // The wait from 10 to 40 is 30 seconds, and one frame of it is held back for the step that
  // handles the input.
  EXPECT_NEAR(App().Time() - start, 30 - Driver::kFrameSeconds, 1e-3) << "the time looked is game time too";
  App().GetInput().PressBack();
  App().Step(pacing.StepTo(40.001));
  // The frame held back and the millisecond from 40 to 40.001.
  EXPECT_NEAR(App().FrameSeconds(), Driver::kFrameSeconds + 0.001, 1e-5);
  EXPECT_FALSE(pacing.WaitUntil()) << "the frame after input follows at the usual beat";
}

TEST_F(IdleTest, TapsQueuedBehindAnInertReleaseAreEachHandledWithoutFurtherInput) {
  Node& target = Build(R"({ "size": [100, 100], "at": [200, 0] })");
  Counter& counter = target.Add<Counter>();
  game().Rest(1);
  Input& input = game().GetInput();
  // The first tap misses the target and the other two hit it, hence two clicks. No input follows,
  // so the queue has to keep the frames coming by itself.
  for (const Vec2 at : {Vec2(-300, 0), Vec2(200, 0), Vec2(200, 0)}) {
    input.PointerDown(0, at);
    input.PointerUp(0, at);
  }
  game().Rest(5);
  EXPECT_EQ(counter.clicks, 2);
}

TEST_F(IdleTest, WorkPostedFromAnotherThreadIsTakenInTheNextFrameOfAStillScreen) {
  ThreadMgr& posts = node.Add<ThreadMgr>();
  game().Rest(1);
  ASSERT_TRUE(std::isinf(App().IdleSeconds()));
  double takenAt = 0;
  std::thread([&] {
    posts.ExecuteUpdate([&](const std::string&) { takenAt = App().Time(); }, "work");
  }).join();
  const double postedAt = App().Time();
  game().Rest(5);
  EXPECT_GT(takenAt, postedAt);
  // Rest(5) could sleep for its whole five seconds, so a post that did not wake the game would be
  // taken far too late.
  EXPECT_LE(takenAt - postedAt, Driver::kFrameSeconds + 1e-4);
}

}  // namespace
}  // namespace twinpath
