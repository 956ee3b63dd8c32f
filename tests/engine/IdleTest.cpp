#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace twinpath {
namespace {

/// Waits in a routine, or asks for frames as a component that changes by itself would.
struct Sleeper : Component {
  double wants = INFINITY;

  Routine Nap(float seconds) { co_await WaitSeconds{seconds}; }
  Routine Blink() {
    for (;;) co_await kNextFrame;
  }

 protected:
  void OnUpdate(float) override { App().WakeWithin(wants); }
};

class IdleTest : public EngineTest {
 protected:
  double Idle() {
    game().Step();
    return App().IdleSeconds();
  }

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
  game().Wait(1.1f);
  EXPECT_TRUE(std::isinf(Idle()));

  sleeper.StartRoutine(sleeper.Blink());
  EXPECT_EQ(Idle(), 0);
}

TEST_F(IdleTest, TimersWakeTheGameWhenTheyAreDue) {
  const Tween timer = Tweens::Delay(2, {WholeRun(), [] {}}).SetLoops(2);
  EXPECT_NEAR(Idle(), 2 - Driver::kFrameSeconds, 1e-4) << "its first step is the frame after it was made";
  game().Wait(2);
  EXPECT_NEAR(Idle(), 2 - 2 * Driver::kFrameSeconds, 1e-3) << "the second loop";

  Tweens::MoveBy(node, {10, 0}, 1).SetDelay(0.5f);
  EXPECT_NEAR(Idle(), 0.5f - Driver::kFrameSeconds, 1e-4) << "nothing moves before the delay is over";

  timer.Kill();
  game().Wait(1.6f);
  sleeper.StartRoutine(sleeper.Nap(0.3f));
  EXPECT_NEAR(Idle(), 0.3f - Driver::kFrameSeconds, 1e-4);

  sleeper.wants = 0.1;
  EXPECT_NEAR(Idle(), 0.1, 1e-9) << "a component's wish counts for the frame that it was made in";
  sleeper.wants = INFINITY;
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
    Tweens::Count(&sleeper, from, to, std::abs(static_cast<float>(to) - from), [&](int n) {
      counted.push_back(n);
    }).OnComplete(&sleeper, [&] { over = true; });
    game().Step();
    // As a host that waits for input meanwhile.
    for (int wakes = 0; !over && wakes < 10; ++wakes) {
      const double waited = App().IdleSeconds();
      EXPECT_GT(waited, 0.45) << from;
      App().Step(static_cast<float>(waited));
    }
    EXPECT_EQ(counted, shown) << "each number once, and on time";
  }
}

TEST_F(IdleTest, MessagesAndRepliesThatWaitAreDueAtOnce) {
  EXPECT_TRUE(std::isinf(Idle()));
  App().SendMessage("Nobody", "call", "");
  EXPECT_EQ(App().IdleSeconds(), 0);
  EXPECT_TRUE(std::isinf(Idle())) << "it was delivered";

  LoopbackServer server;
  server.Serve("/slow", {.body = "late", .delay = 5});
  App().Http().Send({.url = server.Url("/slow")}, {WholeRun(), [](const HttpResponse&) {}});
  EXPECT_EQ(Idle(), 0) << "a transfer is polled in every frame until it ends";
}

TEST_F(IdleTest, ASaveThatFailedIsToldAtOnceAndTriedAgainOnTime) {
  const auto saved = [this] {
    const TempFolder copy;
    std::filesystem::copy(dataFolder.Path(), copy.Path());
    return KeyValueStore(copy / "save.db").GetInt("gold");
  };
  EXPECT_TRUE(std::isinf(Idle()));
  std::optional<FullDisk> full(std::in_place);
  App().Store().Set("gold", 7);
  EXPECT_EQ(Idle(), 0) << "the player is yet to be told";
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
