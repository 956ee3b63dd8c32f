/*
 * Decides whether the game plays from the cloud or from the device, and loads the records
 * accordingly. `suid_` is the switch: while it is empty nothing is written to the cloud, and
 * otherwise it names whose documents are read and written. `Init` picks the mode at the start, and
 * a failed cloud read falls back to the local one. A login only changes the user, whereas a logout
 * also blanks the records and wipes the store. Whoever replaces records calls `UpdateDataAll`
 * afterwards.
 */
#include "playerdata/cloud/DBMgr.h"

#include <fmt/core.h>

#include <memory>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/store/KeyValueStore.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/Needs.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/cloud/SdkFirebaseDB.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

// Sent after a login and after a logout alike. The level is numbered from 1, so a stored maximum
// of 0 goes out as 1.
void TrackLoginFinish() {
  SDKAnalytics::I()
      .Track("LogIn_Finish")
      .Add("LogInType", Storage::LoginPlatform())
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

}  // namespace

DBMgr& DBMgr::I() { return RunScoped<DBMgr>(); }

// Local loading is finished on return, but cloud loading ends in the callback, so callers must
// wait for `bInitEnd`.
void DBMgr::Init() {
  bInitEnd = false;
  const std::optional<SdkFirebaseAuth::UserInfo> info = SdkFirebaseAuth::getUserInfo();
  MDebug::Log(info ? "user " + info->uid : "no user");
  if (!info) {
    LoadLocal();
    bInitEnd = true;
    return;
  }
  MDebug::Log("=============online data");
  // A second pass through the loading screen must read back what was reported just before it.
  for (IDBAssembleBase* assembly : DB::All()) assembly->Flush();
  InitDataAll();
  // The user must be set before the read, which asks for documents under `suid_`.
  SetUserID(info);
  ReadOnlineData({this, [this] {
                    bInitEnd = true;
                    DB::Account().D().RefreshAccount();
                  }});
}

// Also the way back from a failed cloud read: blanking the records first removes whatever the
// documents that did arrive had filled in. `CheckGuestData` comes last because it works from the
// loaded progress.
void DBMgr::LoadLocal() {
  MDebug::Log("=============local data");
  InitDataAll();
  SetUserID(std::nullopt);
  ReadLocalData();
  CheckGuestData();
}

void DBMgr::InitDataAll() {
  for (IDBAssembleBase* assembly : DB::All()) assembly->InitData();
}

void DBMgr::ReadLocalData() {
  for (IDBAssembleBase* assembly : DB::All()) assembly->ReadLocalData();
}

void DBMgr::ReadOnlineData(Callback<> callback) {
  // Shared by all the replies, since they can outlive this call.
  struct Progress {
    // Starts at the full number rather than counting up with the requests, so a reply that comes
    // at once cannot look like the last one.
    size_t awaited = DB::All().size();
    bool failed = false;
  };
  const auto progress = std::make_shared<Progress>();
  for (IDBAssembleBase* assembly : DB::All()) {
    const auto take = [=, this](const std::string& document, const std::string& status) {
      if (status == SdkFirebaseDB::kFailed || !assembly->ReadOnlineData(document)) {
        MDebug::LogError(fmt::format("The cloud document \"{}\" could not be read", assembly->sDBName));
        progress->failed = true;
      } else if (status == SdkFirebaseDB::kNoDocument) {
        // Updates alone would make a document whose other fields read as zero.
        assembly->WriteData();
      }
      // Only the last reply goes on, and a failure is acted on here too, so no late document can
      // overwrite the local records. The callback runs after success and failure alike.
      if (--progress->awaited > 0) return;
      if (progress->failed) LoadLocal();
      callback();
    };
    SdkFirebaseDB::ReadDoc(assembly->sDBName, suid_, {this, take});
  }
}

void DBMgr::WriteOnlineData() {
  for (IDBAssembleBase* assembly : DB::All()) assembly->WriteData();
}

void DBMgr::CheckGuestData() {
  // No level passed means there is nothing to estimate from.
  if (Storage::MaxLevel() == 0) return;
  DBStruct::AchievementUser& totals = DB::AchUser().D();
  // Only a total of zero is filled in, so real counts stay. With a maximum level of 12, a `winNum`
  // of 0 becomes 12 but one of 9 is kept.
  if (totals.sumStar == 0) totals.sumStar = DB::StarMap().D().GetSumStar(DB::User().D());
  if (totals.winNum == 0) totals.winNum = Storage::MaxLevel();
}

