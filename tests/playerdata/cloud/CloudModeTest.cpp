/*
 * Runs the records against a cloud held in memory with a player signed in. Documents are put there
 * before Load, which merges them with defaults or local values; later changes are gathered and
 * sent after a short delay. Tests therefore wait before they look at the cloud, and restart to see
 * what comes back.
 */
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"
#include "support/MemoryCloud.h"
#include "support/RecordsTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class CloudMode : public RecordsTest {
 protected:
  // The cloud member is installed before this body runs, and both happen before Load, so the game
  // starts signed in.
  CloudMode() { cloud.signedIn = true; }

  MemoryCloud& cloud = MemoryCloud::Install(options);
};

TEST_F(CloudMode, OlderDocumentsAreCompleted) {
  // Each document lacks fields or holds an odd value. Missing ones get their defaults, such as 3
  // Klotski tickets, and a count of -4 is raised to -1.
  cloud.documents = {{"users", Json::Parse(R"({"maxlv":8})")},
                     {"tasks", Json::Object()},
                     {"backpacks", Json::Parse(R"({"prop":{"Money":20}})")},
                     {"parks", Json::Parse(R"({"tickets":{"Zuma":-4}})")}};
  Load();
  EXPECT_EQ(Storage::MaxLevel(), 8);
  EXPECT_EQ(DB::User().D().scid, 0);
  EXPECT_THAT(DB::Task().D().types, ElementsAre(0, 0, 0));
  EXPECT_EQ(ToJson(DB::Backpack().D().prop), Json::Parse(R"({"MagicStick":1,"Money":20})"));
  EXPECT_EQ(ToJson(DB::AmuPark().D().tickets), Json::Parse(R"({"Klotski":3,"Zuma":-1})"));
  EXPECT_EQ(DBMgr::I().sName(), "Robin");
}

TEST_F(CloudMode, ChangesTravelInOneBatchAndLeaveTheMirrorAlone) {
  Load();
  Storage::SetMaxLevel(1);
  Storage::SetNewLevel(2);
  game().Wait(0.3f);
  // A later change joins the waiting batch without restarting its delay: the batch is out 0.6
  // seconds after the first change, with just the last maxlv.
  Storage::SetMaxLevel(3);
  EXPECT_THAT(cloud.updates, testing::IsEmpty());
  game().Wait(0.3f);
  EXPECT_THAT(cloud.updates, ElementsAre(Json::Parse(R"({"maxlv":3,"newlv":2})")));
  EXPECT_TRUE(game().Get("MaxLevel").IsNull());
}

TEST_F(CloudMode, ProgressComesBackFromTheCloud) {
  Load();
  Storage::SetMaxLevel(1);
  Global::pProp().Modifys(ParseRewards("0|100,2|3"), false, true);
  // The pause sends each result in a batch of its own, so the second has to replace the first in
  // the cloud.
  for (const int stars : {2, 3}) {
    Global::pStarMapMgr().SetStar(0, stars);
    game().Wait(1);
  }
  RestartAndLoad();
  // 100 gold on top of the 500 at the start, and 3 refreshes on top of 2.
  EXPECT_EQ(Global::pProp().money(), 600);
  EXPECT_EQ(Global::pProp().refresh(), 5);
  EXPECT_EQ(Global::pStarMapMgr().GetStar(0), 3);
}

TEST_F(CloudMode, ADocumentThatCannotBeReadIsNotOverwritten) {
  // A text where a number belongs. The local level 5 is used in its place, and later changes go to
  // the local copy, so the document stays as it was.
  const Json unreadable = Json::Parse(R"({"maxlv":"eighty"})");
  cloud.documents["users"] = unreadable;
  game().Set("MaxLevel", 5);
  Load();
  EXPECT_TRUE(DBMgr::I().bInitEnd);
  EXPECT_EQ(Storage::MaxLevel(), 5);
  Storage::SetMaxLevel(6);
  game().Wait(1);
  EXPECT_EQ(cloud.documents["users"], unreadable);
  EXPECT_EQ(game().Get("MaxLevel"), 6);
}

TEST_F(CloudMode, SigningOutWipesAllButTheNameTheRankingsAndTheSettings) {
  game().Set("termsAgree", 1);
  game().Set("IsMusicOn", 0);
  Load();
  Storage::SetMaxLevel(9);
  Storage::SetUserLocalName("Kim");
  Storage::SetRankingWeekLocalData({4, 5});
  // There is no wait after the changes, so signing out has to send what is still pending before it
  // wipes the local data.
  SdkFirebaseAuth::SignOut(true);
  EXPECT_EQ(cloud.documents["users"]["maxlv"], 9);
  RestartAndLoad();
  EXPECT_EQ(Storage::MaxLevel(), 0);
  EXPECT_TRUE(game().Get("termsAgree").IsNull());
  EXPECT_FALSE(DB::User().D().bMusic);
  EXPECT_EQ(DBMgr::I().sName(), "Kim");
  EXPECT_THAT(Storage::RankingWeekLocalData(), ElementsAre(4, 5));
}

}  // namespace
}  // namespace twinpath
