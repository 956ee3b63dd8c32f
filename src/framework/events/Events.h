#pragma once

#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

/// The names of the game's events. A comment lists the arguments of those that have any.
namespace twinpath::Events {

/// bool: true pauses the level, false resumes it.
inline constexpr std::string_view kPauseGame = "PauseGame";
/// `GameStatus` of a mini-game.
inline constexpr std::string_view kSetGameStatus = "SetGameStatus";
/// The tile whose bomb went off.
inline constexpr std::string_view kOnBoomComplete = "OnBoomComplete";
inline constexpr std::string_view kAnimationHintPause = "AnimationHint_Pause";
inline constexpr std::string_view kAnimationHintReset = "AnimationHint_Reset";
/// int: the background's id.
inline constexpr std::string_view kReplaceBg = "ReplaceBg";
/// int: the level's number.
inline constexpr std::string_view kSelectLevelGo = "SelectLevelGo";

/// string: the interstitial's result, or "fail" when none was shown.
inline constexpr std::string_view kInterstitialCallBack = "InterstitialCallBack";
/// bool: false when the banner was shown, true when it was hidden.
inline constexpr std::string_view kSetBannerStatus = "SetBannerStatus";

inline constexpr std::string_view kUpdateUserData = "Update_UserData";
/// string, string: the document and the status.
inline constexpr std::string_view kLoginFinishReadData = "LoginFinishReadData";

/// int, int: the old and the new count of gold.
inline constexpr std::string_view kUpdateMoney = "UpdateMoney";
/// The same event for any `PropID`.
template <class Prop>
std::string UpdateOf(Prop prop) {
  return std::string("Update").append(NameOf(prop));
}

inline constexpr std::string_view kRefreshStoreCallBack = "RefreshStoreCallBack";
inline constexpr std::string_view kBuyFinishCallBack = "BuyFinishCallBack";
inline constexpr std::string_view kBuySuccessCallBack = "BuySuccessCallBack";
inline constexpr std::string_view kStoreDialogClose = "StoreDialogClose";

inline constexpr std::string_view kTutorialsTouchButton = "TutorialsTouchButton";
inline constexpr std::string_view kTutorialsTouchSlot = "TutorialsTouchSlot";
inline constexpr std::string_view kTutorialsTouchProp = "TutorialsTouchProp";
inline constexpr std::string_view kTutorialsEnd = "TutorialsEnd";
/// string: the condition.
inline constexpr std::string_view kTutorialsEqualCondition = "TutorialsEqualCondition";

}  // namespace twinpath::Events
