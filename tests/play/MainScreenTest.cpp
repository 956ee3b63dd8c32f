/*
 * Checks which buttons and marks the main screen shows as the player advances, whether its labels
 * are legible and keep to their slabs, how the challenge countdown runs and how coins reach their
 * counter. The label tests draw a frame and then walk the node tree from the root; InkAcross()
 * turns the opaque pixels of a text or picture into a span on the canvas. The countdown tests put
 * the clock near the end of the period while the game is in the background, then bring it back and
 * step on.
 */
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "drive/BoardView.h"
#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "mainscreen/rewards/Payout.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Storage.h"
#include "support/RewardsTest.h"

namespace twinpath {
namespace {

/// From left to right on the canvas.
struct Span {
  float left, right;
};

/// Where a graphic's pixels stand at least half opaque, across the canvas; none when it shows none.
std::optional<Span> InkAcross(Graphic& graphic) {
  const Affine toWorld = graphic.GetNode().LocalToWorld();
  std::optional<Span> ink;
  for (const Quad& quad : graphic.GetMesh().quads) {
    // Text and pictures are upright rectangles, whose first and third corners are opposite.
    const Vertex& a = quad.corners[0];
    const Vertex& b = quad.corners[2];
    // Quads with no width on the canvas or in the picture have no ink to measure, and equal u
    // values would make at() divide by zero.
    if (a.position.x == b.position.x || a.uv.x == b.uv.x || !quad.picture) continue;
    const Bitmap pixels = quad.picture->Pixels();
    // Carries a u of the picture over to x between the two corners. If u from 0.2 to 0.6 is drawn
    // from x 10 to 50, a u of 0.3 lies a quarter of the way along, at 20. Mirrored quads work too.
    const auto at = [&](float u) {
      return a.position.x + (u - a.uv.x) / (b.uv.x - a.uv.x) * (b.position.x - a.position.x);
    };
    const float u0 = std::min(a.uv.x, b.uv.x), u1 = std::max(a.uv.x, b.uv.x);
    const float v0 = std::min(a.uv.y, b.uv.y), v1 = std::max(a.uv.y, b.uv.y);
    // Pixel rows count down from the top while v grows upwards, so the larger v gives the first
    // row. With 100 rows, v from 0.25 to 0.5 covers rows 50 to 75. Rounding outwards takes in
    // partly covered rows, and the clamp keeps At() inside the bitmap.
    const int top = std::clamp(static_cast<int>((1 - v1) * pixels.height), 0, pixels.height);
    const int bottom = std::clamp(static_cast<int>(std::ceil((1 - v0) * pixels.height)), 0, pixels.height);
    const int first = std::clamp(static_cast<int>(u0 * pixels.width), 0, pixels.width);
    const int last = std::clamp(static_cast<int>(std::ceil(u1 * pixels.width)), 0, pixels.width);
    for (int x = first; x < last; ++x) {
      bool opaque = false;
      // One pixel of alpha 128 or more is enough for the column, so the search down it stops
      // there.
      for (int y = top; y < bottom && !opaque; ++y) opaque = pixels.At(x, y)[3] >= 128;
      if (!opaque) continue;
      // The first and last columns were rounded outwards, so their edges are cut back to the part
      // of the picture that the quad draws.
      const float from = at(std::max(u0, static_cast<float>(x) / pixels.width));
      const float to = at(std::min(u1, static_cast<float>(x + 1) / pixels.width));
      // On a mirrored quad, from lies to the right of to, hence the sorting before the transform.
      const Rect column =
          toWorld.Bounds({{std::min(from, to), a.position.y}, {std::max(from, to), b.position.y}});
      ink = ink ? Span{std::min(ink->left, column.min.x), std::max(ink->right, column.max.x)}
                : Span{column.min.x, column.max.x};
    }
  }
  return ink;
}

class MainScreen : public RewardsTest {
 protected:
  void SetPassed(int levels) {
    Storage::SetMaxLevel(levels);
    // The level is stored first, so that a screen already open finds the new value when the event
    // reaches it.
    DispatcherMgr::Emit(Events::kUpdateUserData);
  }

