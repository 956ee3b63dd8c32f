#include "mainscreen/startup/LoadingScene.h"

#include "engine/core/RunScoped.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/LevelTables.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/ThemeMgr.h"
#include "mainscreen/rankings/RankingMgr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/startup/DailyBookkeeping.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/cloud/SdkFirebaseAuth.h"
#include "playerdata/notifications/NotificationCfg.h"
#include "playerdata/update/UpdateNewApp.h"

namespace twinpath {
namespace {

constexpr WaitSeconds kBetweenActions{0.01f};
constexpr WaitSeconds kBetweenUpdateChecks{0.1f};
constexpr int kSaveDataSteps = 2;
/// Some three hundred tables, most of them shapes, are read ahead within the old screen's fade.
constexpr int kTablesReadPerFrame = 32;

void ReportArrival() { SDKAnalytics::I().Track("Start_Begin_Game").Add("IsNew", Global::bFirstDay()).Send(); }

}  // namespace

void LoadingScene::Bind(Fields& fields) {
  fields.Required("imgProgress", imgProgress);
  fields.Required("textProgress", textProgress);
}

void LoadingScene::OnStart() {
  ShowProgress(0);
  AddStartActions();
  fMax += kSaveDataSteps;
  AddEndActions();

  UpdateNewApp::I().StartCheck();
  pUVersion.func_progress_add = {this, &LoadingScene::AddProgressMax};
  pUVersion.func_progress_del = {this, &LoadingScene::AddProgressCur};
  pUVersion.func_finish = {this, [this] { StartRoutine(RunFuncs()); }};
  pUVersion.CheckVersion();
}

void LoadingScene::AddStartActions() {
  AddProgressMaxS([] { Global::pLevel().LoadAtlasTable(); });
  AddProgressMaxS([] { Global::pLevel().LoadLevelTable(); });
  AddProgressMaxS([] {
    Global::pLevel().LoadChallengeTable();
    RankingMgr::I().Init();
  });
  AddProgressMaxS(DataCfg::Init);
  AddProgressMaxS([] {
    LoadNotificationTables();
    Global::pStarMapMgr().LoadCfgs();
  });
}

void LoadingScene::AddEndActions() {
  AddProgressMaxE(DoDailyBookkeeping);
  AddProgressMaxE([] {
    AudioMgr::I().Init();
    Global::pTask().Init();
    Global::pChallenge().Init();
    Global::pThemee().Init();
    Global::pBg().Init();
  });
  AddProgressMaxE([] {
    Global::pProp().Init();
    Global::pStarMapMgr().Init();
    Global::SetRemoveAdPeddleNum();
  });
  AddProgressMaxE([] { AdManagerProxy::I().CreateAdv(); });
}

void LoadingScene::AddProgressMaxS(Action action) {
  AddProgressMax();
  if (action) funcs.push_back(std::move(action));
}

void LoadingScene::AddProgressMaxE(Action action) {
  AddProgressMax();
  funcs_end.push_back(std::move(action));
}

void LoadingScene::AddProgressCur() { ShowProgress(++fCur / fMax); }

void LoadingScene::ShowProgress(float share) {
  imgProgress->SetFillAmount(share);
  LanguageExtend::SetLBy(*textProgress, static_cast<int>(imgProgress->FillAmount() * 100));
}

void LoadingScene::InitFirebaseCheck() {
  bFirebaseCheck = true;
  DBMgr::I().bCanUseFirebase = true;
}

Routine LoadingScene::RunFuncs() {
  {
    // The level tables' steps check every shape that the levels name. Read while the old screen fades out,
    // a few a frame, the shapes no longer make one frame of the steps read and parse them all.
    LoadMgr::ReadAhead ahead;
    // The new screen's first frame has enough to do, and reading the level tables is the next one's share.
    if (SceneMgr::IsSwitching()) co_await kNextFrame;
    LevelTables::ReadAhead(ahead);
    if (SceneMgr::IsSwitching()) co_await kNextFrame;
    // Nor may the bar fill behind the old screen.
    while (ahead.ReadSome(kTablesReadPerFrame) || SceneMgr::IsSwitching()) co_await kNextFrame;
    for (const Action& action : funcs) {
      co_await kBetweenActions;
      action();
      AddProgressCur();
    }
  }

  InitFirebaseCheck();
  while (!bFirebaseCheck) co_await kNextFrame;
  AddProgressCur();
  SdkFirebaseAuth::Init();
  DBMgr::I().Init();
  while (!DBMgr::I().bInitEnd) co_await kNextFrame;
  AddProgressCur();
  // The main screen's layout is read in one of this screen's quiet frames, so that the main screen's first
  // frame has only to build it and make its pictures.
  LoadMgr::Load<Template>("_ScenePrefab/MainScene");

  while (!Global::UpdateInstallEnd()) co_await kBetweenUpdateChecks;

  for (const Action& action : funcs_end) {
    co_await kBetweenActions;
    action();
    AddProgressCur();
  }
  SceneMgr::LoadScene("MainScene", {}, {WholeRun(), ReportArrival});
}

}  // namespace twinpath
