/*
 * Plays a fresh install by taps up to level 30 and checks what a new player meets on the way: the
 * order of the screens, the level of each lesson, the props taught and the totals saved after a
 * restart. One callback notes the level at which each dialog opens, while DarkPauses looks at
 * every frame for a darkened screen that explains nothing.
 */
#include <algorithm>
#include <map>

#include "engine/ui/RawImage.h"
#include "framework/storage/StorageMgr.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

using FirstLevels = LevelTest;

/// Watches every frame for a tutorial that darkens the screen with no words, nothing lifted above its mask
/// and no dialog: a player then sees only a dark screen.
class DarkPauses {
 public:
  explicit DarkPauses(Driver& game) : game_(game) {
    game_.afterCommit = [this] { Look(); };
  }
  // The hook holds a pointer to this object, so it has to be cleared before the object goes.
  ~DarkPauses() { game_.afterCommit = nullptr; }

  /// The longest such stretch, in seconds.
  float Longest() const { return static_cast<float>(longest_) * Driver::kFrameSeconds; }

 private:
  void Look() {
    Node* mask = game_.FindNode("Tutorials/Mask");
    const bool dark = mask && mask->Get<RawImage>().GetColor().a > kDark;
    const bool saysSomething =
        dark && (game_.FindNode("Tutorials/Hint") || game_.FindNode("Tutorials/Content")->ChildCount() > 0 ||
                 !OpenDialogs().empty());
    // One frame that is not dark, or that has something to show, starts the count again, so
    // separate short pauses do not add up.
    frames_ = dark && !saysSomething ? frames_ + 1 : 0;
    longest_ = std::max(longest_, frames_);
  }

  /// Half the dim of the mask.
  static constexpr float kDark = 0.33f;
  Driver& game_;
  int frames_ = 0;
  int longest_ = 0;
};

TEST_F(FirstLevels, AFreshInstallIsPlayedThroughLevelThirtyByTaps) {
  game().Tap("Agree");
  game().Tap("StartBtn");
  AwaitScreen(game(), "MainScene");

  std::map<std::string, std::vector<int>> levelsOf;
  const DarkPauses darkPauses(game());
  Playthrough player(game());
  // nCurLv counts from 0, so one is added to match the level numbers below.
  player.onDialog = [&](const std::string& name) { levelsOf[name].push_back(Global::pLevel().nCurLv() + 1); };
  std::vector<std::string> screens;
  player.Until([&screens] {
    if (screens.empty() || screens.back() != CurrentScreen()) screens.push_back(CurrentScreen());
    return IsBoardReady() && Global::pLevel().IsNormalLevel(30);
  });
  EXPECT_THAT(screens,
              testing::ElementsAre("MainScene", "GameScene", "MainScene", "StarMapScene", "GameScene"));

  const std::pair<const char*, int> kShownOnce[] = {
      {"HolesLesson", 5},      {"StonesLesson", 7},       {"SlidingLesson", 9},   {"CoversLesson", 12},
      {"BombsLesson", 14},     {"LayersLesson", 18},      {"HammersLesson", 22},  {"RefillsLesson", 24},
      {"CountdownLesson", 27}, {"UnlockPartyDialog", 16}, {"ChallengeDialog", 26}};
  // The whole list is compared, so a dialog shown twice fails, as does one at another level. A
  // dialog that was never shown has an empty list and fails too.
  for (const auto& [dialog, level] : kShownOnce) EXPECT_EQ(levelsOf[dialog], std::vector{level}) << dialog;
  EXPECT_FALSE(levelsOf["CurrencyRewardDialog"].empty());
  EXPECT_TRUE(StorageMgr::GetBool("StarMapTeacher"));
  EXPECT_LT(darkPauses.Longest(), 0.25f) << "a lesson left the screen dark with nothing to read";

  std::vector<std::string> propsTaught;
  for (const Json& use : AnalyticsEvents("Item_Use")) propsTaught.push_back(use["ItemType"].AsString());
  EXPECT_THAT(propsTaught, testing::ElementsAre("Hint", "Refresh", "Atlas", "MagicStick"));

  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(Storage::MaxLevel(), 30);
  EXPECT_EQ(DB::AchUser().D().winNum, 29);  // the first level has no win dialog
  EXPECT_EQ(DB::AchUser().D().loseNum, 0);
  EXPECT_TRUE(DB::AmuPark().D().unlock && DB::Challenge().D().unlock);

  player.UntilLevel(30);
  EXPECT_FALSE(levelsOf["SiginRewardDialog"].empty());
}

}  // namespace
}  // namespace twinpath
