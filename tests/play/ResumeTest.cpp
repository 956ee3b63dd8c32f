/*
 * Leaves levels half played, relaunches the game and checks that the board comes back as it was.
 * Most tests start a small hand-written board, link some pairs, relaunch and compare the state
 * before and after. The last one damages the stored records one value at a time and expects each
 * damaged record to be refused.
 */
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "support/BoardTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class ResumeTest : public BoardTest {
 protected:
  /// All that a player could notice of the level's state.
  std::string Everything() {
    // The text holds whatever a resume must bring back, so a single comparison covers it and a
    // failure shows both states. The image set is not in it and has to be compared separately.
    const BoardView board = View();
    std::string text =
        fmt::format("score {} time {} layer {} bombs {} fuse {} refills {} moves {}:", board.score,
                    board.time, Global::pLevel().nCurLayer, Board().nBoomCount,
                    Board().pCurBoomSlot ? Board().pCurBoomSlot->nResidueBoomTime() : 0,
                    Board().pLevel->nRecoverRemove, Board().pJudgeCtrl->nMoveNum);
    for (const BoardView::Place& place : board.cells) {
      text += fmt::format(" {}{}{}{}{}", place.kind, place.stone ? "#" : "", place.covered ? "?" : "",
                          place.bomb ? "!" : "", place.hammer ? "T" : "");
    }
    return text;
  }
};

TEST_F(ResumeTest, ALevelLeftOnItsFirstPlayComesBackAsItStood) {
  Play(
      {"aabbcc", "dd#.ee", "ffgghh", "iijjkk", "llmmnn"},
      R"({"boom": 9, "blindfold": 12, "props": [0, 1, 3], "down": true, "movenum": 8, "recover": [7, 2, 2]})");
  ASSERT_TRUE(LinkBot(game(), 1.3f).LinkPairs(2));
  game().Wait(4);
  Board().ReplaceTheme();
  const int imageSet = Board().pLevel->AtlasId();
  const std::string before = Everything();
  // Without a bomb and a covered tile on the board, the comparison below would pass without having
  // tested either.
  ASSERT_THAT(before, testing::AllOf(testing::HasSubstr("!"), testing::HasSubstr("?")));

  // The second launch resumes from what the first resumed game kept, so a loss that shows only
  // after a second round is found too.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    game().Wait(2);
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Board().pLevel->AtlasId(), imageSet);
  }
}

TEST_F(ResumeTest, AGeneratedLevelComesBackToo) {
  StartAtLevel(game(), 5000);
  ASSERT_TRUE(LinkBot(game()).LinkPairs(2));
  game().Wait(2);
  const std::string before = Everything();
  Relaunch();
  EXPECT_EQ(Everything(), before);
}

TEST_F(ResumeTest, ALaterLayerComesBackAndSoDoesABombThatWasAboutToCome) {
  Play({"aabb"}, R"({"multilayer": [1], "boom": 2})");
  ASSERT_TRUE(LinkBot(game()).LinkPairs(2));
  AwaitBoard(game());
  // The bomb sits on the pair that is linked next and goes with it. The relaunch comes before its
  // successor appears, and the resumed board must still produce one.
  PutBomb({0, 0}, 50);
  Link({0, 0}, {1, 0});
  Relaunch();
  EXPECT_EQ(Global::pLevel().nCurLayer, 1);
  EXPECT_THAT(Drawn(), ElementsAre("..bb"));
  EXPECT_TRUE(Board().pCurBoomSlot);
}

TEST_F(ResumeTest, ALaterLayerKeepsTheStarScoresOfItsLevel) {
  constexpr int kLayeredLevel = 24;
  StartAtLevel(game(), kLayeredLevel);
  const int oneStar = Global::pLevel().pRootLv->score;
  LinkBot bot(game(), 0);
  while (Global::pLevel().nCurLayer == 0) ASSERT_TRUE(bot.Move());
  AwaitBoard(game());
  // The layer's own score for a star has to be lower than the level's, or the check after the
  // relaunch could not tell which of the two is in use.
  ASSERT_LT(Global::pLevel().pCurLv->score, oneStar);

  Relaunch();
  // One point below the level's first star must give none. Measured against the layer's lower
  // score, the same points would already earn a star.
  Main().pScore->SetScore(oneStar - 1);
  EXPECT_EQ(Main().pScore->GetStarCount(), 0);
}