void DBMgr::SetUserID(const std::optional<SdkFirebaseAuth::UserInfo>& sInfo) {
  // What was reported for one player must not land in another's documents.
  if (suid_ != (sInfo ? sInfo->uid : "")) {
    // Has to happen while `suid_` still names the previous user, because writes are addressed by
    // it. Setting the same user again flushes nothing.
    for (IDBAssembleBase* assembly : DB::All()) assembly->Flush();
  }
  bUseLocalStorage = !sInfo;
  suid_ = sInfo ? sInfo->uid : "";
  sname_ = sInfo ? sInfo->name : Storage::UserLocalName();
}

// Writes the whole record, whereas `UpdateDoc` sends only the given fields.
void DBMgr::WriteDoc(std::string_view tableName, const Json& obj) {
  if (!IsCloudMode()) return;
  MDebug::Log(fmt::format("===============Save {}", tableName));
  SdkFirebaseDB::WriteDoc(tableName, suid_, obj.Dump());
}

void DBMgr::UpdateDoc(std::string_view tableName, const Json& dict) {
  if (IsCloudMode()) SdkFirebaseDB::UpdateDoc(tableName, suid_, dict);
}

void DBMgr::LoginAfter(std::string_view platform) {
  Storage::SetLoginPlatform(platform);
  const std::optional<SdkFirebaseAuth::UserInfo> info = SdkFirebaseAuth::getUserInfo();
  // Without a user the mode stays as it was, and the waiting screen is closed because no download
  // will follow to close it.
  if (!info) return SceneMgr::CloseWaiting();
  // The records in play are not touched here; they still hold the device's progress, to be
  // compared with the account's.
  SetUserID(info);
  TrackLoginFinish();
}

void DBMgr::Logout() {
  // Comes first, so that pending changes still go to the user who is leaving and the blank records
  // below cannot reach that account.
  SetUserID(std::nullopt);
  InitDataAll();
  DeleteAll();
  UpdateDataAll();
  TrackLoginFinish();
}

// What should survive is copied out before the wipe and written back after it; a new key that must
// be kept needs both steps.
void DBMgr::DeleteAll() {
  MDebug::Log("=============DeleteAll");
  const std::string appleName = Storage::AppleName();
  const std::string localName = Storage::UserLocalName();
  const std::vector<int> starRanking = Storage::RankingStarLocalData();
  const std::vector<int> weekRanking = Storage::RankingWeekLocalData();
  const std::string weekUpdateTime = Storage::RankingWeekUpdateTime();

  App().Store().DeleteAll();

  Storage::SetAppleName(appleName);
  Storage::SetUserLocalName(localName);
  Storage::SetRankingStarLocalData(starRanking);
  Storage::SetRankingWeekLocalData(weekRanking);
  Storage::SetRankingWeekUpdateTime(weekUpdateTime);
  // These settings come from the user record in memory, not from the store, so that record must be
  // in its final state before this call.
  const DBStruct::User& user = DB::User().D();
  StorageMgr::SetBool(GEnum::Device::Music, user.bMusic, false);
  StorageMgr::SetBool(GEnum::Device::Sound, user.bSound, false);
  StorageMgr::SetString(GEnum::Device::Language, user.languageid, false);
}

// Run this after the records are replaced, as the managers and listeners take their values from
// them.
void DBMgr::UpdateDataAll() {
  AudioMgr::I().Init();
  Needs::ReinitManagers();
  Global::SetRemoveAdPeddleNum();
  DispatcherMgr::Emit(Events::kUpdateUserData);
}

void DBMgr::CheckDeviceid(std::string_view sjson) {
  // Text that does not parse is treated like a document without the field: no device is known, so
  // nobody is signed out.
  const Json device = Json::TryParse(sjson).value_or(Json())["deviceid"];
  if (!device.IsString() || device.AsString().empty()) return;
  if (device.AsString() == App().GetHost().Info().deviceId) return;
  SdkFirebaseAuth::SignOut(true);
  Global::CreateTipDialog("Language134", false, {this, [](bool) {
                                                   // The sign-out has already happened when the player
                                                   // answers; the answer only leads back to the main
                                                   // scene, unless that is the current one.
                                                   if (SceneMgr::sCurSceneName() == "MainScene") return;
                                                   SceneMgr::LoadScene("MainScene");
                                                 }});
}

}  // namespace twinpath
