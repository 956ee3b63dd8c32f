/*
 * Plays the block puzzle on its board of eight by eight cells, partly through a bot and partly
 * through drags and raw pointer input. Start enters the game from the park and notes the gold, and
 * Arrange or ArrangeLastMove then sets up the board and the tray. The tests follow a game to its
 * end through the revive and settlement dialogs, and check the score, gold and tickets. The waits
 * matter, because clearing, dealing and dialogs run over time.
 */
#include "drive/Park.h"
#include "drive/WoodBlockBot.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "minigames/park/AmusementParkMgr.h"
#include "minigames/woodblock/BlockShapeSpawner.h"
#include "minigames/woodblock/GamePlay.h"
#include "minigames/woodblock/WoodBlockUI.h"
#include "playerdata/records/DB.h"
#include "support/GameTest.h"

namespace twinpath::GameWoodBlock {
namespace {

using Style = WoodBlockBot::Style;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRevive[] = "ReviveWoodBlockDialog";
constexpr char kSettlement[] = "SettlementWoodBlockDialog";

class WoodBlock : public GameTest {
 protected:
  void Start() {
    StartAtPark(game());
    EnterMiniGame(game(), AmusementParkType::WoodBlock);
    game().Wait(0.5f);
    // Noted before the first move, so GoldWon counts just what this game pays.
    goldAtStart_ = Global::pProp().money();
    bot.emplace(game());
  }

  /// Fills the cells marked '#', from the top row on, and deals three of one shape.
  void Arrange(const std::vector<std::string>& rows, int shapeID) {
    // Cells are filled here but never emptied, so the board should be empty beforehand. Rows that
    // are not given stay as they are.
    for (const Ref<Block>& cell : Play().blockGrid) {
      if (cell->rowID < std::ssize(rows) && rows[cell->rowID][cell->columnID] == '#') {
        cell->SetBlockImage(Play().highlightSpr, 0);
      }
    }
    Spawner().DestroyShapes();
    // Three entries make one full tray. The old shapes go first, so that the tray is filled from
    // this pool.
    Spawner().shapeBlockPool.assign(3, shapeID);
    Spawner().FillShapeContainer(false);
    game().Wait(0.4f);
  }

