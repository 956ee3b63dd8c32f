/*
 * Drives the link board through a running game. A test lays out rows in which equal letters pair
 * up, # is a stone and a dot is an empty cell, and switches on level rules such as bombs, refills
 * or hammers by the JSON beside them. It then taps or links cells, given as column and row, and
 * compares View(), Drawn() and the board's own fields with what the rules lead to. Order matters:
 * the first tap starts the clocks, and AwaitBoard() or a wait lets a move finish before the next
 * look.
 */
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "support/BoardTest.h"

namespace twinpath {
namespace {

using namespace GameScene;
using testing::ElementsAre;

class LinkBoardTest : public BoardTest {
 protected:
  // The mark is a pointer to one of Place's bool members and serves as the projection, so one
  // helper counts bombs, covers and hammers alike.
  int Count(bool BoardView::Place::*mark) { return std::ranges::count(View().cells, true, mark); }

  // Counts the nodes still shown, which lags behind TileCount() while removed tiles are on their
  // way out. Once the board is at rest, a surplus here is a ghost.
  int TilesInView() {
    return std::ranges::count_if(View().cells,
                                 [](const auto& place) { return !place.stone && place.node->IsActive(); });
  }

  void GiveHammer(Cell cell) { Board().Slot(cell).SetGamePropType(GamePropType::Eliminate); }

