/*
 * Runs screen switches, dialogs, message boxes, the waiting overlay and buttons in a headless
 * game, acting through taps, the Back key and passing time. The fixture first waits for the start
 * screen, so the tests begin with a screen in place. Listeners are owned by the application, which
 * outlives a switch; when one falls silent, the switch has removed it and not the death of its
 * owner. Waits after an action let fades and closing animations finish before results are read.
 */
#include "framework/dialogs/DialogShow.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public GameTest {
 protected:
  DialogsTest() { AwaitScreen(game(), "StartScene"); }
  static DialogShow& AddTerms() { return AddRequired<DialogShow>("Prefabs/IdentityPopTermsDialog"); }
};

TEST_F(DialogsTest, ASwitchReplacesTheScreenAndForgetsListenersAndDialogs) {
  int heard = 0, arrived = 0;
  DispatcherMgr::On("Ping", &App(), [&] { ++heard; });
  AddTerms();
  SceneMgr::SetData("Switch");

  // The second switch comes while the first is still fading.
  SceneMgr::LoadScene("StartScene", "", {&App(), [&] { ++arrived; }});
  // Neither request is lost: both arrival callbacks run, while the later one decides the entry
  // value "Again".
  SceneMgr::LoadScene("StartScene", "Again", {&App(), [&] { ++arrived; }});
  // The list of showing dialogs is emptied at once, before the fade has had any time to run.
  EXPECT_THAT(SceneMgr::showingDialogs(), IsEmpty());
  game().Wait(0.3f);
  DispatcherMgr::Emit("Ping");

  EXPECT_EQ(heard, 0);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(SceneMgr::tfMainRoot().ChildCount(), 2) << "one screen, and the dialog, which stays";
  EXPECT_EQ(SceneMgr::sEnterIn(), "Again");
  EXPECT_EQ(SceneMgr::GetData(), "Switch");
  // Reading the data takes it away, so a second read finds an empty string.
  EXPECT_EQ(SceneMgr::GetData(), "");
}

TEST_F(DialogsTest, AMissingScreenOrDialogIsLoggedAndTheGameGoesOn) {
  int heard = 0, arrived = 0;
  DispatcherMgr::On("Ping", &App(), [&] { ++heard; });
  AddTerms();
  Node* const screen = SceneMgr::objCurScene();

  // A failed switch must leave the old state whole: the listener still hears, the arrival callback
  // stays silent, and screen, name and dialog list are unchanged.
  SceneMgr::LoadScene("NoSuchScene", "", {&App(), [&] { ++arrived; }});
  EXPECT_EQ(SceneMgr::AddNode("Prefab/NoSuchDialog"), nullptr);
  game().Wait(0.3f);
  DispatcherMgr::Emit("Ping");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(SceneMgr::objCurScene(), screen);
  EXPECT_EQ(SceneMgr::sCurSceneName(), "StartScene");
  EXPECT_EQ(SceneMgr::showingDialogs().size(), 1u);
  // Closing by Back shows that the dialog still works after the failed switch, and is not merely
  // listed.
  game().Back();
  AwaitClosed(game(), "IdentityPopTermsDialog");
}

TEST_F(DialogsTest, TheMessageBoxAnswersOnceAfterItHasClosed) {
  std::vector<bool> answers;
  for (const char* button : {"Yes", "No"}) {
    Global::CreateTipDialog("Sure?", true, {&App(), [&](bool yes) { answers.push_back(yes); }});
    AwaitDialog(game(), "TipDialog");
    EXPECT_FALSE(game().FindControl("StartBtn")) << "the mask covers the screen";
    // The position is looked up once, because the second tap comes when the button may no longer
    // be found. That tap lands on a dialog that is already answering and must not add another
    // answer.
    const Vec2 point = game().FindControl(button).value();
    game().Tap(point);
    game().Tap(point);
    AwaitClosed(game(), "TipDialog");
  }
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(DialogsTest, TheBackKeyReachesEveryOpenDialogWhoseCloseButtonIsLive) {
  int closed = 0;
  for (int i = 0; i < 2; ++i) AddTerms().func_callback_close = {&App(), [&] { ++closed; }};
  AddTerms().closeBtn->SetInteractable(false);
  game().Wait(0.1f);
  game().Back();
  // Two presses follow each other without a wait, yet each live dialog calls back once, giving 2.
  // The third dialog stays open because its close button is off.
  game().Back();
  game().Wait(1);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(OpenDialogs().size(), 1u);
}

TEST_F(DialogsTest, TheWaitingOverlayBlocksInputUntilItIsClosedOrItsTimeIsUp) {
  int finished = 0;
  // With -1 for both numbers the overlay has no time limit and shows no spinner, but still blocks
  // the controls after five seconds.
  SceneMgr::OpenWaiting(-1, -1);
  game().Wait(5);
  EXPECT_THAT(game().Controls(), IsEmpty());
  EXPECT_FALSE(game().FindNode("Spinner"));

  // This opens while the first overlay is still up, and there is one WaitingDialog afterwards, not
  // two. The limit is 2 seconds: it is open at 1.9 and gone at 2.1.
  SceneMgr::OpenWaiting(2, 0, {&App(), [&] { ++finished; }});
  game().Wait(1.9f);
  EXPECT_THAT(OpenDialogs(), ElementsAre("WaitingDialog"));
  EXPECT_TRUE(game().FindNode("Spinner"));
  game().Wait(0.2f);
  EXPECT_THAT(OpenDialogs(), IsEmpty());

  SceneMgr::OpenWaiting(2, 0, {&App(), [&] { ++finished; }});
  // Closing by hand drops the callback, so finished stays at the 1 from the overlay that timed
  // out.
  SceneMgr::CloseWaiting();
  game().Wait(3);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(game().FindControl("StartBtn"));
}

TEST_F(DialogsTest, AButtonThatIsOffReportsTapsToItsOtherListenerAndKeepsItsSize) {
  MButton& button = Build(R"({ "use": "Kit/ActionButton" })").Get<MButton>();
  std::string heard;
  button.onClick.Add(&button, [&](MButton&) { heard += "click "; });
  button.onUnClick.Add(&button, [&](MButton&) { heard += "locked "; });
  game().Tap({360, 640});
  button.SetInteractable(false);
  // The same tap now goes to onUnClick alone. The half second that follows gives a press animation
  // time to end before the scale is read.
  game().Tap({360, 640});
  game().Wait(0.5f);
  EXPECT_EQ(heard, "click locked ");
  EXPECT_NEAR(button.GetNode().Scale().x, 1, 1e-4);
}

}  // namespace
}  // namespace twinpath