  bool Shows(std::string_view node) { return game().FindNode(node) != nullptr; }
};

TEST_F(MainScreen, ButtonsComeWithThePlayersProgress) {
  Start(0);
  // Sorted by level, so progress never goes back during the loop. BottomBg, for one, must be
  // missing at 4 passed levels and present at 5.
  const std::pair<const char*, int> arrivals[] = {
      {"BottomBg", 5}, {"ChallengeBtn", 8}, {"LuckBtn", 10}, {"ExeAdBtn", 12}, {"FreeGoldBtn", 15}};
  for (const auto& [button, levels] : arrivals) {
    SetPassed(levels - 1);
    EXPECT_FALSE(Shows(button)) << button;
    SetPassed(levels);
    EXPECT_TRUE(Shows(button)) << button;
  }
}

TEST_F(MainScreen, TheNextLevelIsWrittenAlikeOnItsButtonAndInTheLevel) {
  game().Set("LanguageIdentify", "ChineseSimplified");
  Start(40);
  EXPECT_TRUE(IsTextVisible("第 41 关"));
  game().Tap("LvBtn");
  AwaitBoard(game());
  EXPECT_TRUE(IsTextVisible("第 41 关"));
}

TEST_F(MainScreen, ItsLabelsAndTheStoresStandTallEnoughToRead) {
  constexpr float kShortestLabel = 24;
  // A white label on a slab or a scene is read by its capitals and the outline round them: the labels that
  // stand lower than that, once a frame has fitted them into their places.
  const auto tooLow = [this] {
    game().Shot(std::filesystem::temp_directory_path() / "twinpath-labels.png");
    std::vector<std::string> low;
    std::function<void(Node&)> visit = [&](Node& node) {
      if (!node.IsActive()) return;
      const Text* text = node.Find<Text>();
      // An empty or fully transparent text has nothing to read, and one without an outline is not
      // measured here.
      if (text && text->OutlineEms() && !text->Value().empty() && text->GetColor().a > 0) {
        // The node's scale, and its parents', as its rectangle shows them on the canvas.
        const float scale = node.Size().y > 0 ? node.WorldRect().Height() / node.Size().y : 1;
        // The outline counts above and below the capitals. A cap height of 0.7 and an outline of
        // 0.1 make 0.9 ems, which at a fitted size of 30 and a scale of 1 stand 27 high, above the
        // limit of 24.
        const float ems = text->GetFont().CapHeight() + 2 * *text->OutlineEms();
        const float height = ems * text->FittedFontSize() * scale;
        if (height < kShortestLabel)
          low.push_back(fmt::format("{} {:.1f} {}", node.Path(), height, text->Value()));
      }
      for (Node& child : node.Children()) visit(child);
    };
    visit(App().Root());
    return low;
  };
  for (const char* language : {"English", "ChineseSimplified"}) {
    SCOPED_TRACE(language);
    game().Set("LanguageIdentify", language);
    game().Set(GEnum::User::PigBankGold, 2110);
    Start(30);
    // Without this label on screen the check would pass without having measured it.
    ASSERT_TRUE(game().FindNode("PigBtn/Bar/Text"));
    EXPECT_THAT(tooLow(), testing::IsEmpty());
    Open("StoreBtn", "StoreDialog");
    EXPECT_THAT(tooLow(), testing::IsEmpty());
    game().Tap("PropsTab");
    EXPECT_THAT(tooLow(), testing::IsEmpty());
    game().Restart();
  }
}

/// The main screen in a window of each shape that the game takes, from 9:16 to 9:21.
class MainScreenIn : public MainScreen, public testing::WithParamInterface<Vec2Int> {
 protected:
  // The size goes into the options before a test body calls Start().
  MainScreenIn() { options.host.windowSize = GetParam(); }
};

TEST_P(MainScreenIn, EveryLabelStaysWithinItsSlab) {
  // A label lies on the nearest picture behind it, or else on the screen, and its ink is not to run past that
  // picture's left or right. A caption may cross the lower edge of its slab.
  const auto spills = [this] {
    const Vec2Int window = GetParam();
    game().Shot(std::filesystem::temp_directory_path() /
                fmt::format("twinpath-slabs-{}x{}.png", window.x, window.y));
    std::vector<std::string> spilt;
    // The slab is passed by value, so a picture backs its own node and that node's children, but
    // not its siblings.
    std::function<void(Node&, std::optional<Span>)> visit = [&](Node& node, std::optional<Span> slab) {
      if (!node.IsActive()) return;
      // A picture without half-opaque pixels gives no span, and the slab from further up stays in
      // force.
      if (Image* image = node.Find<Image>(); image && image->GetSprite() && image->GetColor().a > 0)
        if (const std::optional<Span> ink = InkAcross(*image)) slab = ink;
      Text* text = node.Find<Text>();
      if (text && !text->Value().empty() && text->GetColor().a > 0) {
        const std::optional<Span> ink = InkAcross(*text);
        // The slab can be read unchecked: the walk starts with the screen's span and replaces it
        // with found ink alone. Half a unit is let through, so a label starting at -100.3 passes
        // on a slab starting at -100.
        if (ink && (ink->left < slab->left - 0.5f || ink->right > slab->right + 0.5f))
          spilt.push_back(fmt::format("{} \"{}\": {:.1f} to {:.1f} on {:.1f} to {:.1f}", node.Path(),
                                      text->Value(), ink->left, ink->right, slab->left, slab->right));
      }
      for (Node& child : node.Children()) visit(child, slab);
    };
    // The canvas has its middle at x 0, so the screen reaches equally far to both sides.
    visit(App().Root(), Span{-SceneMgr::widthH(), SceneMgr::widthH()});
    return spilt;
  };
  for (const char* language : {"English", "ChineseSimplified"}) {
    SCOPED_TRACE(language);
    game().Set("LanguageIdentify", language);
    game().Set(GEnum::User::PigBankGold, 2110);
    game().Set(GEnum::User::SCID, 10);  // the chest of the most stars, 21
    game().Set(GEnum::User::SCSTAR, 20);
    Start(30);
    ASSERT_TRUE(game().FindNode("PigBtn/Bar/Text"));
    ASSERT_TRUE(game().FindNode("FreeGoldBtn"));
    ASSERT_TRUE(IsTextVisible("20/21"));
    EXPECT_THAT(spills(), testing::IsEmpty());
    game().Restart();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainScreenIn, testing::Values(Vec2Int(720, 1280), Vec2Int(480, 1120)),
                         [](const auto& window) {
                           return fmt::format("{}x{}", window.param.x, window.param.y);
                         });

TEST_F(MainScreen, TheParkAndTheChallengeSayWhenTheyOpen) {
  const auto expectLocked = [&](std::string_view button, std::string_view level) {
    Open(button, "TipDialog");
    EXPECT_TRUE(IsTextVisible(level)) << button;
    game().Tap("Yes");
    // The next button can be tapped once the tip is out of the way.
    AwaitClosed(game(), "TipDialog");
  };
  Start(15);
  EXPECT_TRUE(Shows("NoClick"));
  expectLocked("ParkBtn", "level 16");
  expectLocked("ChallengeBtn", "level 26");

  SetPassed(26);
  EXPECT_FALSE(Shows("NoClick"));
  expectLocked("ChallengeBtn", "level 26");  // until the win dialog has unlocked it
  game().Tap("ParkBtn");
  AwaitScreen(game(), "AmusementParkScene");
}

TEST_F(MainScreen, MarksShowWhatWaitsAndGoWhenItHasBeenSeenTo) {
  game().Set(GEnum::User::BGTIP, true);
  game().Set("NewTask_Lv", 99);
  Start(26);
  for (const char* mark :
       {"LuckBtn/Mark", "FreeGoldBtn/Mark", "ChallengeBtn/Mark", "TaskBtn/Mark", "ThemeBtn/Mark"})
    EXPECT_TRUE(Shows(mark)) << mark;

  Open("ThemeBtn", "ThemeAndBgDialog");
  game().Back();
  AwaitClosed(game(), "ThemeAndBgDialog");
  EXPECT_FALSE(Shows("ThemeBtn/Mark"));
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty()) << "the back key was the dialog's alone";

  // The mark must stay away in a new run as well, so having seen the dialog has to be saved.
  Relaunch();
  EXPECT_FALSE(Shows("ThemeBtn/Mark"));
}

TEST_F(MainScreen, TheCountdownCountsDaysAsHoursAndCatchesUpAfterThePause) {
  Start(8);
  game().Background();
  // 90,061 seconds are 25 x 3600 + 60 + 1, so a day and an hour read as 25 hours.
  game().SetClock(Global::pChallenge().RefreshTime().AddSeconds(-90'061));
  game().Foreground();
  EXPECT_TRUE(IsTextVisible("25:01:01"));
}

TEST_F(MainScreen, TheCountdownShowsTheLastSecondAndRenewsThePeriodOnceItHasEnded) {
  Start(8);
  const DateTime end = Global::pChallenge().RefreshTime();
  game().Background();
  game().SetClock(end.AddSeconds(-0.4));
  game().Foreground();
  // Each renewal, even of a period that goes on, writes the period's stars again.
  int renewals = 0;
  while (DateTime::Now() < end.AddSeconds(1.5)) {
    // Emptied before the step, so that a value found after it was written by that very step.
    game().Set(GEnum::Challenge::STARNUM, Json());
    game().Step();
    if (!game().Get(GEnum::Challenge::STARNUM).IsNull()) ++renewals;
    if (DateTime::Now() < end) {
      // Parts of a second round up: with 0.4 seconds left the text still shows 1.
      EXPECT_TRUE(IsTextVisible("00:00:01")) << DateTime::Now().ToString();
    }
  }
  EXPECT_EQ(renewals, 1);
  EXPECT_GT(Global::pChallenge().RefreshTime(), end);
  // The last digit is left open, as the loop ends about a second and a half into the new 48 hours.
  EXPECT_TRUE(IsTextVisible("47:59:5"));
}

TEST_F(MainScreen, AStillScreenWaitsASecondForEachTextOfTheCountdownAndForTheNewPeriod) {
  Start(8);
  // As a window that waits for input meanwhile, while the clock goes on.
  const auto rest = [this] {
    // The time the app is ready to sleep is added to the clock and also passed to the step, so the
    // date and the frame time move on together.
    const double waited = App().IdleSeconds();
    game().SetClock(DateTime::Now().AddSeconds(waited));
    App().Step(static_cast<float>(waited));
    return waited;
  };
  const auto showsTheTimeLeft = [] {
    const int left = Global::pChallenge().GetTimeRemaining();
    return IsTextVisible(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
  };
  game().Wait(3);  // until the screen has come in
  for (int second = 0; second < 4; ++second) {
    const double waited = rest();
    EXPECT_TRUE(showsTheTimeLeft()) << "after " << waited << " s";
    // The first rest may begin in the middle of a second, so a full second is asked of the later
    // ones alone.
    if (second > 0) {
      EXPECT_NEAR(waited, 1, 0.02);
    }
  }

  const DateTime end = Global::pChallenge().RefreshTime();
  game().Background();
  game().SetClock(end.AddSeconds(-4.5));
  game().Foreground();
  game().Wait(2);
  // About 2.5 seconds of the period are left here. The bound of six ends the loop even if no new
  // period comes.
  for (int rests = 0; rests < 6 && Global::pChallenge().RefreshTime() == end; ++rests) {
    EXPECT_GT(rest(), 0.4);
    if (DateTime::Now() < end) {
      EXPECT_TRUE(showsTheTimeLeft());
    }
  }
  EXPECT_GT(Global::pChallenge().RefreshTime(), end);
  EXPECT_TRUE(IsTextVisible("48:00:00")) << "a new period of two days";
  // The new countdown's first step, and the period's save, come between.
  double waited = 0;
  for (int rests = 0; rests < 5 && !IsTextVisible("47:59:59"); ++rests) waited += rest();
  EXPECT_NEAR(waited, 1, 0.02) << "a frame or less late, however long the countdown";
}

TEST_F(MainScreen, CoinsFlyFromAPopupToTheCounter) {
  Start(5);
  // Flying coins hang under the top root, so more children than at rest means that some are in the
  // air.
  const auto flying = [] { return SceneMgr::tfTopRoot().ChildCount(); };
  const int atRest = flying();
  Payout::InPopup(ParseRewards("0|150"), REWARD_PLACE::None, {});
  TakeFromPopup();
  EXPECT_GT(flying(), atRest);
  // Back at the resting count, the coins have landed and their nodes are gone.
  EXPECT_TRUE(game().WaitUntil([&] { return flying() == atRest; }));
  EXPECT_EQ(Gained(), Worth("0|150"));
}

}  // namespace
}  // namespace twinpath