  /// The level's last bomb has come, and it waits with the level's clock of 200 seconds.
  void ExpectNextBombHeld() {
    ASSERT_EQ(Board().nBoomCount, 0);
    // Has to hold before the fuse is read through this pointer below; a failed ASSERT returns from
    // the helper at once.
    ASSERT_TRUE(Board().pCurBoomSlot);
    EXPECT_EQ(View().time, 200);
    EXPECT_EQ(Board().pCurBoomSlot->nResidueBoomTime(), 100);
  }
};

TEST_F(LinkBoardTest, LinksScoreTheirPathAndFailedOnesChangeNothing) {
  Play({"abca", "dcbd", "eeff"});
  game().Wait(3);
  EXPECT_EQ(View().time, 200) << "the clock waits for the first tap";

  // The b at {2, 1} has other tiles on all four sides, so no path reaches it and the link fails.
  Link({1, 0}, {2, 1});
  EXPECT_EQ(View().TileCount(), 12);
  EXPECT_TRUE(Board().ltSlotSelect.empty());

  Tap({0, 2});
  Tap({0, 0});
  Tap({0, 0});
  // After an e and then an a twice, the a alone is selected, so a tap on the other a completes the
  // pair.
  EXPECT_THAT(Board().ltSlotSelect, ElementsAre(&Board().Slot(0, 0)));
  Tap({3, 0});
  EXPECT_EQ(View().score, 6) << "two tiles and four cells of the ring";
  EXPECT_TRUE(Board().pJudgeCtrl->IsHaveLineHint());
  Link({0, 2}, {1, 2});
  game().Wait(1.5f);

  EXPECT_THAT(Drawn(), ElementsAre(".bc.", "dcbd", "..ff"));
  EXPECT_EQ(TilesInView(), 8);
  // The two e tiles are neighbours with no path cells between them, so they add just 2 to the 6.
  EXPECT_EQ(View().score, 8);
  // Waits end on a half second to stay clear of a tick: 200 less 1.5 is 198.5, which reads as 198.
  EXPECT_EQ(View().time, 198);
  EXPECT_FALSE(Board().pJudgeCtrl->IsHaveLineHint());
}

TEST_F(LinkBoardTest, CoversLiftWhileSelectedAndForAMomentAfterAFailedLink) {
  Play({"ab#cc", "ba###"}, R"({"blindfold": 6})");
  const auto isCoverShown = [this](Cell cell) {
    return View().At(cell).node->Child("Body/Cover").IsActive();
  };
  // The rows hold six tiles and four stones, so every tile is covered.
  EXPECT_EQ(Count(&BoardView::Place::covered), 6);

  Tap({3, 0});
  EXPECT_FALSE(isCoverShown({3, 0}));
  // The way round from one a to the other needs three turns, so the link fails. Tapping the first
  // a also takes the selection from the c, whose cover comes down again.
  Link({0, 0}, {1, 1});
  EXPECT_TRUE(isCoverShown({3, 0}));
  EXPECT_FALSE(isCoverShown({0, 0}) || isCoverShown({1, 1}));
  game().Wait(0.35f);
  EXPECT_TRUE(isCoverShown({0, 0}) && isCoverShown({1, 1}));
}

TEST_F(LinkBoardTest, TilesSlideOnceEnoughPairsAreGoneAndWhileEnoughAreLeft) {
  Play({"aabb", "ccdd", "#eef", "gghf", "iih."}, R"({"down": true, "movenum": 2})");
  Link({0, 4}, {1, 4});
  AwaitBoard(game());
  // One pair is fewer than the movenum of 2, so the gap of the i pair stays open.
  EXPECT_THAT(Drawn(), ElementsAre("aabb", "ccdd", "#eef", "gghf", "..h."));

  Link({0, 1}, {1, 1});
  AwaitBoard(game());
  // The second pair sets off the slide. In the first column the stone stays: the a above it drops
  // one row onto it, and the g below it drops to the floor. In the last column four tiles move
  // down by one.
  const Rows slid{"..b.", "a.db", "#aed", ".ehf", "gghf"};
  EXPECT_EQ(Drawn(), slid);
  EXPECT_LT(View().At({0, 4}).point.x, View().At({1, 4}).point.x);
  // The tile at {0, 4} has slid and the one at {2, 4} has not, yet both must stand on the same
  // line.
  EXPECT_EQ(View().At({0, 4}).point.y, View().At({2, 4}).point.y);

  Link({0, 4}, {1, 4});
  AwaitBoard(game());
  // The e at {1, 3} stays above the new gap, so this third pair brings no slide.
  EXPECT_THAT(Drawn(), ElementsAre("..b.", "a.db", "#aed", ".ehf", "..hf"));
}

TEST_F(LinkBoardTest, ARefillIntoTheCellsOfABombsPairLeavesNoGhostAndTheNextBombComes) {
  Play({"aabb", "ccdd"}, R"({"recover": [1, 3, 1], "boom": 2})");
  PutBomb({0, 0}, 50);
  // The board is full apart from this pair, so the refill has to go into the very cells that the
  // bomb's pair is leaving.
  Link({0, 0}, {1, 0});
  AwaitBoard(game());
  game().Wait(1);
  EXPECT_EQ(View().TileCount(), 8);
  // Tiles counted by the rules and tiles shown must agree; a refilled cell left hidden, or an old
  // tile left behind, would part the two numbers.
  EXPECT_EQ(TilesInView(), 8);
  EXPECT_EQ(Count(&BoardView::Place::bomb), 1);

  ASSERT_TRUE(LinkBot(game()).LinkPairs(1));
  AwaitBoard(game());
  EXPECT_EQ(View().TileCount(), 6) << "there was one refill only";
}

TEST_F(LinkBoardTest, HammersChainAndTheBoardMovesOnOnce) {
  Play({"aabb", "ccdd", "eeff"}, R"({"props": [0, 1, 12]})");
  EXPECT_EQ(Count(&BoardView::Place::hammer), 12);
  Link({0, 0}, {1, 0});
  // Each of the two linked tiles throws a hammer, and each hammer takes a pair: 12 - 2 - 2 x 2 =
  // 6.
  EXPECT_EQ(View().TileCount(), 6);
  EXPECT_EQ(TilesInView(), 12) << "the hammers are still in the air";
  ASSERT_TRUE(game().WaitUntil([this] { return View().status != GameStatus::Waiting; }));
  EXPECT_EQ(View().status, GameStatus::Win);
  // The count falls by the linked pair alone, from 12 to 10, so the struck pairs did not move the
  // board on again.
  EXPECT_EQ(Board().pJudgeCtrl->nResidueNum, 10);
}

TEST_F(LinkBoardTest, AHammerWithNothingToStrikeCountsThePairOnce) {
  Play({"aa"}, R"({"props": [0, 1, 2], "recover": [2, 1, 1]})");
  Link({0, 0}, {1, 0});
  EXPECT_EQ(View().status, GameStatus::Win);
  // The hammers find no tile left, and must not add to the 1 that the link itself counted.
  EXPECT_EQ(Global::pLevel().pCurLv->nRecoverRemove, 1);
}

TEST_F(LinkBoardTest, AStuckBoardIsShuffledEvenWhenStonesPartItsLastPair) {
  Play({"###bb", "#a#..", "###.a"});
  // The a that stays at {1, 1} has stones on all four sides. Exchanging pictures between the two
  // tiles left could not help, so the shuffle has to use another cell.
  Link({3, 0}, {4, 0});
  AwaitBoard(game());
  ASSERT_TRUE(FindHint(View().ToGrid()));
  ASSERT_TRUE(LinkBot(game()).LinkPairs(1));
  EXPECT_EQ(View().status, GameStatus::Win);
}

TEST_F(LinkBoardTest, ALayoutDealtWithoutAPairIsShuffledAndTheClocksWaitForTheFirstTap) {
  Play({"ab", "ba"}, R"({"boom": 1})");
  AwaitBoard(game());
  ASSERT_TRUE(FindHint(View().ToGrid()));
  game().Wait(3);
  EXPECT_EQ(View().time, 200);
  EXPECT_EQ(Board().pCurBoomSlot->nResidueBoomTime(), 100);

  // The shuffle decides which letter stands where, so the tap goes to the first cell of the view
  // instead of a known tile.
  game().Tap(View().cells.front().point);
  game().Wait(2.5f);
  EXPECT_EQ(View().time, 197);
  EXPECT_LT(Board().pCurBoomSlot->nResidueBoomTime(), 100);
}

TEST_F(LinkBoardTest, ABombThatTheMagicStickBringsBeforeTheFirstTapWaitsForItWithTheClock) {
  game().Set("Prop_MagicStick", 1);
  Play({"abbc", "abbc"}, R"({"boom": 2})");
  PutBomb({0, 0}, SlotItem::kWholeFuse);
  game().Tap("MagicStickBtn");
  game().Wait(2);
  AwaitBoard(game());
  ExpectNextBombHeld();

  Tap({1, 0});
  game().Wait(2.5f);
  EXPECT_EQ(View().time, 197);
  // Clock and fuse have both lost 3, from 200 and from 100, so one tap released them together.
  EXPECT_EQ(Board().pCurBoomSlot->nResidueBoomTime(), 97);
}

TEST_F(LinkBoardTest, ABombThatHammersBringBeforeTheFirstTapWaitsForItWithTheClock) {
  Play({"aabb", "ccdd"}, R"({"boom": 2})");
  PutBomb({0, 0}, SlotItem::kWholeFuse);
  // Each throw strikes a pair drawn at random, until it is the bomb's.
  for (int throws = 0; throws < 3 && Board().nBoomCount > 0; ++throws) {
    Board().GamePropEliminate(Board().Slot({0, 0}));
    game().Wait(1.5f);
  }
  // The bomb sat on the a pair, so these two cells must be the empty ones.
  EXPECT_EQ(Drawn()[0].substr(0, 2), "..");
  ExpectNextBombHeld();
}

TEST_F(LinkBoardTest, AShuffleDuringARemovalLeavesNoGhostAndABombThatHasGoneNeverExplodes) {
  Play({"aabb", "ccdd"}, R"({"boom": 3})");
  Tap({0, 0});
  PutBomb({0, 0}, 1);
  game().Wait(0.8f);
  // The pair goes at 0.8 seconds of a one-second fuse, and the next 0.6 seconds pass the moment at
  // which the bomb would have gone off.
  Tap({1, 0});
  EXPECT_FALSE(game().FindControl("MagicStickBtn"));
  game().Wait(0.6f);
  EXPECT_TRUE(game().FindControl("MagicStickBtn"));
  EXPECT_EQ(View().status, GameStatus::Playing);
  EXPECT_EQ(Count(&BoardView::Place::bomb), 1);

  PutBomb({2, 0}, 50);
  Link({2, 0}, {3, 0});
  // Called with no wait after the link, so the shuffle falls into the removal. Eight tiles less
  // two pairs must leave 4 in view.
  Board().pJudgeCtrl->RefreshSlot();
  AwaitBoard(game());
  EXPECT_EQ(TilesInView(), 4);
  EXPECT_EQ(Count(&BoardView::Place::bomb), 1);
  EXPECT_EQ(Board().nBoomCount, 0);
}

TEST_F(LinkBoardTest, TheMagicStickTakesTheBombsPairWithoutAPathAndNewPicturesKeepThePairs) {
  Play({"abcc", "badd"}, R"({"boom": 1})");
  Tap({2, 1});  // starts the clocks
  PutBomb({0, 0}, 1);
  game().Wait(0.8f);
  Board().UsePropMagicStick();
  game().Wait(1.5f);
  EXPECT_THAT(Drawn(), ElementsAre(".bcc", "b.dd"));
  // The a tiles have no path between them, so the score is 2 for the tiles and nothing for path
  // cells.
  EXPECT_EQ(View().score, 2);
  EXPECT_EQ(View().status, GameStatus::Playing) << "the fuse ran out after the stick was used";
  EXPECT_TRUE(OpenDialogs().empty());

  // Compared again after the change of theme: cells that matched before must still match under
  // their new pictures.
  const KindIndex before = IndexKinds(View().ToGrid());
  Board().ReplaceTheme();
  EXPECT_NE(Global::pLevel().pCurLv->AtlasId(), 1);
  EXPECT_EQ(IndexKinds(View().ToGrid()), before);
}

TEST_F(LinkBoardTest, TheHintShowsRightAfterAFixedDeal) {
  Play({"abb", "cca"});
  Board().SetLinkHint();
  EXPECT_TRUE(Board().pJudgeCtrl->IsHaveLineHint());
  // The c pair could be linked as well; the hint takes the b pair in the first row.
  EXPECT_THAT(Board().ltSlotHint, ElementsAre(&Board().Slot(1, 0), &Board().Slot(2, 0)));
}

TEST_F(LinkBoardTest, TheSelectedTileAndTheHintedPairDifferInOutlineAndInMovement) {
  Play({"abb", "cca"});
  Board().SetLinkHint();
  Tap({0, 1});
  // What a cell shows beside its plate and its picture, by sprite.
  const auto outlines = [](SlotItem& cell) {
    // Keyed by sprite path, so images that share a sprite count once. The nodes are kept because
    // their places are followed below.
    std::map<std::string, Ref<Node>> shown;
    std::function<void(Node&)> visit = [&](Node& node) {
      // Turning back here skips the children too, which an inactive node hides.
      if (!node.IsActive()) return;
      const Image* image = node.Find<Image>();
      if (image && image->GetSprite() && image != cell.image.Get() && image != cell.imageBg.Get())
        shown.emplace(image->GetSprite()->path, node);
      for (Node& child : node.Children()) visit(child);
    };
    visit(cell.GetNode());
    return shown;
  };
  const auto selected = outlines(Board().Slot(0, 1));
  const auto hinted = outlines(Board().Slot(1, 0));
  // With exactly one sprite on each side, begin() below is sure to be the outline.
  ASSERT_EQ(selected.size(), 1u);
  ASSERT_EQ(hinted.size(), 1u);
  EXPECT_NE(selected.begin()->first, hinted.begin()->first) << "one outline for both";

  // Ten looks over one second go into these sets, which drop repeats. The rectangles are compared
  // exactly, so even a slight movement adds a second entry.
  std::set<std::tuple<float, float, float, float>> selectedPlaces, hintedPlaces;
  for (int look = 0; look < 10; ++look) {
    for (auto [outline, places] : {std::pair{selected.begin()->second, &selectedPlaces},
                                   std::pair{hinted.begin()->second, &hintedPlaces}}) {
      const Rect rect = outline->WorldRect();
      places->emplace(rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }
    game().Wait(0.1f);
  }
  EXPECT_EQ(selectedPlaces.size(), 1u) << "the selected tile holds still";
  EXPECT_GT(hintedPlaces.size(), 1u) << "the hinted pair moves";
}

TEST_F(LinkBoardTest, ThePracticeLevelsExplainAFailedLinkAndHintUnasked) {
  Play({"ab.cc", "ba...", "....."}, "{}", 2);
  game().Tap("SkipBtn");
  Link({0, 0}, {1, 1});
  game().Wait(0.5f);
  // The way round has three turns, one more than allowed, and the numbers 1 to 3 must be on screen
  // with the rule. Other texts may be there too.
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"A line may turn only twice!", "1", "2", "3"}));
  game().Wait(2);
  EXPECT_FALSE(game().FindNode("FailMark"));
  EXPECT_FALSE(Board().pJudgeCtrl->IsHaveLineHint());
  game().Wait(0.6f);
  // The hint was still absent 2.5 seconds after the failed link and is there at 3.1, though
  // nothing asked for it.
  EXPECT_TRUE(Board().pJudgeCtrl->IsHaveLineHint());
}

