#pragma once

#include <string>

#include "playerdata/records/DBNames.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

/// The signed-in cloud account. None of it is kept on the device.
struct Account : Record<Account> {
  static constexpr std::string_view kCollection = DBNames::Accounts;

  std::string name;
  std::string email;
  std::string photoUrl;
  std::string providerid;
  std::string uid;
  /// The user's id at the provider.
  std::string userid;
  std::string deviceid;

  void Describe(auto&& field) {
    field("name", name);
    field("email", email);
    field("photoUrl", photoUrl);
    field("providerid", providerid);
    field("uid", uid);
    field("userid", userid);
    field("deviceid", deviceid);
  }

  void InitData() {}
  void ReadLocalData() {}
  void Repair() {}
  /// Takes over the signed-in account first.
  void Write();
  /// Takes over the signed-in account and sends the fields that changed.
  void RefreshAccount();
};

}  // namespace twinpath::DBStruct
