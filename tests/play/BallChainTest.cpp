/*
 * Plays the ball chain game with a bot at a person's pace and on staged chains. Start opens the
 * game and makes the bot, so it comes first. Arrange then runs the chain out and gives its balls
 * kinds by letter, Tap hits balls by their places at that time, and Await stops at a chosen step
 * of a removal. Letters and ExpectClosedChain read the live chain back, to show which lettered
 * balls are left and whether they still lie evenly on the track.
 */
#include "drive/BallChainBot.h"
#include "drive/Park.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "minigames/park/AmusementParkMgr.h"
#include "minigames/zuma/DataMgr.h"
#include "playerdata/records/DB.h"
#include "support/GameTest.h"

namespace twinpath::GameZuma {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kResult[] = "ParkGameRewardDialog";
constexpr float kPersonsSecondsPerPair = 2;

class BallChain : public GameTest {
 protected:
  void Start() {
    // The bot exists from the first call on, so a second call in the same test skips the way to
    // the park and expects to be there already.
    if (!bot) StartAtPark(game());
    EnterMiniGame(game(), AmusementParkType::Zuma);
    bot.emplace(game(), kPersonsSecondsPerPair);
  }

  /// Lets the chain run out quickly, and gives its front balls one kind for each letter. All others differ.
  void Arrange(std::string_view letters, int length = 22) {
    Data().fSpeed = 500;
    game().WaitUntil([&] { return std::ssize(Chain()) >= length; });
    Data().fSpeed = 120;
    // Balls beyond the letters get the negative of their index, which matches no letter and no
    // other ball.
    for (size_t i = 0; i < Chain().size(); ++i) Chain()[i]->nKind = i < letters.size() ? letters[i] : -i;
    // Keeps the balls themselves, so a place still means the same ball after others have gone or
    // shifted.
    balls_ = Chain();
  }

  /// By their places at `Arrange`.
  void Tap(std::initializer_list<int> places) {
    for (const int place : places) bot->Tap(balls_[place]);
  }

  void Await(GameStatus status) {
    ASSERT_TRUE(game().WaitUntil([=] { return Data().pMain->kGameStatus == status; }));
  }

  static std::string Letters() {
    std::string letters;
    for (const Ref<SlotItem>& ball : Chain()) {
      // Stops at the first ball without a letter, so the result covers only the front of the
      // chain.
      if (ball->nKind < 'a' || ball->nKind > 'z') break;
      letters += static_cast<char>(ball->nKind);
    }
    return letters;
  }

  /// Every ball is on the piece of track that it believes, one ball's width ahead of the next.
  static void ExpectClosedChain() {
    const Track& track = Data().track;
    std::optional<float> ahead;
    for (const Ref<SlotItem>& ball : Chain()) {
      EXPECT_EQ(ball->kStatus, SlotStatus::Move);
      const Vec2 at = ball->GetNode().LocalPosition();
      // A ball's index names the end of its piece of track, so it must be at least 1.
      const Vec2 from = track[ball->nLocIndex - 1], to = track[ball->nLocIndex];
      // The detour over the ball equals the straight way only when the ball lies between both
      // ends. Two units are allowed for rounding.
      EXPECT_NEAR(glm::distance(from, at) + glm::distance(at, to), glm::distance(from, to), 2);
      float way = glm::distance(from, at);
      // Adds the whole pieces before the ball's own to get its distance from the start of the
      // track.
      for (int i = 1; i < ball->nLocIndex; ++i) way += glm::distance(track[i - 1], track[i]);
      // The first ball has none ahead and passes with exactly 90. After that, a ball at 410 behind
      // one at 500 is 90 away, and anything from 65 to 115 is accepted.
      EXPECT_NEAR(ahead.value_or(way + 90) - way, 90, 25);
      ahead = way;
    }
  }

  static DataMgr& Data() { return DataMgr::I(); }
  static std::vector<Ref<SlotItem>>& Chain() { return Data().pSlotCtrl->ltSlot; }
  static int Score() { return Data().pSlotCtrl->pScore->nScore; }
  static int Tickets() { return Global::pParkMgr().GetTicketsCount(AmusementParkType::Zuma); }

  std::optional<BallChainBot> bot;

