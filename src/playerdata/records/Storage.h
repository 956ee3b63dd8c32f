#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The most used pieces of progress, and a few values that belong to no record. Setting one saves it.
namespace twinpath::Storage {

// Fields of the records

/// Levels passed, which is the index of the next one.
int MaxLevel();
void SetMaxLevel(int value);
/// The index of the first level never started.
int NewLevel();
void SetNewLevel(int value);
int NewChallengeLevel();
void SetNewChallengeLevel(int value);
/// Launches, counted up to 4.
int LoginGame3Count();
void SetLoginGame3Count(int value);
/// The level after which the win dialog may offer gold for a video again.
int WinAdvGoldOpenCondition();
void SetWinAdvGoldOpenCondition(int value);
/// How often a video may still pay for one use of each prop.
int WatchAdvMagicStick();
void SetWatchAdvMagicStick(int value);
int WatchAdvReplaceTheme();
void SetWatchAdvReplaceTheme(int value);
int WatchAdvHint();
void SetWatchAdvHint(int value);
int WatchAdvRefresh();
void SetWatchAdvRefresh(int value);
/// Rewarded videos completed in all.
int TotalAdNum();
void SetTotalAdNum(int value);

// Kept on the device, whether or not the player is signed in

/// The level after which the win dialog may show the challenge's banner again.
int WinChallengeBannerOpenCondition();
void SetWinChallengeBannerOpenCondition(int value);
/// "facebook", "google", "apple", or empty.
std::string LoginPlatform();
void SetLoginPlatform(std::string_view value);
std::string AppleName();
void SetAppleName(std::string_view value);
/// "Guest" until the player enters one.
std::string UserLocalName();
void SetUserLocalName(std::string_view value);
bool HasUserLocalName();
/// The user of a simulated sign-in.
std::string EditorUserID();
void SetEditorUserID(std::string_view value);
/// The rivals' scores, and the date on which the weekly ones last grew.
std::vector<int> RankingStarLocalData();
void SetRankingStarLocalData(const std::vector<int>& value);
std::vector<int> RankingWeekLocalData();
void SetRankingWeekLocalData(const std::vector<int>& value);
std::string RankingWeekUpdateTime();
void SetRankingWeekUpdateTime(std::string_view value);

}  // namespace twinpath::Storage
