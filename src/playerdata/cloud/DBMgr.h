#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/data/Serial.h"
#include "playerdata/cloud/SdkFirebaseAuth.h"

namespace twinpath {

/// The save-data manager: fills the records from the device or from the cloud, and is the one gate through
/// which their changes reach the cloud.
class DBMgr : public Object {
 public:
  static DBMgr& I();

  /// The records are ready.
  bool bInitEnd = false;
  /// No cloud account is in use, so the mirror is the save. It is false until the records are loaded, which
  /// keeps a new player's values from being written over the save.
  bool bUseLocalStorage = false;
  bool bCanUseFirebase = false;

  /// The cloud user's id; empty in local mode.
  const std::string& sUID() const { return suid_; }
  /// The name to show for the player.
  const std::string& sName() const { return sname_; }

  /// Chooses the mode and loads the records. The feature tables and the star map's must be loaded before.
  void Init();
  void InitDataAll();
  void ReadLocalData();
  /// Fills the records from the cloud. When that fails the game goes on in local mode, since playing on blank
  /// records would overwrite the account's progress.
  void ReadOnlineData(Callback<> callback);
  void WriteOnlineData();
  /// Estimates the achievements of a player whose progress is older than they are.
  void CheckGuestData();
  /// Cloud mode for that user, or local mode for none.
  void SetUserID(const std::optional<SdkFirebaseAuth::UserInfo>& sInfo);

  // These do nothing in local mode.
  void WriteDoc(std::string_view tableName, const Json& obj);
  void UpdateDoc(std::string_view tableName, const Json& dict);
  /// Replaces a record by its cloud document, if there is one. False when the text is no such document.
  template <class T>
  bool SetOnlineData(T& cls, std::string_view sjson) {
    if (!IsCloudMode() || sjson.empty()) return true;
    try {
      cls = FromJson<T>(Json::Parse(sjson));
    } catch (const DataError&) {
      return false;
    }
    cls.UpdateOnlineData();
    return true;
  }

  void LoginAfter(std::string_view platform);
  /// Returns to local mode as a new player.
  void Logout();
  /// Wipes the key-value store, but for the player's name, the rankings and the device's settings.
  void DeleteAll();
  /// Has the rest of the game take up records that were replaced.
  void UpdateDataAll();
  /// Signs out when the account document shows that the account has moved to another device.
  void CheckDeviceid(std::string_view sjson);
  /// There is nothing to undo: the game listens to no document.
  void ClearListen() {}

 private:
  bool IsCloudMode() const { return !suid_.empty(); }
  void LoadLocal();

  std::string suid_;
  std::string sname_ = "Guest";
};

}  // namespace twinpath
