/*
 * Writes a won level into the save records and reports what it has opened. BookWin takes the
 * level's index and follows either the challenge or the normal branch, both of which raise a win
 * count, may move the highest passed level on, and store the stars. Unlocks are tested after that,
 * and sending and saving come last so that they cover the changes of both.
 */
#include "linkgame/results/WinBooking.h"

#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Milestones.h"
#include "playerdata/records/Storage.h"

namespace twinpath::GameResult {
namespace {

void BookChallengeLevel(int index, int stars) {
  DB::AchChallenge().Pool().ModifyInt("winNum", 1);
  int& passed = DB::Challenge().D().maxlv;
  // Only a win at the edge of progress counts: with 7 passed, winning index 7 makes it 8, while
  // replaying index 3 changes nothing.
  if (index == passed) DB::Challenge().Add_("maxlv", ++passed, GEnum::Challenge::MAXLV);
  Global::pChallenge().SetStar(index, stars);
}

void BookNormalLevel(int index, int score, int stars) {
  DataBufferPool& totals = DB::AchUser().Pool();
  totals.ModifyInt("winNum", 1);
  if (score > DB::AchUser().D().maxScore) totals.Set("maxScore", score);
  totals.ModifyInt("sumScore", score);

  int& passed = DB::User().D().maxlv;
  if (index == passed) DB::User().Add_("maxlv", ++passed, GEnum::User::MaxLevel);
  Global::pStarMapMgr().SetStar(index, stars);
}

/// True when the feature was locked until now.
template <class Record>
bool UnlockIfDue(DBAssemble<Record>& feature, int levelsNeeded, std::string_view mirrorKey) {
  // The flag set below ends later calls here, so a single win reports the feature as new although
  // the level condition stays met.
  if (feature.D().unlock || Storage::MaxLevel() < levelsNeeded) return false;
  feature.D().unlock = true;
  feature.Add_("unlock", true, mirrorKey);
  return true;
}

}  // namespace

Unlocks BookWin(int score, int stars) {
  Global::pRecordMgr().Clear();
  // The caller must finish this step by committing or clearing the staged value, as WinDialog
  // does.
  Global::pTask().ModifyTaskTemValue(ExternalTask::TaskType::Lv, 1, false);

  Unlocks unlocks;
  const int index = Global::pLevel().nCurLv();
  if (Global::isChallengeLv()) {
    BookChallengeLevel(index, stars);
  } else {
    BookNormalLevel(index, score, stars);
    unlocks.challenge = UnlockIfDue(DB::Challenge(), kChallengeFrom, GEnum::Challenge::DIALOG);
  }
  unlocks.park = UnlockIfDue(DB::AmuPark(), kParkFrom, GEnum::AmuPark::DIALOG);

  DB::User().Send();
  DB::Challenge().Send();
  DB::AchChallenge().Pool().Save();
  DB::AchUser().Pool().Save();
  return unlocks;
}

}  // namespace twinpath::GameResult
