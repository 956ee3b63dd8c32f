/*
 * Plays the find-the-pairs game through real taps and reads the outcome from its shared DataMgr,
 * the visible texts and the saved values. SetUp enters the game from the park, so the board exists
 * before a test touches it. Each board mixes pictures that occur twice with others that occur
 * once, and clearing its pairs leads on to the next board.
 */
#include <map>

#include "drive/FindPairsBot.h"
#include "drive/Park.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "minigames/findsame/DataMgr.h"
#include "support/GameTest.h"

namespace twinpath::GameFindSame {
namespace {

class FindPairsTest : public GameTest {
 protected:
  void SetUp() override {
    StartAtPark(game());
    EnterMiniGame(game(), AmusementParkType::FindSame);
  }

  static DataMgr& Data() { return DataMgr::I(); }
  static SlotControl& Board() { return *Data().pSlotCtrl; }

  /// The tiles whose picture is on the board that many times.
  static std::vector<Node*> TilesDealt(int times) {
    std::map<int, std::vector<Node*>> byKind;
    for (const Ref<SlotItem>& tile : Board().ltSlots) byKind[tile->nKind].push_back(&tile->GetNode());
    std::vector<Node*> tiles;
    for (const auto& [kind, alike] : byKind) {
      // Tiles of one kind are added together, so in TilesDealt(2) entries 0 and 1 form a pair, and
      // 2 and 3 the next.
      if (std::ssize(alike) == times) tiles.insert(tiles.end(), alike.begin(), alike.end());
    }
    return tiles;
  }

  /// Gives the tile that is selected afterwards.
  Node* Tap(Node* tile) {
    game().Tap(game().PointOf(*tile));
    Node* marker = game().FindNode("Select");
    // The marker hangs below the selected tile; no marker means that nothing is selected.
    return marker ? marker->Parent() : nullptr;
  }
};

TEST_F(FindPairsTest, EveryTileFoundBeforeTheTimeIsUpPaysOneGold) {
  const int gold = Global::pProp().money();
  // The bot counts pairs, while score and gold count tiles, hence the factor of 2.
  const int score = 2 * FindPairsBot::PlayToEnd(game(), 2.5f);
  AwaitDialog(game(), "ParkGameRewardDialog");
  EXPECT_GT(score, 70);
  EXPECT_EQ(Board().pTimeBar->Time(), 0);
  EXPECT_TRUE(IsTextVisible("+" + std::to_string(score)));
  game().Tap("Collect");
  AwaitScreen(game(), "AmusementParkScene");

  // After a restart the values below can only come from what was saved.
  game().Restart();
  EXPECT_EQ(game().Get("Prop_Money"), gold + score);
  EXPECT_EQ(game().Get("AmusementParkFindSame"), 2);
  EXPECT_EQ(game().Get("achievement_parks.maxFindSameScore"), score);
  EXPECT_EQ(game().Get("achievement_parks.sumFindSame"), 1);
}

TEST_F(FindPairsTest, TapsMoveTheSelectionUntilTheyMeetAPair) {
  const std::vector<Node*> singles = TilesDealt(1), pairs = TilesDealt(2);
  EXPECT_EQ(Tap(singles[0]), singles[0]);
  EXPECT_EQ(Tap(singles[0]), singles[0]);
  EXPECT_EQ(Tap(pairs[0]), pairs[0]);
  // A different picture from pairs[0], so the selection moves on and nothing is scored.
  EXPECT_EQ(Tap(pairs[2]), pairs[2]);
  EXPECT_EQ(Board().pScore->nScore, 0);

  EXPECT_EQ(Tap(pairs[3]), nullptr);
  EXPECT_EQ(Tap(singles[0]), nullptr) << "while the pair pops out";
  EXPECT_EQ(Board().pScore->nScore, 2);
  // The score is already 2, but the labels follow only once the pair has popped out: still 0
  // points and three pairs to find.
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"0", "3/3"}));
  game().Wait(1.1f);
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"2", "2/3"}));
}

TEST_F(FindPairsTest, TheLayersGrowWithinTheirBoundsAndTheLastRepeats) {
  const std::vector<CfgData>& layers = Data().pLevel.cfgs;
  EXPECT_GT(Data().pLevel.time, 0);
  EXPECT_TRUE(std::ranges::is_sorted(layers, {}, &CfgData::Count));
  for (const CfgData& layer : layers) {
    EXPECT_LE(2 * layer.ayEliminate.at(1), layer.Count());
    // Each pair saves one picture: 40 tiles with 5 pairs need 35 different ones. The fewest pairs
    // therefore need the most pictures.
    EXPECT_LE(layer.Count() - layer.ayEliminate.at(0), 90);
  }

  std::vector<int> boards(layers.size());
  // Ends because the last layer repeats: the loop stops after ten boards of it, and at() would
  // throw if the index ever ran past the layers.
  while (boards.back() < 10) {
    ++boards.at(Data().nLayerIndex);
    const CfgData& layer = Data().cfg;
    EXPECT_THAT(layer.size, testing::AllOf(testing::Ge(76), testing::Le(110)));
    EXPECT_LE(layer.size * layer.row, Board().GetNode().Size().x);
    EXPECT_LE(layer.size * layer.col, Board().GetNode().Size().y);
    // Exactly twice nEliminateMax also shows that the tiles meant as singles did not form a pair
    // by chance.
    EXPECT_EQ(TilesDealt(2).size(), 2u * Board().nEliminateMax);
    EXPECT_EQ(TilesDealt(1).size(), layer.Count() - 2u * Board().nEliminateMax);
    Board().RestartData();
  }
  // Leaves out the last layer, whose number of boards has no upper bound.
  for (size_t index = 0; index + 1 < layers.size(); ++index) {
    EXPECT_GE(boards[index], layers[index].ayShape.at(0));
    EXPECT_LE(boards[index], layers[index].ayShape.at(1));
  }
}

TEST_F(FindPairsTest, ARemovalThatOutlastsTheClockDoesNotResumeTheGame) {
  // Three pairs clear the first board, so the next one is due once the last pair has popped out.
  // The finish comes before that, and must win.
  for (int pair = 0; pair < 3; ++pair) ASSERT_TRUE(FindPairsBot::TapPair(game()));
  Data().pMain->GameFinish();
  game().Wait(1);
  EXPECT_EQ(Data().pMain->kGameStatus, GameStatus::Win);
  EXPECT_EQ(Data().nLayerIndex, 0);
  // Three pairs still pay six although the last removal was not over.
  EXPECT_TRUE(IsTextVisible("+6"));
}

}  // namespace
}  // namespace twinpath::GameFindSame
