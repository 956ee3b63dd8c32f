#pragma once

/// The cloud collection of each record. It also starts the mirror key of a field that has no older key.
namespace twinpath::DBNames {

inline constexpr char Accounts[] = "accounts";
inline constexpr char Users[] = "users";
inline constexpr char Tasks[] = "tasks";
inline constexpr char Challenges[] = "challenges";
inline constexpr char StarMaps[] = "starmaps";
inline constexpr char Others[] = "others";
inline constexpr char AmusementParks[] = "parks";
inline constexpr char Backpacks[] = "backpacks";
inline constexpr char AchievementUsers[] = "achievement_users";
inline constexpr char AchievementChallenges[] = "achievement_challenges";
inline constexpr char AchievementParks[] = "achievement_parks";

}  // namespace twinpath::DBNames