 private:
  std::vector<Ref<SlotItem>> balls_;
};

TEST_F(BallChain, AFirstGameLastsAMinuteOrTwoAndPaysItsScoreForOneTicket) {
  Start();
  const int gold = Global::pProp().money();
  const double seconds = bot->PlayToEnd();
  EXPECT_TRUE(seconds > 60 && seconds < 130) << seconds;
  // Kept here, as the saved gold and records are compared with it after the restart.
  const int score = Score();
  EXPECT_GT(score, 60);
  game().Tap("Collect");
  AwaitScreen(game(), "AmusementParkScene");

  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(Global::pProp().money(), gold + score);
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(DB::AchPark().D().maxZumaScore, score);
  EXPECT_EQ(DB::AchPark().D().sumZuma, 1);
}

TEST_F(BallChain, GapsCloseAndEqualBallsThatMeetGoAsCombos) {
  Start();
  Arrange("xabccbay");
  Data().cfg->nKindEliminate = 2;
  const int kinds = Data().nKindAddCount;
  // The same ball twice, or two different kinds, removes nothing. Only the last two taps, 4 and 3,
  // are a pair. With both c gone the b's meet, then the a's: six balls, six points.
  Tap({3, 3, 0, 4, 3});
  EXPECT_TRUE(game().WaitUntil([] { return IsTextVisible(" x 1"); }, 2));
  EXPECT_TRUE(game().WaitUntil([] { return IsTextVisible(" x 2"); }, 2));
  Await(GameStatus::Playing);
  EXPECT_EQ(Letters(), "xy");
  EXPECT_EQ(Score(), 6);
  EXPECT_EQ(Data().nKindAddCount, kinds) << "only tapped pairs make the game harder";
  ExpectClosedChain();
}

TEST_F(BallChain, PairsTappedWhileOthersPopLeaveTheChainClosedAndInOrder) {
  Start();
  Arrange("xaybzcawbqcr");
  Tap({1, 6});
  game().Wait(0.2f);
  // Places 1 and 6 are already going and must be ignored, while 8 and 3 are a new pair. No equal
  // balls meet in what remains, so the score is three pairs without a combo.
  Tap({1, 6, 8, 3});
  game().Wait(0.2f);
  Tap({5, 10});
  game().Wait(1);
  EXPECT_EQ(Letters(), "xyzwqr");
  EXPECT_EQ(Score(), 6);
  ExpectClosedChain();
}

TEST_F(BallChain, AFlurryOfPairsAndCombosLeavesTheChainClosed) {
  Start();
  // Twenty times faster than the usual bot, so that removals and combos overlap.
  BallChainBot quick(game(), 0.1f);
  for (int flurry = 0; flurry < 6; ++flurry) {
    game().WaitUntil([] { return Chain().size() >= 30; }, 40);
    for (int pair = 0; pair < 6; ++pair) ASSERT_TRUE(quick.Move());
    game().Wait(0.5f);
    Await(GameStatus::Playing);
    ExpectClosedChain();
  }
}

TEST_F(BallChain, AComboThatTakesTheChosenBallEndsTheChoice) {
  Start();
  Arrange("xabbaya");
  // The b's are removed while the a at place 1 is chosen, and the combo takes that a together with
  // the one at 4. The later tap on the last a must begin a new choice instead of completing the
  // old one.
  Tap({2, 3, 1});
  game().Wait(1.5f);
  Tap({6});
  EXPECT_EQ(Letters(), "xya");
  EXPECT_EQ(Score(), 4);
}

TEST_F(BallChain, APauseAtAnyStepOfAComboChangesNothing) {
  Start();
  Arrange("xabccbay");
  Tap({3, 4});
  // Walks through the removal in the order in which its steps come, with Anchor twice because the
  // first combo leads to another closing of the gap.
  for (const GameStatus step :
       {GameStatus::Playing, GameStatus::Anchor, GameStatus::Check, GameStatus::Anchor}) {
    Await(step);
    game().Back();
    // The front ball stands still for a second behind the dialog, and the step is the same after
    // it closes.
    const Vec2 front = Chain().front()->GetNode().LocalPosition();
    game().Wait(1);
    EXPECT_EQ(Chain().front()->GetNode().LocalPosition(), front);
    game().Tap("No");
    AwaitClosed(game(), "QuitGameDialog");
    EXPECT_EQ(Data().pMain->kGameStatus, step);
  }
  game().Wait(1);
  EXPECT_EQ(Letters(), "xy");
  EXPECT_EQ(Score(), 6);
  ExpectClosedChain();
}

TEST_F(BallChain, QuittingAtAnyStepCostsNothingAndLeavesTheNextGameWhole) {
  for (const GameStatus step :
       {GameStatus::Playing, GameStatus::Anchor, GameStatus::Check, GameStatus::Playing}) {
    // Each round enters a new game, so whatever the last one left half done would show up here.
    Start();
    Arrange("xabbay", 10);
    Tap({2, 3});
    Await(step);
    game().Back();
    game().Tap("Yes");
    AwaitScreen(game(), "AmusementParkScene");
    game().Wait(0.5f);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
  }
  // The data outlive the game, so a timer still running would change the speed during the wait.
  const float speed = Data().fSpeed;
  game().Wait(7);
  EXPECT_EQ(Data().fSpeed, speed) << "its timers end with the game";
  EXPECT_EQ(Tickets(), 3);
}

TEST_F(BallChain, ReachingTheEndDuringAComboEndsTheGameOnce) {
  Start();
  Arrange("xabbay");
  // Rushes the front ball to within 50 units of the end and then stops the chain, so the combo can
  // begin before the game is lost.
  Data().fSpeed = 500;
  game().WaitUntil(
      [] { return glm::distance(Chain().front()->GetNode().LocalPosition(), Data().track.back()) < 50; });
  Data().fSpeed = 0;
  Tap({2, 3});
  Await(GameStatus::Check);
  // Drives the chain over the end in the middle of the combo. The four points already made stay,
  // and only one dialog and one ticket follow.
  Data().fSpeed = 5000;
  game().Wait(3);
  EXPECT_EQ(Data().pMain->kGameStatus, GameStatus::Lost);
  EXPECT_THAT(OpenDialogs(), ElementsAre(kResult));
  EXPECT_EQ(Score(), 4);
  EXPECT_EQ(Tickets(), 2);
}

}  // namespace
}  // namespace twinpath::GameZuma