  /// A domino at the top left completes the top row; after that there is no room for what the tray holds.
  void ArrangeLastMove() {
    // Below the top row the cells alternate like a chessboard. Once that row has cleared, each two
    // by two area still has a filled cell, so a square fits nowhere.
    Arrange({"..######", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"},
            kSquare);
    // Arrange has dealt three squares, so the tray is dealt again with the domino first, where
    // FirstShape finds it.
    Spawner().DestroyShapes();
    Spawner().shapeBlockPool = {kDomino, kSquare, kSquare};
    Spawner().FillShapeContainer(false);
    game().Wait(0.4f);
  }

  static GamePlay& Play() { return GamePlay::Instance(); }
  static BlockShapeSpawner& Spawner() { return BlockShapeSpawner::Instance(); }
  // The first shape not yet laid. It is another shape after each successful drop, and at() throws
  // when the tray is empty.
  static ShapeInfo& FirstShape() { return *Spawner().GetSurplusShapes().at(0); }
  static int Score() { return WoodBlockUI::Instance().score; }
  static int Filled() { return std::ranges::count(Play().Board().filled, true); }
  static int Tickets() { return Global::pParkMgr().GetTicketsCount(AmusementParkType::WoodBlock); }
  int GoldWon() const { return Global::pProp().money() - goldAtStart_; }

  static constexpr int kDomino = 1;
  static constexpr int kSquare = 7;
  std::optional<WoodBlockBot> bot;

 private:
  int goldAtStart_ = 0;
};

TEST_F(WoodBlock, AWholeGameWithItsRevivePaysDoubleGoldForOneTicketAndKeepsItsRecord) {
  Start();
  for (int move = 0; move < 12; ++move) ASSERT_TRUE(bot->Move(Style::Careful));
  bot->PlayUntilStuck(Style::Careless);
  // A copy taken before the revive changes the board, to compare each cell with afterwards.
  const Occupancy stuck = Play().Board();
  game().Tap("Revive");
  AwaitClosed(game(), kRevive);
  for (const Ref<Block>& cell : Play().blockGrid) {
    // A revive empties the four middle rows, 2 to 5: a block in row 3 goes, one in row 6 stays.
    const bool isKept = cell->rowID < 2 || cell->rowID > 5;
    EXPECT_EQ(cell->isFilled, isKept && !stuck.IsFree({cell->rowID, cell->columnID}));
  }
  EXPECT_EQ(Score(), bot->Points());
  EXPECT_TRUE(game().FindControl("CloseBtn"));

  ASSERT_TRUE(bot->Move(Style::Careless));
  bot->PlayUntilStuck(Style::Careless);
  EXPECT_THAT(OpenDialogs(), ElementsAre(kSettlement)) << "there is one revive";
  const int score = bot->Points();
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(GoldWon(), score / 10);
  game().Tap("Double");
  AwaitScreen(game(), "AmusementParkScene");
  EXPECT_THAT(OpenDialogs(), IsEmpty());

  game().Restart();
  EnterMainScreen(game());
  // The division comes before the doubling: 257 points give 25 gold and then 50, not 51.
  EXPECT_EQ(GoldWon(), score / 10 * 2);
  // One of three tickets is spent; the revive does not cost another.
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(DB::AchPark().D().maxWoodScore, score);
  EXPECT_EQ(DB::AchPark().D().sumWood, 1);
}

TEST_F(WoodBlock, ARowAndAColumnClearTogetherAndBadDropsGoBack) {
  Start();
  Arrange({"..######", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#......#"},
          kDomino);
  // At {0, 1} the domino's second cell would fall on a filled one; at {3, 7} it would stick out
  // past the last column.
  for (const Place refused : {Place{0, 1}, Place{3, 7}}) {
    bot->Drag(FirstShape(), refused);
    game().Wait(0.3f);
    EXPECT_EQ(FirstShape().GetNode().LocalPosition(), Vec2(0));
    EXPECT_EQ(Filled(), 14);
  }

  bot->Drag(FirstShape(), {0, 0});
  game().Wait(0.6f);
  // The domino makes 16 filled cells. Row 0 and column 0 share a corner, so 15 of them clear and
  // the one at the bottom right remains.
  EXPECT_EQ(Filled(), 1);
  EXPECT_EQ(Score(), 32);
  EXPECT_TRUE(IsTextVisible("+32"));
  EXPECT_EQ(Spawner().GetSurplusShapes().size(), 2u) << "the tray is refilled only when it is empty";
  EXPECT_EQ(FirstShape().GetNode().Parent()->Name(), "Left");
  game().Wait(1);
  EXPECT_FALSE(IsTextVisible("+32"));
}

TEST_F(WoodBlock, ABlockLaidOnACellThatIsStillClearingStaysInSight) {
  Start();
  Block& cell = Play().CellAt({0, 0});
  cell.ClearBlock();
  // Long enough for the clearing animation to be under way, but not over, when the cell is filled
  // again.
  game().Wait(0.2f);
  cell.SetBlockImage(Play().highlightSpr, 0);
  game().Wait(0.5f);
  EXPECT_EQ(cell.blockImage->GetSprite(), Play().highlightSpr);
  // Filling a cell has to end its old animation, or that would go on fading or shrinking the new
  // block.
  EXPECT_EQ(cell.blockImage->GetColor().a, 1);
  EXPECT_EQ(cell.blockImage->GetNode().Scale(), Vec2(1));
}

TEST_F(WoodBlock, OnlyTheFingerThatHoldsAShapeDropsItAndLosingThatFingerReturnsIt) {
  Start();
  Input& input = App().GetInput();
  const Vec2 other = Spawner().GetSurplusShapes().at(1)->GetNode().WorldPosition();
  input.PointerDown(0, FirstShape().GetNode().WorldPosition());
  // Carries the shape over the board, so that there are highlighted cells to lose if the second
  // finger's release were taken for a drop.
  input.PointerMove(0, {0, -100});
  input.PointerDown(1, other);
  input.PointerUp(1, other);
  game().Step();
  EXPECT_EQ(Play().currentShape, &FirstShape());
  EXPECT_FALSE(Play().highlightingBlocks.empty());
  // Cancelling is not a release: nothing is laid although the shape hovers over free cells, and
  // the next move must work as usual.
  input.CancelPointers();
  EXPECT_EQ(Filled(), 0);
  EXPECT_TRUE(bot->Move(Style::Careful));
}

TEST_F(WoodBlock, WithoutAVideoTheCountdownWaitsForTheTipAndThenSettles) {
  // Set before Start so that the game begins without videos; Revive then answers with a tip.
  Setting("rewardedAds", false);
  Start();
  ArrangeLastMove();
  bot->PlayUntilStuck(Style::Careful);
  EXPECT_FALSE(FirstShape().isHasFocus);
  game().Tap("Revive");
  // The countdown stands still under the tip, and Back closes neither dialog. Once the tip is
  // confirmed, the countdown runs out by itself and brings the settlement.
  game().Wait(7);
  game().Back();
  EXPECT_THAT(OpenDialogs(), ElementsAre(kRevive, "TipDialog"));
  game().Tap("Yes");
  AwaitDialog(game(), kSettlement);
  game().Tap("Collect");
  AwaitScreen(game(), "AmusementParkScene");
  // At one gold for ten points, the last move was worth 10 to 19 points.
  EXPECT_EQ(GoldWon(), 1);
  EXPECT_EQ(Tickets(), 2);
}

TEST_F(WoodBlock, TheEndWaitsForTheQuitDialog) {
  Start();
  ArrangeLastMove();
  bot->Drag(FirstShape(), {0, 0});
  // Back is pressed while the line is still clearing, before the game has found that no move is
  // left. The revive dialog must then wait until the player stays.
  game().Back();
  game().Wait(2);
  EXPECT_THAT(OpenDialogs(), ElementsAre("QuitGameDialog"));
  game().Tap("No");
  AwaitDialog(game(), kRevive);
}

TEST_F(WoodBlock, QuittingAsTheLastLineClearsCostsNothing) {
  Start();
  ArrangeLastMove();
  bot->Drag(FirstShape(), {0, 0});
  game().Back();
  game().Tap("Yes");
  AwaitScreen(game(), "AmusementParkScene");
  // Leaves time for an end of game still pending to show itself; it must not open a dialog over
  // the park.
  game().Wait(2);
  EXPECT_THAT(OpenDialogs(), IsEmpty());
  // All three tickets are left, so entering alone costs nothing.
  EXPECT_EQ(Tickets(), 3);
  EXPECT_EQ(GoldWon(), 0);
  EnterMiniGame(game(), AmusementParkType::WoodBlock);
  EXPECT_EQ(Filled(), 0);
  EXPECT_TRUE(bot->Move(Style::Careful));
}

TEST_F(WoodBlock, EveryShapeIsDealtTheComplexOnesOnlyOnceAllowed) {
  Start();
  // Deals 120 trays and keeps one entry for each shape seen, with the cells it covers.
  const auto deal = [this] {
    std::map<int, Places> dealt;
    for (int tray = 0; tray < 120; ++tray) {
      Spawner().DestroyShapes();
      Spawner().FillShapeContainer(false);
      for (const ShapeInfo* shape : Spawner().GetSurplusShapes()) dealt[shape->ShapeID] = shape->Offsets();
      game().Step();
    }
    return dealt;
  };
  const auto& entries = Spawner().shapeBlockList->ShapeBlocks;
  const auto early = deal();
  // Exactly one of the two must hold: a simple shape has been dealt, or a complex one has been
  // held back.
  for (const ShapeBlockSpawn& entry : entries) EXPECT_NE(early.contains(entry.BlockID), entry.isComplexShape);
  EXPECT_GE(early.size(), 25u);
  EXPECT_EQ(early.at(ShapeBlockList::kSingleBlock).size(), 1u);

  // Moves the tweens on by 300 without playing that long; after that the complex shapes are dealt
  // as well.
  Tweens::Step(300);
  EXPECT_EQ(deal().size(), entries.size());
  // Goes back to the early stage, so the complex shapes are held back again.
  Spawner().ClearShapePool(true);
  EXPECT_EQ(deal().size(), early.size());
}

}  // namespace
}  // namespace twinpath::GameWoodBlock
