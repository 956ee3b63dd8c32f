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

PropMng& pProp() { return RunScoped<PropMng>(); }
FreeGoldMgr& pFreeGold() { return RunScoped<FreeGoldMgr>(); }
StarChestMgr& pStarChest() { return RunScoped<StarChestMgr>(); }
TurntableMgr& pTurntable() { return RunScoped<TurntableMgr>(); }
SignInMgr& pSignIn() { return RunScoped<SignInMgr>(); }
ExternalTask::TaskMgr& pTask() { return RunScoped<ExternalTask::TaskMgr>(); }
Challenge::ChallengeMgr& pChallenge() { return RunScoped<Challenge::ChallengeMgr>(); }
StoresMgr& pStores() { return RunScoped<StoresMgr>(); }
LevelMgr& pLevel() { return RunScoped<LevelMgr>(); }
ThemeAndBg::ThemeMgr& pThemee() { return RunScoped<ThemeAndBg::ThemeMgr>(); }
ThemeAndBg::BgMgr& pBg() { return RunScoped<ThemeAndBg::BgMgr>(); }
RecordLevelMgr& pRecordMgr() { return RunScoped<RecordLevelMgr>(); }
StarMapMgr& pStarMapMgr() { return RunScoped<StarMapMgr>(); }
AmusementParkMgr& pParkMgr() { return RunScoped<AmusementParkMgr>(); }

Ref<GameScene::GameMain> pMain() { return Shared().pMain; }
void SetMain(Ref<GameScene::GameMain> main) { Shared().pMain = std::move(main); }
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
DateTime pGameTotalTime() { return Shared().pGameTotalTime; }
void SetGameTotalTime(DateTime start) { Shared().pGameTotalTime = start; }
int nRemoveAdPeddle() { return Shared().nRemoveAdPeddle; }
void SetRemoveAdPeddleNum() { Shared().nRemoveAdPeddle = Storage::MaxLevel() + MMath::Random(3, 6); }

std::string gUpdateNewAppUrl() {
  const std::string& server = Settings().versionServer;
  return server.empty() ? "" : server + "/version/version.json";
}

int GetPlatformID() {
  constexpr std::array<std::string_view, 3> kPlatforms = {"facebook", "google", "apple"};
  const auto platform = std::ranges::find(kPlatforms, Storage::LoginPlatform());
  return platform == kPlatforms.end() ? -1 : static_cast<int>(platform - kPlatforms.begin());
}

}  // namespace twinpath::Global
