/*
 * Settles, after a login, whether the account's or the device's progress is kept. The account
 * document's status starts it: a found document leads to a download of the other records into a
 * separate `Download`, with a counter latch that calls `Choose` once all have answered. The
 * records in play stay untouched until `TakeOver` replaces them together. Keeping the device's
 * progress goes through `UploadDoc_`, which writes every record to the cloud.
 */
#include "playerdata/cloud/LoginFinishListen.h"

#include <vector>

#include "framework/dialogs/SceneMgr.h"
#include "framework/events/CounterMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/logging/MDebug.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/cloud/InitUserInfoComparisonSet.h"
#include "playerdata/cloud/SdkFirebaseDB.h"
#include "playerdata/cloud/SdkLOGIN.h"
#include "playerdata/records/DB.h"

namespace twinpath {
namespace {

// Names the counter that the reads share; each `Add` needs one `Del`.
constexpr std::string_view kLatch = "ReadOnlineData";

}  // namespace

/// The account's records on their way from the cloud.
struct LoginFinishListen::Download {
  DBStruct::Account account;
  DBStruct::User user;
  DBStruct::Task task;
  DBStruct::Challenge challenge;
  DBStruct::StarMap starMap;
  DBStruct::Other other;
  DBStruct::AmusementPark park;
  DBStruct::Backpack backpack;
  DBStruct::AchievementUser achUser;
  DBStruct::AchievementChallenge achChallenge;
  DBStruct::AchievementPark achPark;

  /// The records of which the cloud has no document.
  std::vector<IDBAssembleBase*> missing;
  // One bad record spoils the whole download, as progress pieced together from two sources would
  // not match.
  bool failed = false;

  /// Visits each record but the account's, with the assembly that it is meant for.
  void ForProgress(const auto& visit) {
    visit(user, DB::User());
    visit(task, DB::Task());
    visit(challenge, DB::Challenge());
    visit(starMap, DB::StarMap());
    visit(other, DB::Other());
    visit(park, DB::AmuPark());
    visit(backpack, DB::Backpack());
    visit(achUser, DB::AchUser());
    visit(achChallenge, DB::AchChallenge());
    visit(achPark, DB::AchPark());
  }

  /// Replaces the records in play.
  void TakeOver() {
    // The assemblies get their records before the missing ones are written, since `WriteData`
    // takes no record and works from what the assembly holds.
    DB::Account().SetD(account);
    ForProgress([](const auto& record, auto& assembly) { assembly.SetD(record); });
    // Updates alone would make a document whose other fields read as zero.
    for (IDBAssembleBase* assembly : missing) assembly->WriteData();
    DB::Account().D().RefreshAccount();
    // Comes last, when no assembly holds the old progress any more.
    DBMgr::I().UpdateDataAll();
  }
};

void LoginFinishListen::OnCreate() {
  DispatcherMgr::On(Events::kLoginFinishReadData, this, &LoginFinishListen::LoginFinishReadData);
}

void LoginFinishListen::LoginFinishReadData(const std::string& sjson, const std::string& status) {
  status == SdkFirebaseDB::kFound ? DownloadDoc_(sjson) : UploadDoc_();
}

// Serves both an account without a document and a player who keeps the device's progress. The user
// must be set already, as nothing is written without one.
void LoginFinishListen::UploadDoc_() {
  DispatcherMgr::Emit(Events::kUpdateUserData);
  DBMgr::I().WriteOnlineData();
  SceneMgr::CloseWaiting();
}

void LoginFinishListen::DownloadDoc_(const std::string& sjson) {
  MDebug::Log("=====================_DownloadDoc");
  // Each reply holds a share of the download, which keeps the record references below valid until
  // the last one has arrived.
  const auto download = std::make_shared<Download>();
  CounterMgr::Create({this, [this, download] { Choose(download); }}, kLatch);
  CounterMgr::Add(kLatch);  // holds the latch until every read is under way
  // The account document came with the event, so it needs no read of its own.
  download->failed = !DBMgr::I().SetOnlineData(download->account, sjson);

  download->ForProgress([&](auto& record, IDBAssembleBase& assembly) {
    // A record without a document keeps these starting values, because `SetOnlineData` leaves it
    // alone when the text is empty.
    record.InitData();
    const auto take = [download, &record, &assembly](const std::string& document, const std::string& status) {
      if (status == SdkFirebaseDB::kNoDocument) download->missing.push_back(&assembly);
      // The text of a failed read is not parsed, and a failure once noted is never cleared by a
      // later success.
      download->failed |= status == SdkFirebaseDB::kFailed || !DBMgr::I().SetOnlineData(record, document);
      // Must be the last step, since it can open the latch and run `Choose`, which needs this
      // reply's result.
      CounterMgr::Del(kLatch);
    };
    // Counted before the read starts, in case the reply comes at once.
    CounterMgr::Add(kLatch);
    SdkFirebaseDB::ReadDoc(assembly.sDBName, DBMgr::I().sUID(), {this, take});
  });
  // Gives up the hold taken above. Ten records make eleven `Add` calls in all, matched by ten
  // replies and this `Del`; if the replies are already in, `Choose` runs here.
  CounterMgr::Del(kLatch);
}

void LoginFinishListen::Choose(const std::shared_ptr<Download>& download) {
  // Nothing in play has been replaced yet, so giving up costs the device no progress.
  if (download->failed) return SdkLOGIN::GiveUp("Login.CannotRead");
  SceneMgr::CloseWaiting();
  // A device without a passed level has nothing to lose, so the cloud's progress is taken without
  // asking.
  if (DB::User().D().maxlv == 0) return download->TakeOver();

  auto* choice = SceneMgr::AddTopNode<InitUserInfoComparisonSet>("Prefab/LoginComparisonDialog");
  // Without the dialog the player cannot choose, so the login is undone rather than either side
  // overwritten.
  if (!choice) return SdkFirebaseAuth::SignOut(false);
  choice->Init(download->user, download->starMap, download->backpack, DB::User().D(), DB::StarMap().D(),
               DB::Backpack().D());
  choice->callback = {this, [this, download](bool cloud) { cloud ? download->TakeOver() : UploadDoc_(); }};
  // Closing without a choice ends the login and leaves both sides as they are.
  choice->pDialog->func_callback_close = {this, [] { SdkFirebaseAuth::SignOut(false); }};
}

}  // namespace twinpath
