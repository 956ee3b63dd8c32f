/*
 * Checks that the player's records come back from the store as they were left. A test puts values
 * under store keys, loads, and compares the DB records, which AllRecords gathers as one JSON
 * object and At reads by dotted path. MirroredFields ties each store key to such a path. What is
 * set before Load plays the part of an earlier save; RestartAndLoad shows what was really written.
 */
#include "drive/Playthrough.h"
#include "framework/loading/File.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/RecordDate.h"
#include "playerdata/records/Storage.h"
#include "support/RecordsTest.h"

namespace twinpath {
namespace {

using SaveRecords = RecordsTest;
using testing::ElementsAre;

// The member names here are the first step of the paths in MirroredFields, so renaming one breaks
// the lookups there.
Json AllRecords() {
  return Json::Object({{"users", ToJson(DB::User().D())},
                       {"tasks", ToJson(DB::Task().D())},
                       {"challenges", ToJson(DB::Challenge().D())},
                       {"starmaps", ToJson(DB::StarMap().D())},
                       {"others", ToJson(DB::Other().D())},
                       {"parks", ToJson(DB::AmuPark().D())},
                       {"backpacks", ToJson(DB::Backpack().D())},
                       {"achievement_users", ToJson(DB::AchUser().D())},
                       {"achievement_challenges", ToJson(DB::AchChallenge().D())},
                       {"achievement_parks", ToJson(DB::AchPark().D())}});
}

// Goes one member deeper for each name between dots: "users.bgUnlock.7" takes users, then
// bgUnlock, then the entry for id 7.
Json At(Json value, std::string_view path) {
  for (const auto name : std::views::split(path, '.')) value = value[{name.begin(), name.end()}];
  return value;
}

/// Each mirror key, its field, and a value that a new player does not have.
std::vector<std::tuple<std::string, std::string, Json>> MirroredFields() {
  const Json list = Json::Parse("[1,2]");
  std::vector<std::tuple<std::string, std::string, Json>> fields = {
      {"RemoveAds", "users.bExeAd", true},
      {"MaxLevel", "users.maxlv", 31},
      {"NewLevel", "users.newlv", 32},
      {"UserInfo_HeadId", "users.nHeadId", 3},
      {"SignIn_Day", "users.siDay", 4},
      {"SignIn_Time", "users.siTime", "2025/1/1 0:00:00"},
      {"SignIn_Received", "users.siReceive", true},
      {"StarChest_Star_Num", "users.scStar", 5},
      {"StarChest_Id", "users.scid", 6},
      {"StarChest_FirstReceive", "users.scReceive", false},
      {"Background_Selected_Id", "users.bgSid", 7},
      {"Background_Tip", "users.bgTip", true},
      {"Background_Owned_7", "users.bgUnlock.7", true},
      {"Background_Settlement_Tip_7", "users.bgSeTip.7", true},
      {"Background_Settlement_Tip_Condition_7", "users.bgSeTipCondition.7", 8},
      {"Theme_Selected_Ids", "users.teSid", list},
      {"Theme_Tip", "users.teTip", true},
      {"Theme_Owned_2", "users.teUnlock.2", true},
      {"Turntable_Num", "users.tuNum", 2},
      {"Turntable_Time", "users.tuTime", "2025/1/2 0:00:00"},
      {"PigBankGold", "users.pigGold", 900},
      {"NewTask_Show_Info", "tasks.infos",
       Json::Parse(R"([{"id":3,"type":1,"index":2},{"id":9,"type":2,"index":1}])")},
      {"Challenge_Current_Id", "challenges.cid", 2},
      {"Challenge_Max_Lv", "challenges.maxlv", 3},
      {"Challenge_IsHellMode", "challenges.bHellMode", true},
      {"Challenge_Chest_IsReceived", "challenges.bReceive", true},
      {"Challenge_Show_Dialog", "challenges.unlock", true},
      {"Challenge_Chest_Id", "challenges.chestid", 4},
      {"Challenge_PosId", "challenges.posid", 5},
      {"Challenge_Used_PosId", "challenges.usedid", list},
      {"Challenge_Refresh_Time", "challenges.refTime", "2025/1/3 0:00:00"},
      {"Challenge_Star_Num", "challenges.lvStar", list},
      {"Level_Star_12", "starmaps.lvStar.12", 2},
      {"LoginGame3Count", "others.login3c", 3},
      {"WinAdvGoldOpenCondition", "others.adGoldOpen", 40},
      {"others.wadMagicStick", "others.wadMagicStick", 1},
      {"WatchAdvReplaceTheme", "others.wadTheme", 2},
      {"WatchAdvHint", "others.wadHint", 3},
      {"WatchAdvRefresh", "others.wadRefresh", 4},
      {"FirstdayOneSec", "others.firstDay", "2025/1/4 0:00:00"},
      {"LoginDaily_FirstdaySec", "others.loginDaily", "2025/1/5 0:00:00"},
      {"FreeGold_Watched_Num", "others.FGAdvNum", 2},
      {"FreeGold_Refresh_Time", "others.FGRefTime", "2025/1/6 0:00:00"},
      {"FreeGold_Chest", "others.FGChest", true},
      {"RateUsOpen", "others.RateUsOpen", true},
      {"FirstBegin", "others.FirstBegin", true},
      {"User_Total_Adv_Num", "others.nAdNum", 17},
      {"Park_Show_Dialog", "parks.unlock", true}};
  int number = 100;
  // Gives each counter a number of its own, from 101 upwards, so that two mirrors that were
  // swapped would show. sumStar is left out because it is expected to follow from the levels'
  // stars, not from a value written here.
  const auto addEach = [&](const std::string& path, const Json& counters, const std::string& keyStart) {
    for (const auto& [name, count] : counters.Members()) {
      if (name != "sumStar") fields.emplace_back(keyStart + name, path + "." + name, ++number);
    }
  };
  // Only the member names are used, not the counts. That is why a second call after a restart,
  // when the counts have changed, still pairs the same keys with the same values. The records must
  // be loaded first.
  const Json records = AllRecords();
  addEach("parks.tickets", records["parks"]["tickets"], "AmusementPark");
  addEach("backpacks.prop", records["backpacks"]["prop"], "Prop_");
  for (const std::string name : {"achievement_users", "achievement_challenges", "achievement_parks"}) {
    addEach(name, records[name], name + ".");
  }
  // These have no separate key: the path itself is the key in the store.
  for (const char* path : {"users.totalTime", "tasks.detail.sumCompleteNum", "challenges.newlv"}) {
    fields.emplace_back(path, path, ++number);
  }
  return fields;
}

TEST_F(SaveRecords, ANewPlayerStartsWithTheGifts) {
  // A count stored for this prop doesn't bring it back: the props loaded below are the gifts
  // alone.
  game().Set("Prop_Theme", 4);
  Load();
  EXPECT_EQ(ToJson(DB::Backpack().D().prop),
            Json::Parse(R"({"Atlas":5,"Hint":7,"MagicStick":1,"Money":500,"Refresh":5})"));
  EXPECT_EQ(ToJson(DB::AmuPark().D().tickets),
            Json::Parse(R"({"FindSame":3,"Klotski":3,"WoodBlock":3,"Zuma":3})"));
  EXPECT_THAT(DB::Task().D().types, ElementsAre(0, 0, 0));
  EXPECT_EQ(DaysSinceRecordDate(DB::User().D().tuTime), 2);
  EXPECT_EQ(DB::User().D().scid, -1);
  EXPECT_EQ(DBMgr::I().sName(), "Guest");
  EXPECT_TRUE(DBMgr::I().bInitEnd);
}

TEST_F(SaveRecords, MirroredFieldsSurviveARestart) {
  Load();
  // Rows for background 7 and theme 2, the ids that MirroredFields marks as selected or owned.
  Util::File::WriteFile("Json/cfbt_Background.json", R"([{"id":7,"isFree":1}])");
  Util::File::WriteFile("Json/cfbt_Theme.json", R"([{"id":2,"isFree":1}])");
  for (const auto& [key, field, value] : MirroredFields()) Mirror::Write(key, value);
  // Three keys make up the one list tasks.types, so they can't be rows of MirroredFields, which
  // pairs one key with one field.
  for (const char* type : {"0", "Block", "Lv"}) Mirror::Write(std::string("NewTask_") + type, 5);
  RestartAndLoad();
  EXPECT_THAT(DB::Task().D().types, ElementsAre(5, 5, 5));
  for (const auto& [key, field, value] : MirroredFields()) EXPECT_EQ(At(AllRecords(), field), value) << key;
  // With MaxLevel at 31, each level counts three stars, 93 in all, except level 12, for which
  // Level_Star_12 says 2. That leaves 92.
  EXPECT_EQ(DB::AchUser().D().sumStar, 31 * 3 - 1);
}

// A feature that changes a record and forgets its mirror shows up here.
TEST_F(SaveRecords, WhatPlayingChangesIsReadBack) {
  options.startGame = true;
  // Starting at 24 and playing until 26 adds two real wins to the 24 that are assumed.
  StartAtMainScreen(game(), 24);
  Playthrough(game()).UntilLevel(26);
  game().Background();
  const Json played = AllRecords();
  ASSERT_EQ(At(played, "achievement_users.winNum"), 26) << "the wins before these two are estimated";
  // Loads the records again within the same launch. A field that was changed only in memory
  // returns with its old value and differs from the copy.
  DBMgr::I().Init();
  for (const auto& [name, record] : AllRecords().Members()) EXPECT_EQ(record, played[name]) << name;
}

TEST_F(SaveRecords, DamagedValuesAreSetAsideAndTheRestLoads) {
  // One kind of damage each: JSON that breaks off, a list with one wrong element, a row with type
  // 9, a day that doesn't exist, a number in place of a date, and text in place of a number.
  const std::map<std::string, Json> damage = {{"Theme_Selected_Ids", "[1,"},
                                              {"Challenge_Star_Num", R"([1,"x"])"},
                                              {"NewTask_Show_Info", R"([{"id":1,"type":9}])"},
                                              {"SignIn_Time", "2025/2/30 0:00:00"},
                                              {"Turntable_Time", 5},
                                              {"Prop_Hint", "many"}};
  for (const auto& [key, value] : damage) game().Set(key, value);
  game().Set("MaxLevel", 12);
  Load();
  // The value is kept unchanged under a second key, so nothing the player had is lost when a
  // default takes its place.
  for (const auto& [key, value] : damage) EXPECT_EQ(game().Get(key + ".damaged"), value) << key;
  // One bad element rejects the whole list; the good 1 before it isn't kept.
  EXPECT_THAT(DB::Challenge().D().lvStar, testing::IsEmpty());
  // The fallbacks are today for the sign-in time and the gift of 7 for the hints, while the intact
  // MaxLevel is still read.
  EXPECT_EQ(RecordDate(DB::User().D().siTime), DateTime::Today());
  EXPECT_EQ(Global::pProp().hint(), 7);
  EXPECT_EQ(Storage::MaxLevel(), 12);
}

TEST_F(SaveRecords, WildNumbersAreBroughtIntoRange) {
  Load();
  for (const int wild : {-INT_MAX, -1, INT_MAX}) {
    // The number also goes under keys that hold lists, dates or flags, so this tries wrong types
    // as well as wrong sizes.
    for (const auto& [key, field, value] : MirroredFields()) game().Set(key, wild);
    game().Set("Prop_Money", wild);
    RestartAndLoad();
    // Negative numbers become 0 and huge ones the upper limit, which is 6 for siDay and 3 for the
    // stars of a level.
    EXPECT_EQ(Storage::MaxLevel(), wild < 0 ? 0 : Limits::kMostLevels);
    EXPECT_EQ(DB::User().D().siDay, wild < 0 ? 0 : 6);
    EXPECT_EQ(Global::pStarMapMgr().GetStar(11), wild < 0 ? 0 : 3);
    // From the largest int, adding 1000 must not wrap round to a negative sum; from a negative
    // one, the count must have been raised to at least 0 first.
    Global::pProp().Modify(PropID::Money, 1000, true, false);
    EXPECT_GE(Global::pProp().money(), 1000);
  }
}

TEST_F(SaveRecords, NothingIsWrittenOverTheSaveBeforeItIsLoaded) {
  game().Set("users.totalTime", 500);
  // This runs on records that are not loaded yet. If it wrote its own total, the 500 in the store
  // would be gone before Load reads it.
  DB::User().D().UpdateGameTotalTime();
  Load();
  // Each step adds whole seconds only, and a clock set back adds nothing: 500 + 2 + 0 + 2 = 504.
  // Keeping the fractions would give 505.
  for (const double seconds : {2.7, -3600.0, 2.7}) {
    game().SetClock(DateTime::Now().AddSeconds(seconds));
    DB::User().D().UpdateGameTotalTime();
  }
  EXPECT_EQ(game().Get("users.totalTime"), 504);
}

TEST_F(SaveRecords, StagedEditsApplyTogetherOrNotAtAll) {
  Load();
  DataBufferPool& pool = DB::Task().Pool();
  pool.ModifyInt("detail.sumCompleteNum", 5);
  // Drops the staged 5, so only the three ones that follow count and the sum ends at 3, not 8.
  pool.Clear();
  for (int i = 0; i < 3; ++i) pool.ModifyInt("detail.sumCompleteNum", 1);
  // The part after the bar picks element 2 of the list, and the last argument is the store key
  // that mirrors it.
  pool.ModifyInt("types.|List<int>-2", 4, "NewTask_Lv");
  bool calledBack = false;
  // An edit of an unknown field must neither stop the other edits nor swallow its callback.
  pool.Set("noSuchField", 1, {&App(), [&] { calledBack = true; }});
  // Until Save, the edits wait in the pool and the record is unchanged.
  EXPECT_EQ(DB::Task().D().detail.sumCompleteNum, 0);

  pool.Save();
  EXPECT_TRUE(calledBack);
  EXPECT_THAT(DB::Task().D().types, ElementsAre(0, 0, 4));
  RestartAndLoad();
  EXPECT_THAT(DB::Task().D().types, ElementsAre(0, 0, 4));
  EXPECT_EQ(DB::Task().D().detail.sumCompleteNum, 3);
}

TEST_F(SaveRecords, ALevelsStarsOnlyEverRise) {
  game().Set("MaxLevel", 20);
  game().Set("Level_Star_1", 1);
  Load();
  // Index 0 is the level stored as Level_Star_1. Going from 1 to 2 counts as one star gained this
  // week; the later 1 is lower and is ignored.
  Global::pStarMapMgr().SetStar(0, 2);
  Global::pStarMapMgr().SetStar(0, 1);
  RestartAndLoad();
  const StarMapMgr& map = Global::pStarMapMgr();
  // Twenty finished levels at three stars make 60, and the first level holds 2, hence 59.
  EXPECT_EQ(map.GetStarToString(*map.cfgs[0]), "59/60");
  EXPECT_EQ(DB::AchUser().D().sumWeekStar, 1);
  EXPECT_EQ(map.GetCurStarName(), map.cfgs[1]->name);
  EXPECT_TRUE(map.IsSwitchScene());
  // Once the highest level reaches the end of the map, there is no further scene to switch to.
  Storage::SetMaxLevel(map.GetMaxLvCount());
  EXPECT_FALSE(map.IsSwitchScene());
}

}  // namespace
}  // namespace twinpath
