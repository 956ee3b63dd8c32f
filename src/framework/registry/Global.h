#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "playerdata/ads/AdPlaces.h"
#include "playerdata/records/PropID.h"

namespace twinpath {

class AmusementParkMgr;
class FreeGoldMgr;
class LevelMgr;
class Node;
class PropMng;
class RecordLevelMgr;
class SignInMgr;
class StarChestMgr;
class StarMapMgr;
class StoresMgr;
class TipDialog;
class TooltipDialog;
class TurntableMgr;
struct NotificationCfg;
namespace Challenge {
class ChallengeMgr;
}
namespace ExternalTask {
class TaskMgr;
}
namespace GameScene {
class GameMain;
}
namespace ThemeAndBg {
class BgMgr;
class ThemeMgr;
}  // namespace ThemeAndBg

/// Where the game's features meet: their managers, the flags they share, and what every screen may ask for.
namespace Global {

// The managers. All are made, in this order, when the first is asked for, and last as long as the game runs.

PropMng& pProp();
FreeGoldMgr& pFreeGold();
StoresMgr& pStores();
StarChestMgr& pStarChest();
TurntableMgr& pTurntable();
SignInMgr& pSignIn();
ExternalTask::TaskMgr& pTask();
Challenge::ChallengeMgr& pChallenge();
LevelMgr& pLevel();
ThemeAndBg::ThemeMgr& pThemee();
ThemeAndBg::BgMgr& pBg();
RecordLevelMgr& pRecordMgr();
StarMapMgr& pStarMapMgr();
AmusementParkMgr& pParkMgr();

// Shared state

/// The link game's controller; empty on other screens.
Ref<GameScene::GameMain> pMain();
void SetMain(Ref<GameScene::GameMain> main);
/// The notification table, which the loading screen fills.
std::vector<NotificationCfg>& ltNotifications();
std::vector<int>& ltChooseImages();

/// The check for an update of the app is over.
bool UpdateInstallEnd();
void SetUpdateInstallEnd(bool ended);
/// The address of the version file; empty when no version server is set.
std::string gUpdateNewAppUrl();
/// This is the player's first day.
bool bFirstDay();
void SetFirstDay(bool firstDay);
/// Blocks interstitials from the day's first start until the player moves on to a next level.
bool bLoginInterstitial();
void SetLoginInterstitial(bool blocked);
/// The board being played is a challenge level.
bool isChallengeLv();
void SetIsChallengeLv(bool challenge);
/// When the current measurement of play time began.
DateTime pGameTotalTime();
void SetGameTotalTime(DateTime start);
constexpr bool CanUseChinese() { return true; }
int nRemoveAdPeddle();
void SetRemoveAdPeddleNum();
/// The provider of the last sign-in: 0 Facebook, 1 Google, 2 Apple, -1 none.
int GetPlatformID();

// Dialogs and effects

/// The message box. `msg` is a language key or a plain text; Yes calls back true and No false. Without its
/// layout it gives nothing and calls back at once: true with one button, false to a question.
TipDialog* CreateTipDialog(std::string_view msg, bool isTwoBtn = false, Callback<bool> cBack = {});
/// The toast, which the caller closes.
TooltipDialog* CreateToolTipDialog(std::string_view msg, std::vector<std::string> param = {});
/// Offers a player who is out of gold a free spin, else free gold, else the store if `b_goStore`.
void GotGoldAutoDialog(bool b_goStore);
/// Flies icons of a prop from the world position `pos` to `target`. The `tNum` props are in the backpack
/// already; as the icons land, the counters count up from `iNum`.
void AniFlyer(Node& target, Vec2 pos, PropID type, int iNum, int tNum, Callback<> cback = {});

// Advertisements

/// Blocks input and pauses the music until the result comes. Dialogs ask through `OfferVideo`.
void ShowRewardedVideo(AdCallback callback, REWARD_PLACE pLACE);
/// Calls back `kAdFailed` at once when the pacing rules allow none. The music may be paused even then, so the
/// callback resumes it.
void ShowInterstitial(AdCallback callback, INTER_PLACE pLACE);
/// Restarts the pause between interstitials.
void InterstitialcdCooling();
/// Does nothing on the very first level.
void ShowBanner();

}  // namespace Global
}  // namespace twinpath
