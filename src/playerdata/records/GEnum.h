/*
 * Defines the texts under which single fields are kept in the key-value store. Code that reports a
 * change passes one as the alias, and the record's `ReadLocalData` must read the same one, or the
 * value is lost on a restart in local mode. Fixed keys are constants; keys that depend on an id, a
 * name or a number are built by functions. The text is what is stored, so the C++ names may differ
 * from it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "playerdata/records/TInfo.h"

/// The named keys under which the records' fields are mirrored. Players' saves hold them: never rename one.
namespace twinpath::GEnum {

namespace User {
inline constexpr char MaxLevel[] = "MaxLevel";
inline constexpr char NewLevel[] = "NewLevel";
inline constexpr char HeadID[] = "UserInfo_HeadId";
inline constexpr char SITIME[] = "SignIn_Time";
inline constexpr char SIDAY[] = "SignIn_Day";
inline constexpr char SIRECEIVED[] = "SignIn_Received";
inline constexpr char SCSTAR[] = "StarChest_Star_Num";
inline constexpr char SCID[] = "StarChest_Id";
inline constexpr char SCISFIRSTRECEIVE[] = "StarChest_FirstReceive";
// The stored text differs from the constant's name here, as in several others; only the text must
// stay.
inline constexpr char NONCONSUMABLE[] = "RemoveAds";
inline constexpr char BGID[] = "Background_Selected_Id";
inline constexpr char BGTIP[] = "Background_Tip";
inline constexpr char TEIDS[] = "Theme_Selected_Ids";
inline constexpr char TETIP[] = "Theme_Tip";
inline constexpr char TUNUM[] = "Turntable_Num";
inline constexpr char TUTIME[] = "Turntable_Time";
// The alias for the field path "pigGold": the cloud uses the path, the mirror this key.
inline constexpr char PigBankGold[] = "PigBankGold";
// One key for each id: `BackgroundOwned(3)` is "Background_Owned_3".
inline std::string BackgroundOwned(int id) { return "Background_Owned_" + std::to_string(id); }
inline std::string ThemeOwned(int id) { return "Theme_Owned_" + std::to_string(id); }
}  // namespace User

/// The device's settings, which are written whether or not the player is signed in.
namespace Device {
// `Mirror::Write` does nothing while a cloud account is in use, so these have to be stored by
// another route.
inline constexpr char Language[] = "LanguageIdentify";
inline constexpr char Music[] = "IsMusicOn";
inline constexpr char Sound[] = "IsSoundOn";
}  // namespace Device

namespace Challenge {
inline constexpr char MAXLV[] = "Challenge_Max_Lv";
// The same text that `Mirror::KeyOf` builds from "challenges" and "newlv", so a report without an
// alias reaches this key too.
inline constexpr char NEWLV[] = "challenges.newlv";
inline constexpr char TIME[] = "Challenge_Refresh_Time";
inline constexpr char ID[] = "Challenge_Current_Id";
inline constexpr char CHEST[] = "Challenge_Chest_IsReceived";
inline constexpr char CHESTID[] = "Challenge_Chest_Id";
inline constexpr char POSID[] = "Challenge_PosId";
inline constexpr char USEDPOSID[] = "Challenge_Used_PosId";
inline constexpr char DIALOG[] = "Challenge_Show_Dialog";
inline constexpr char STARNUM[] = "Challenge_Star_Num";
inline constexpr char HELLMODE[] = "Challenge_IsHellMode";
}  // namespace Challenge

namespace Other {
// Must be passed as the alias: without it `login3c` would go to "others.login3c", which
// `Other::ReadLocalData` does not read.
inline constexpr char LoginG3C[] = "LoginGame3Count";
inline constexpr char WinAdvGoldOpen[] = "WinAdvGoldOpenCondition";
// Equal to the default key of `wadMagicStick`, unlike the keys of the other three allowances.
inline constexpr char WatchAdvMagicStick[] = "others.wadMagicStick";
inline constexpr char WatchAdvTheme[] = "WatchAdvReplaceTheme";
inline constexpr char WatchAdvHint[] = "WatchAdvHint";
inline constexpr char WatchAdvRefresh[] = "WatchAdvRefresh";
// Read with `ReadDate`, so a text that does not parse as a date is moved aside as damaged.
inline constexpr char FGTIME[] = "FreeGold_Refresh_Time";
inline constexpr char FGNUM[] = "FreeGold_Watched_Num";
inline constexpr char FGCHEST[] = "FreeGold_Chest";
inline constexpr char RateUsOpen[] = "RateUsOpen";
inline constexpr char FirstBegin[] = "FirstBegin";
inline constexpr char FirstdayOneSec[] = "FirstdayOneSec";
inline constexpr char LoginDaily_FirstdaySec[] = "LoginDaily_FirstdaySec";
inline constexpr char TotalAdNum[] = "User_Total_Adv_Num";
}  // namespace Other

namespace Task {
inline constexpr char TASKINFO[] = "NewTask_Show_Info";
inline std::string Counter(ExternalTask::TaskType type) {
  const std::string name(NameOf(type));
  // A type without a name falls back to its number, so value 7 would give "NewTask_7". Naming such
  // a type later, or renaming one, changes its key and leaves the saved counter behind.
  return "NewTask_" + (name.empty() ? std::to_string(static_cast<int>(type)) : name);
}
}  // namespace Task

namespace StarMap {
/// Levels are numbered from 1 here.
inline std::string LevelStar(int number) { return "Level_Star_" + std::to_string(number); }
}  // namespace StarMap

namespace AmuPark {
// The store does not know these namespaces, so the text itself must differ from that of
// `Challenge::DIALOG`.
inline constexpr char DIALOG[] = "Park_Show_Dialog";
// No separator stands between the prefix and the game's name.
inline std::string Tickets(std::string_view game) { return "AmusementPark" + std::string(game); }
}  // namespace AmuPark

namespace Backpack {
// `Prop("Hint")` gives "Prop_Hint".
inline std::string Prop(std::string_view name) { return "Prop_" + std::string(name); }
}  // namespace Backpack

}  // namespace twinpath::GEnum