// The explanation is a toast: play goes on under it, and so does the clock.
TEST_F(LinkBoardTest, TheClockRunsOnWhileAFailedLinkIsExplained) {
  Play({"ab.cc", "ba..."}, R"({"time": 30})", 2);
  game().Tap("SkipBtn");
  Link({0, 0}, {1, 1});
  game().Wait(1.5f);
  EXPECT_TRUE(IsTextVisible("A line may turn only twice!"));
  EXPECT_EQ(View().time, 28);
}

TEST_F(LinkBoardTest, ACountdownLevelsClockRestartsAfterEachPairButNotBehindAPause) {
  Play({"aabb", "ccdd"}, R"({"time": 10, "countdown": true})");
  Tap({0, 0});
  game().Wait(6.5f);
  EXPECT_EQ(View().time, 3);
  Tap({1, 0});
  game().Wait(0.5f);
  EXPECT_EQ(View().time, 9);

  Board().pJudgeCtrl->RefreshSlot();
  // The shuffle puts the clock back to 10, and the pause right behind it must hold it there. Had
  // it run, five seconds would have left about 5.
  DispatcherMgr::Emit(Events::kPauseGame, true);
  game().Wait(5);
  EXPECT_EQ(View().time, 10);
}

TEST_F(LinkBoardTest, LayersFollowOneAnotherAndTheSecondsLeftBecomeScore) {
  Play({"aa"}, R"({"multilayer": [1], "time": 50, "score": 30})");
  Link({0, 0}, {1, 0});
  AwaitBoard(game());
  EXPECT_EQ(Global::pLevel().nCurLayer, 1);
  game().Wait(2);
  Link({0, 0}, {1, 0});
  // Read at the winning link, before the wait in which the seconds turn into score: two pairs at 2
  // each and 47 seconds make 51.
  const int seconds = View().time;
  EXPECT_EQ(seconds, 47) << "the second layer's clock ran without a tap";
  game().Wait(3);
  EXPECT_EQ(View().score, 4 + seconds);
  EXPECT_EQ(Main().pScore->GetStarCount(), 2);
}

