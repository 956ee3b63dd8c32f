/*
 * Gives the features of the game one place to reach the managers and the values they share. The
 * managers are members of one struct held by `RunScoped`, so asking for one brings all of them
 * into being. Flags and single values live in the `State` behind `Shared()`, while the
 * notification table is a `RunScoped` object of its own. The getters that return references hand
 * out the live object, so changes made through them are seen by every later caller.
 */
#include "framework/registry/Global.h"

#include <algorithm>
#include <array>

#include "engine/core/RunScoped.h"
#include "framework/extend/MMath.h"
#include "framework/registry/GlobalState.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/ThemeMgr.h"
#include "mainscreen/rewards/freegold/FreeGoldMgr.h"
#include "mainscreen/rewards/signin/SignInMgr.h"
#include "mainscreen/rewards/starchest/StarChestMgr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/rewards/wheel/TurntableMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/store/StoresMgr.h"
#include "minigames/park/AmusementParkMgr.h"
#include "playerdata/GameSettings.h"
#include "playerdata/notifications/NotificationCfg.h"
#include "playerdata/records/Storage.h"

namespace twinpath::Global {
namespace {

/// In the order in which they are made. A constructor must not ask `Global` for a manager.
struct Managers {
  // C++ constructs members from top to bottom and destroys them in reverse, so moving a line
  // changes both orders. A constructor that called one of the getters below would ask for this
  // struct while it is still being made.
  PropMng pProp;
  FreeGoldMgr pFreeGold;
  StoresMgr pStores;
  StarChestMgr pStarChest;
  TurntableMgr pTurntable;
  SignInMgr pSignIn;
  ExternalTask::TaskMgr pTask;
  Challenge::ChallengeMgr pChallenge;
  LevelMgr pLevel;
  ThemeAndBg::ThemeMgr pThemee;
  ThemeAndBg::BgMgr pBg;
  RecordLevelMgr pRecordMgr;
  StarMapMgr pStarMapMgr;
  AmusementParkMgr pParkMgr;
};

}  // namespace

PropMng& pProp() { return RunScoped<Managers>().pProp; }
FreeGoldMgr& pFreeGold() { return RunScoped<Managers>().pFreeGold; }
StoresMgr& pStores() { return RunScoped<Managers>().pStores; }
StarChestMgr& pStarChest() { return RunScoped<Managers>().pStarChest; }
TurntableMgr& pTurntable() { return RunScoped<Managers>().pTurntable; }
SignInMgr& pSignIn() { return RunScoped<Managers>().pSignIn; }
ExternalTask::TaskMgr& pTask() { return RunScoped<Managers>().pTask; }
Challenge::ChallengeMgr& pChallenge() { return RunScoped<Managers>().pChallenge; }
LevelMgr& pLevel() { return RunScoped<Managers>().pLevel; }
ThemeAndBg::ThemeMgr& pThemee() { return RunScoped<Managers>().pThemee; }
ThemeAndBg::BgMgr& pBg() { return RunScoped<Managers>().pBg; }
RecordLevelMgr& pRecordMgr() { return RunScoped<Managers>().pRecordMgr; }
StarMapMgr& pStarMapMgr() { return RunScoped<Managers>().pStarMapMgr; }
AmusementParkMgr& pParkMgr() { return RunScoped<Managers>().pParkMgr; }

Ref<GameScene::GameMain> pMain() { return Shared().pMain; }
void SetMain(Ref<GameScene::GameMain> main) { Shared().pMain = std::move(main); }
// `RunScoped` is told nothing but the type, so any other code asking for a vector of
// `NotificationCfg` gets this same table.
std::vector<NotificationCfg>& ltNotifications() { return RunScoped<std::vector<NotificationCfg>>(); }
std::vector<int>& ltChooseImages() { return Shared().ltChooseImages; }

bool UpdateInstallEnd() { return Shared().UpdateInstallEnd; }
void SetUpdateInstallEnd(bool ended) { Shared().UpdateInstallEnd = ended; }
bool bFirstDay() { return Shared().bFirstDay; }
void SetFirstDay(bool firstDay) { Shared().bFirstDay = firstDay; }
bool bLoginInterstitial() { return Shared().bLoginInterstitial; }
void SetLoginInterstitial(bool blocked) { Shared().bLoginInterstitial = blocked; }
bool isChallengeLv() { return Shared().isChallengeLv; }
void SetIsChallengeLv(bool challenge) { Shared().isChallengeLv = challenge; }
// Until it is set, this is the moment at which the shared state was made.
DateTime pGameTotalTime() { return Shared().pGameTotalTime; }
void SetGameTotalTime(DateTime start) { Shared().pGameTotalTime = start; }
int nRemoveAdPeddle() { return Shared().nRemoveAdPeddle; }
// Fixes a level a few steps above the highest one reached: at level 10, a draw of 4 gives 14. The
// result stays as it is while the player advances, until the next call draws again. Before the
// first call the value is 0.
void SetRemoveAdPeddleNum() { Shared().nRemoveAdPeddle = Storage::MaxLevel() + MMath::Random(3, 6); }

std::string gUpdateNewAppUrl() {
  // The path brings its own leading slash, so a server setting that ends in one would give two in
  // a row.
  const std::string& server = Settings().versionServer;
  return server.empty() ? "" : server + "/version/version.json";
}

int GetPlatformID() {
  // The position in this array is the returned number, so the order must stay as it is: "google"
  // is found at index 1 and gives 1. The comparison is exact, and a text that is not listed,
  // including an empty one, gives -1.
  constexpr std::array<std::string_view, 3> kPlatforms = {"facebook", "google", "apple"};
  const auto platform = std::ranges::find(kPlatforms, Storage::LoginPlatform());
  return platform == kPlatforms.end() ? -1 : static_cast<int>(platform - kPlatforms.begin());
}

}  // namespace twinpath::Global
