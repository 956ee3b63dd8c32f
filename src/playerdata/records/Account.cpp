/*
 * Fills the account record from the signed-in cloud account and this device's id, then passes it
 * on. `Write` hands over the whole record, while `RefreshAccount` queues just the fields that
 * differ and then sends them.
 */
#include "playerdata/records/Account.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "framework/logging/MDebug.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/cloud/SdkFirebaseAuth.h"
#include "playerdata/records/DB.h"

namespace twinpath::DBStruct {
namespace {

Account SignedInAccount() {
  const CloudAccount account = SdkFirebaseAuth::getAccount();
  return {.name = account.name,
          .email = account.email,
          .photoUrl = account.photoUrl,
          .providerid = account.providerid,
          .uid = account.uid,
          .userid = account.userid,
          .deviceid = App().GetHost().Info().deviceId};
}

}  // namespace

void Account::Write() {
  *this = SignedInAccount();
  Record::Write();
}

void Account::RefreshAccount() {
  // The old values must be copied before the record is overwritten, or no field would ever appear
  // changed.
  const Json before = ToJson(*this);
  *this = SignedInAccount();
  Describe([&](std::string_view field, const std::string& value) {
    if (before[field] != Json(value)) DB::Account().Add(field, value);
  });
  MDebug::Log(fmt::format("=========RefreshAccount bUseLocalStorage:{}", DBMgr::I().bUseLocalStorage));
  DB::Account().Send(false);
}

}  // namespace twinpath::DBStruct