TEST_F(LinkBoardTest, ARestartInTheMiddleOfAMoveLeavesNothingOfIt) {
  const Rows rows{"aabb", "ccdd", "eeff", "gghh"};
  Play(rows, R"({"down": true})");
  for (const bool hammer : {false, true}) {
    if (hammer) GiveHammer({0, 3});
    Link({0, 3}, {1, 3});
    // Comes with no wait after the link, while the removal, and in the second round the hammer
    // too, is still under way.
    Main().ResetLevel();
    game().Wait(0.3f);
    EXPECT_EQ(View().status, GameStatus::Waiting);
    // Gives leftovers of the old move time to show up on the new board.
    game().Wait(2);
    EXPECT_EQ(Drawn(), rows);
    EXPECT_EQ(TilesInView(), 16);
    EXPECT_EQ(View().score, 0);
    EXPECT_EQ(Board().pJudgeCtrl->nResidueNum, 16);
  }
}

TEST_F(LinkBoardTest, TheLargestBoardKeepsItsTilesLargeAndItsRingOnScreen) {
  Play(Rows(11, "aabbccdd"));
  EXPECT_GE(View().At({0, 0}).node->Child("Body").Size().x, 76);
  const Rect screen = Main().GetNode().WorldRect();
  // Paths may run through a ring one cell outside the 8 by 11 board, whose far corners are these
  // two.
  for (const Cell corner : {Cell{-1, -1}, Cell{8, 11}}) {
    EXPECT_TRUE(screen.Contains(Board().tfCentent->ToWorld(Board().pJudgeCtrl->GetSlotPos(corner))));
  }
}