TEST_F(ResumeTest, ACountdownGoesOnWhereItStoodAndIsWholeAgainAfterTheNextPair) {
  Play({"aabb", "ccdd"}, R"({"time": 10, "countdown": true})");
  Tap({0, 0});
  // 10 seconds less 6.5 leaves 3.5, shown as 3. The pair linked after the relaunch sets the
  // countdown back to 10, and half a second later it shows 9.
  game().Wait(6.5f);
  Relaunch();
  EXPECT_EQ(View().time, 3);
  Link({0, 0}, {1, 0});
  game().Wait(0.5f);
  EXPECT_EQ(View().time, 9);
}

TEST_F(ResumeTest, ABoardLeftWithoutAPairIsShuffled) {
  Play({"abcc", "ba##"});
  // What remains is a and b crossed in a square, where neither pair can be linked. The resumed
  // board must keep the four tiles but offer a hint.
  Link({2, 0}, {3, 0});
  Relaunch();
  EXPECT_EQ(View().TileCount(), 4);
  EXPECT_TRUE(GameScene::FindHint(View().ToGrid()));
  const int left = View().time;
  game().Wait(2.2f);
  EXPECT_EQ(View().time, left) << "the clock ran before the first tap";
}

TEST_F(ResumeTest, TheBonusIsNotEarnedTwice) {
  Play({"aa"}, R"({"time": 50})");
  Link({0, 0}, {1, 0});
  // The game is stopped after the bonus has entered the score. A score above 40 proves that, and
  // the resumed level must not add it again.
  game().Wait(1.2f);
  const int score = View().score;
  ASSERT_GT(score, 40);
  game().Restart();
  EnterMainScreen(game());
  game().Tap("LvBtn");
  game().Wait(4);
  EXPECT_EQ(View().score, score);
}

TEST_F(ResumeTest, RecordsThatAreDamagedOrOfAnotherLevelAreIgnored) {
  Play({"aa#", "bb."});
  Link({0, 0}, {1, 0});
  game().Background();
  RecordLevelMgr& records = Global::pRecordMgr();
  // The flag is taken and cleared in one go, so a success cannot leak into the next check.
  const auto isResumable = [&records] {
    records.LoadStart();
    return std::exchange(records.bLoad, false);
  };
  // The undamaged record has to be accepted first, or the refusals below would prove nothing.
  ASSERT_TRUE(isResumable());

  // Each entry overwrites one value in an otherwise sound record. The board has six cells, so a
  // list of two slots is too short and an item at index 6 lies just past the last cell.
  const std::vector<std::pair<std::string, std::string>> faults = {
      {"Record_LevelData", R"({"id": 7})"},
      {"Record_LevelData", R"({"version": "0.0"})"},
      {"Record_LevelData", R"({"multilayer": [999]})"},
      {"Record_LevelData", R"({"atlasid": 999})"},
      {"Record_OtherData", R"({"atlasid": 999})"},
      {"Record_OtherData", R"({"nCurLayer": -1})"},
      {"Record_OtherData", R"({"nTime": "soon"})"},
      {"Record_SlotData", R"({"slot": [101, 101]})"},
      {"Record_SlotData", R"({"slot": [101, 102, -1, 0, 0, 0]})"},
      {"Record_SlotData", R"({"slot": [101, 0, 101, 0, 0, 0]})"},
      {"Record_SlotData", R"({"slot": [199, 199, -1, 0, 0, 0]})"},
      {"Record_SlotData", R"({"items": [{"index": 6}]})"},
      {"Record_SlotData", R"({"items": [{"index": 0, "time": 5}]})"},
  };
  for (const auto& [key, change] : faults) {
    const Json sound = game().Get(key);
    Json record = Json::Parse(sound.AsString());
    for (const auto& [name, value] : Json::Parse(change).Members()) record.Set(name, value);
    // Each record is also tried as text that does not parse and as no value at all.
    for (const Json& faulty : {record, Json("{"), Json()}) {
      game().Set(key, faulty);
      EXPECT_FALSE(isResumable()) << key << " " << faulty.Dump();
    }
    // Putting the sound record back keeps the faults apart, and the check of the other level after
    // the loop needs sound records as well.
    game().Set(key, sound);
  }

  Global::pLevel().SetnCurLv(kLevel - 1);
  Global::pLevel().SetRootLevelData();
  EXPECT_FALSE(isResumable()) << "the new level must not get the old one's board";
}

}  // namespace
}  // namespace twinpath
