/*
 * Shared ways out of a dialog that holds a level. A press goes through AfterInterstitial, which
 * lets one way out proceed at a time, and its callback then leaves, replays or reopens the choice
 * with KeepWaysOpen. The pause set by HoldLevel is not lifted here: the derived dialogs emit that
 * event themselves.
 */
#include "linkgame/results/LevelDialog.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/scene/GameMain.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "playerdata/records/DB.h"

namespace twinpath {

void LevelDialog::HoldLevel() {
  DispatcherMgr::Emit(Events::kPauseGame, true);
  AudioMgr::I().PauseMusic();
}

void LevelDialog::AfterInterstitial(MButton& pressed, INTER_PLACE place, Callback<> leave) {
  pressed.SetInteractable(false);
  if (std::exchange(leaving_, true)) return;
  pressed_ = pressed;
  Global::ShowInterstitial({this, [leave](const std::string&) { leave(); }}, place);
}

bool LevelDialog::LeaveFor(const std::string& screen) {
  // Checked before closing, so that a missing screen leaves the player a dialog to choose from.
  if (!SceneMgr::HasScreen(screen)) {
    KeepWaysOpen();
    return false;
  }
  Close();
  AudioMgr::I().ResumeMusic();
  return SceneMgr::LoadScene(screen);
}

void LevelDialog::KeepWaysOpen() {
  leaving_ = false;
  if (const Ref<MButton> pressed = std::exchange(pressed_, nullptr)) pressed->SetInteractable(true);
}

void LevelDialog::CloseAndReplay() {
  const auto replay = [] {
    AudioMgr::I().ResumeMusic();
    Global::pMain()->ResetLevel();
  };
  // Tied to GameMain, since the replay starts after this dialog has closed.
  Close({Global::pMain().Get(), replay});
}

void LevelDialog::SettleUnwonLevel() {
  DB::User().Pool().Save();
  DB::Challenge().Pool().Save();
  DB::AchChallenge().Pool().Save();
  DB::AchUser().Pool().Save();
  DB::Task().Pool().Clear();
  Global::pTask().temValue.clear();
}

}  // namespace twinpath