TEST_F(LinkBoardTest, ABannerLeavesTheTilesLargeAndTheBoardOnScreen) {
  // Has to be set before Play(), so that the board is laid out with the banner counted in.
  options.host.settings.Set("bannerAds", true);
  Play(Rows(11, "aabbccdd"));
  // The tile that is drawn, inside its cell's gap.
  EXPECT_GE(View().At({0, 0}).node->Child("Body").Size().x, 76);
  const Rect screen = Main().GetNode().WorldRect();
  const Rect props = game().FindNode("LayerProp/PropBar")->WorldRect();
  for (const Cell corner : {Cell{0, 0}, Cell{7, 10}}) {
    const Rect tile = View().At(corner).node->Child("Body").WorldRect();
    EXPECT_TRUE(screen.Contains(tile.min) && screen.Contains(tile.max));
    // The canvas's y grows upwards, so the tile's lower edge is held against the bar's upper edge.
    EXPECT_GT(tile.min.y, props.max.y) << "the last row runs into the props";
  }
}

TEST_F(LinkBoardTest, AFlockOfStarsDoesNotCutOffOtherSounds) {
  Play({"a......a", "bb......"});
  // The pair is joined along its row over six empty cells, a long path.
  Link({0, 0}, {7, 0});
  game().Wait(0.9f);
  AudioMgr::I().PlaySound("win");
  game().Wait(0.3f);
  const auto isHeard = [this](std::string_view key) {
    const std::vector<std::string> clips = game().GetHost().Audio().Audible();
    return std::ranges::any_of(clips, [key](const std::string& clip) { return clip.find(key) != clip.npos; });
  };
  EXPECT_TRUE(isHeard("star"));
  EXPECT_TRUE(isHeard("win"));
}

TEST_F(LinkBoardTest, TheBotClearsAGeneratedLevel) {
  StartAtLevel(game(), 5000);
  const LevelData& level = *Global::pLevel().pCurLv;
  EXPECT_EQ(View().TileCount(), level.score);
  EXPECT_EQ(View().time, level.time);
  // This level's score equals its number of tiles, so half of it is the number of pairs to link.
  ASSERT_TRUE(LinkBot(game(), 0).LinkPairs(level.score / 2));
  EXPECT_EQ(View().status, GameStatus::Win);
}

}  // namespace
}  // namespace twinpath
