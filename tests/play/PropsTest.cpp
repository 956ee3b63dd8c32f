/*
 * Uses the props on a level in play and checks their stock, their effect on the tiles and the ways
 * to get more. Tile kinds are compared before and after a prop: the same kinds in another order
 * mean a shuffle, other kinds mean new pictures. A prop with none in stock opens the purchase
 * dialog, which takes gold or a video.
 */
#include "support/LevelTest.h"

namespace twinpath {
namespace {

class Props : public LevelTest {
 protected:
  // Lists kinds in the order of the board's cells, so two lists differ as soon as tiles trade
  // places.
  std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (const auto& cell : Board().cells) kinds.push_back(cell.kind);
    return kinds;
  }

  bool Shows(const std::string& node) { return game().FindNode(node) != nullptr; }
};

TEST_F(Props, EachIsSpentAndActsOnlyWhileTheBoardIsAtRest) {
  StartAtLevel(game(), kBombLevel);
  const PropMng& props = Global::pProp();
  const std::vector<int> dealt = Kinds();

  game().Tap("RefreshBtn");
  // Tapped while the shuffle is still going on, so it must do nothing: the hints stay at 7.
  game().Tap("HintBtn");
  AwaitBoard(game());
  EXPECT_NE(Kinds(), dealt);
  EXPECT_TRUE(std::ranges::is_permutation(Kinds(), dealt));
  EXPECT_EQ(props.refresh(), 4);
  EXPECT_EQ(props.hint(), 7);

  game().Tap("AtlasBtn");
  // Unlike the shuffle, this changes the pictures themselves, so the old kinds cannot be reordered
  // into the new ones.
  EXPECT_FALSE(std::ranges::is_permutation(Kinds(), dealt));
  EXPECT_EQ(props.atlas(), 4);

  const int tiles = Board().TileCount();
  game().Tap("MagicStickBtn");
  // The lock shows as soon as the stick is used, and two tiles have gone when it is checked again.
  EXPECT_TRUE(Shows("MagicStickBtn/Lock"));
  game().Wait(2);
  EXPECT_EQ(Board().TileCount(), tiles - 2);
  EXPECT_FALSE(Shows("MagicStickBtn/Lock")) << "the second bomb has come";

  game().Restart();
  EnterMainScreen(game());
  // The spent stick was saved and does not return with a new run.
  EXPECT_EQ(Global::pProp().magicstick(), 0);
}

TEST_F(Props, APackIsBoughtWhileTheGoldLasts) {
  game().Set("Prop_Hint", 0);
  game().Set("Prop_Refresh", 0);
  StartAtLevel(game(), kPlainLevel);
  StartClocks();

  game().Tap("HintBtn");
  EXPECT_FALSE(IsClockRunning());
  Leave("BuyPropDialog", "BuyBtn");
  EXPECT_TRUE(IsClockRunning());
  EXPECT_EQ(Global::pProp().hint(), 3);
  EXPECT_EQ(Global::pProp().money(), 200);
  EXPECT_FALSE(Shows("HintBtn/Free") || Shows("HintBtn/Buy"));

  game().Tap("RefreshBtn");
  // The 200 gold left do not cover this pack: nothing is bought, and only the first purchase is
  // logged.
  Leave("BuyPropDialog", "BuyBtn");
  EXPECT_EQ(Global::pProp().refresh(), 0);
  EXPECT_EQ(Global::pProp().money(), 200);
  EXPECT_TRUE(IsOpen("TurntableDialog")) << "free gold is offered";
  EXPECT_EQ(AnalyticsEvents("Item_Buy").size(), 1u);
}

TEST_F(Props, AVideoPaysForOneUseWhileTheAllowanceLasts) {
  game().Set("Prop_Atlas", 0);
  StartAtMainScreen(game(), kPlainLevel);
  // Leaves one video. The failed one below does not use it up, so "(1/5)" still shows; the
  // successful one does, and the video button is gone the next time.
  Storage::SetWatchAdvReplaceTheme(1);
  game().Tap("LvBtn");
  AwaitBoard(game());
  const std::vector<int> dealt = Kinds();
  EXPECT_TRUE(Shows("AtlasBtn/Free"));

  game().Tap("AtlasBtn");
  ads.result = "fail";
  game().Tap("VideoBtn");
  Leave("TipDialog", "Yes");
  EXPECT_TRUE(IsTextVisible("(1/5)"));
  EXPECT_EQ(Kinds(), dealt);

  ads.result = "succ";
  Leave("BuyPropDialog", "VideoBtn");
  EXPECT_THAT(ads.calls, testing::Contains("rewardShow AdImage"));
  EXPECT_NE(Kinds(), dealt);
  // The video's use goes straight to the board, so the stock stays at 0.
  EXPECT_EQ(Global::pProp().atlas(), 0);
  EXPECT_TRUE(Shows("AtlasBtn/Buy") && !Shows("AtlasBtn/Free"));

  game().Tap("AtlasBtn");
  AwaitDialog(game(), "BuyPropDialog");
  EXPECT_FALSE(game().FindControl("VideoBtn"));
  game().Back();
  AwaitClosed(game(), "BuyPropDialog");
}

}  // namespace
}  // namespace twinpath
