/*
 * Plays the tutorials on real levels and checks what they leave behind: the board, the clocks, the
 * props and the dialogs. Resume restarts the game and enters the level again, so a test can see
 * how a tutorial copes with a board that was already played on. The last test plays nothing but
 * walks through the scripts and looks up what each step refers to.
 */
#include "engine/resources/Resources.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/tutorials/TutorialsControl.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

class Tutorials : public LevelTest {
 protected:
  // Needs a level on screen. A restart replaces the control, so fetch it anew each time and do not
  // keep the reference.
  static TutorialsControl& Tutor() { return *Global::pMain()->pTutorialsCtrl; }

  void Resume() {
    game().Restart();
    EnterMainScreen(game());
    game().Tap("LvBtn");
    AwaitBoard(game());
  }
};

TEST_F(Tutorials, SkippingTheFirstLevelPassesItAndLeavesTheNextBoardWhole) {
  StartAtLevel(game(), 0);
  game().Tap("SkipBtn");
  Playthrough(game()).UntilLevel(1);
  EXPECT_EQ(Storage::MaxLevel(), 1);
  EXPECT_FALSE(game().FindNode("Tutorials1"));

  // The second level has a tutorial of its own; skipping it must empty its content, or the
  // playthrough below could be held up.
  game().Tap("SkipBtn");
  EXPECT_EQ(game().FindNode("Tutorials/Content")->ChildCount(), 0);
  Playthrough(game()).UntilDialog("WinDialog");
}

TEST_F(Tutorials, AResumedLevelPassesOverThePairThatIsGone) {
  StartAtLevel(game(), 2);
  LinkBot(game()).LinkPairs(2);
  Resume();
  // Kind 0 is a cell whose tile is gone. Without this check the test could pass on a board where
  // the first pair is still there.
  ASSERT_EQ(Board().cells[0].kind, 0);
  game().Tap("Tutorials/Mask");
  EXPECT_FALSE(Tutor().IsPlay());
}

TEST_F(Tutorials, APropIsTaughtForFreeAndOnlyItsButtonGoesOn) {
  StartAtLevel(game(), 3);
  const int hints = Global::pProp().hint();
  // Started on purpose: the tutorial has to hold the clocks still even when something asks them to
  // run.
  StartClocks();
  EXPECT_TRUE(Tutor().IsPlay());
  EXPECT_FALSE(IsClockRunning());
  game().Tap("HintBtn");
  EXPECT_FALSE(Tutor().IsPlay());
  // The lesson's hint leaves the count as it was; the next tap, outside the lesson, takes one off.
  EXPECT_EQ(Global::pProp().hint(), hints);
  game().Tap("PropBar/HintBtn");
  EXPECT_EQ(Global::pProp().hint(), hints - 1);
}

TEST_F(Tutorials, TheMagicStickIsNotTaughtOnceTheBombsAreGone) {
  StartAtLevel(game(), 14);
  for (int bomb = 0; bomb < 2; ++bomb) {
    game().Tap("MagicStickBtn");
    game().Wait(2);
  }
  Resume();
  EXPECT_FALSE(Tutor().IsPlay());
  EXPECT_FALSE(game().FindControl("MagicStickBtn"));
}

TEST_F(Tutorials, RestartingBehindATutorialDealsTheBoardInPlace) {
  StartAtMainScreen(game(), 1);
  game().Tap("LvBtn");
  game().Tap("PauseBtn");
  AwaitBoard(game());
  // The position is taken from the first deal, so a board dealt again behind the tutorial may not
  // be shifted by even one unit.
  const Vec2 corner = Board().cells[0].point;
  Leave("PauseDialog", "RestartBtn");
  AwaitBoard(game());
  EXPECT_LT(glm::distance(Board().cells[0].point, corner), 1);
  Playthrough(game()).UntilDialog("WinDialog");
}

TEST_F(Tutorials, AChallengeIsExplainedOnce) {
  StartAtMainScreen(game(), 30);
  // The number of dialogs expected on each visit: one the first time, none the second.
  for (const size_t lessons : {1, 0}) {
    Global::SetIsChallengeLv(true);
    SceneMgr::LoadScene("GameScene");
    game().Wait(2);
    ASSERT_EQ(OpenDialogs().size(), lessons);
    if (lessons > 0) Leave(OpenDialogs().back(), "GotItBtn");
    game().Tap("PauseBtn");
    Leave("PauseDialog", "HomeBtn");
    AwaitScreen(game(), "MainScene");
  }
}

TEST_F(Tutorials, EveryScriptFindsItsTextsTargetsAndDialogs) {
  StartAtLevel(game(), 0);
  for (int type = 1; type <= 9; ++type)
    EXPECT_TRUE(Tutor().dictConfigs.contains("challenge" + std::to_string(type)));

  Node& screen = Global::pMain()->GetNode();
  for (const auto& [key, path] : Tutor().dictConfigs) {
    SCOPED_TRACE(key);
    const Json script = Json::Parse(App().GetResources().FindText(path).value());
    for (const TutorialStep& step : FromJson<std::vector<TutorialStep>>(script)) {
      EXPECT_TRUE(step.target.empty() || screen.FindChild(step.target)) << step.target;
      // Localise hands back its argument when it has no entry, so an unchanged text means a
      // missing translation.
      EXPECT_TRUE(!step.hint || LanguageExtend::Localise(step.hint->text) != step.hint->text);
      if (step.type != "OpenDialog") continue;
      Node* dialog = SceneMgr::AddNode("Prefab/" + step.name);
      ASSERT_TRUE(dialog) << step.name;
      // Removed at once so that dialogs do not pile up over the screen in which later targets are
      // looked up.
      dialog->Destroy();
    }
  }
}

}  // namespace
}  // namespace twinpath
