/*
 * Registers listeners, requests, frame actions and counting latches, then reads the order in which
 * they ran from one string. Listeners belong to an owner object, usually the fixture's Ear, and
 * append a short mark when called. The expected strings therefore fix order, number of calls and
 * removal together. Several tests change the lists, or destroy an owner, from inside a running
 * listener.
 */
#include "framework/events/CounterMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using namespace DispatcherMgr;

struct Ear : Object {
  void Ping() { heard += "ping "; }
  void Pong() { heard += "pong "; }
  void Word(const std::string& word) { heard += word + " "; }

  std::string heard;
};

class DispatcherTest : public EngineTest {
 protected:
  auto Note(std::string text) {
    // The text is captured by value because the action outlives this call.
    return [this, text] { ear.heard += text; };
  }

  Ear ear;
};

TEST_F(DispatcherTest, OneShotsRunFirstAndTheNewestOfEachKindLeads) {
  Once("e", &ear, Note("A"));
  Once("e", &ear, Note("B"));
  On("e", &ear, Note("C"));
  On("e", &ear, Note("D"));
  Emit("e");
  Emit("e");
  // The first emit runs one-shots B, A and then lasting D, C; the second finds just D, C.
  EXPECT_EQ(ear.heard, "BADCDC");
}

TEST_F(DispatcherTest, AMethodIsKeptOnceAndOffLeavesOneShots) {
  // The second On with the same method adds nothing, while both one-shots are kept, hence two
  // pongs and one ping.
  for (int i = 0; i < 2; ++i) {
    On("e", &ear, &Ear::Ping);
    Once("e", &ear, &Ear::Pong);
  }
  Off("e", &ear, &Ear::Pong);
  Emit("e");
  Off("e", &ear, &Ear::Ping);
  Emit("e");
  EXPECT_EQ(ear.heard, "pong pong ping ");
}

TEST_F(DispatcherTest, AListenerWaitsForItsOwnNumberOfArguments) {
  Once("e", &ear, &Ear::Word);
  // Calls with no argument or with two do not match, and they do not use up the one-shot. The
  // literal is then passed as a std::string and spends it.
  Emit("e");
  Emit("e", 1, 2);
  Emit("e", "literal");
  Emit("e", "again");
  EXPECT_EQ(ear.heard, "literal ");
}

TEST_F(DispatcherTest, ListenersMayChangeTheListsWhileTheyRun) {
  Once("nested", &ear, Note("A"));
  Once("nested", &ear, [this] {
    // The newest one-shot runs first and has already left the list, so this inner emit reaches
    // just "A" and does not recurse. "late" joins too late for the outer emit.
    Emit("nested");
    Once("nested", &ear, Note("late"));
  });
  Emit("nested");
  EXPECT_EQ(ear.heard, "A");

  On("switch", &ear, Note("old screen"));
  On("switch", &ear, [this] {
    // Clearing mid-emit stops "old screen", which was next in line. "B" waits for the following
    // emit, and the pending "late" goes too.
    Clear();
    On("switch", &ear, Note("B"));
  });
  Emit("switch");
  Emit("switch");
  Emit("nested");
  EXPECT_EQ(ear.heard, "AB");
}

TEST_F(DispatcherTest, AListenerDiesWithItsOwnerEvenDuringTheEmit) {
  auto doomed = std::make_unique<Ear>();
  // The action writes to the fixture's ear, so a wrong call would show up without touching the
  // dead owner.
  On("e", doomed.get(), Note("dead"));
  On("e", &ear, [&] { doomed.reset(); });
  Emit("e");
  EXPECT_EQ(ear.heard, "");
}

TEST_F(DispatcherTest, RequestsAndFrameActions) {
  OnB("twice", &ear, [](const std::any& value) { return 2 * std::any_cast<int>(value); });
  // A second handler for the same request does not replace the first: 4 gives 8, not 0.
  OnB("twice", &ear, [](const std::any&) { return 0; });
  EXPECT_EQ(EmitB<int>("twice", 4), 8);

  EXPECT_EQ(OnM({&ear, Note("M")}), "func0");
  OnceM({&ear, Note("1")});
  // Clear removes the request handler but leaves frame actions. The two frames then give "M1" and
  // "M", as the one-shot runs once.
  Clear();
  EXPECT_EQ(EmitB<int>("twice", 4), std::nullopt);
  EmitToMain();
  EmitToMain();
  OffM("func0");
  EXPECT_EQ(ear.heard, "M1M");
  EXPECT_FALSE(IsHaveM());
}

using CounterTest = DispatcherTest;

TEST_F(CounterTest, TheLastEffectCompletesTheLatestAutomaticLatch) {
  EXPECT_EQ(CounterMgr::Create({&ear, Note("first")}), "1");
  EXPECT_EQ(CounterMgr::Create({&ear, Note("second")}), "2");
  // Without a key, Add and Del work on the newest automatic latch, "2". Its count goes 1, 2, 1, 0,
  // and reaching 0 runs the action and removes the latch.
  CounterMgr::Add();
  CounterMgr::Add();
  EXPECT_FALSE(CounterMgr::Finish());
  CounterMgr::Del();
  EXPECT_EQ(ear.heard, "");
  CounterMgr::Del();
  EXPECT_FALSE(CounterMgr::Finish("2"));
  EXPECT_EQ(ear.heard, "second");
}

TEST_F(CounterTest, ALastingLatchCompletesAgainButNotFromBelowZero) {
  CounterMgr::Create({&ear, Note("x")}, "k", false);
  EXPECT_TRUE(CounterMgr::Finish("k"));
  EXPECT_TRUE(CounterMgr::Finish("k"));
  // The count falls to -1, which blocks Finish. Going back up to 0 does not complete the latch, so
  // the text stays "xx".
  CounterMgr::Del("k");
  EXPECT_FALSE(CounterMgr::Finish("k"));
  CounterMgr::Add("k");
  EXPECT_EQ(ear.heard, "xx");
}

TEST_F(CounterTest, ALatchThatItsActionRemakesSurvivesDelButNotFinish) {
  // The action puts a new latch under the key that is just completing. After Del the new one is
  // still there to finish; after Finish it is gone as well.
  const Callback<> remake{&ear, [] { CounterMgr::Create({}, "k"); }};
  CounterMgr::Create(remake, "k");
  CounterMgr::Add("k");
  CounterMgr::Del("k");
  EXPECT_TRUE(CounterMgr::Finish("k"));

  CounterMgr::Create(remake, "k");
  EXPECT_TRUE(CounterMgr::Finish("k"));
  EXPECT_FALSE(CounterMgr::Finish("k"));
}

}  // namespace
}  // namespace twinpath
