#pragma once

#include <vector>

#include "framework/dialogs/DialogShow.h"
#include "playerdata/records/Backpack.h"
#include "playerdata/records/StarMap.h"
#include "playerdata/records/User.h"

namespace twinpath {

/// Shows the account's progress beside this device's, and asks which to keep.
class InitUserInfoComparisonSet : public Component {
 public:
  Ref<DialogShow> pDialog;
  /// Hears whether the player confirmed the cloud's progress or the device's.
  Callback<bool> callback;

  void Init(const DBStruct::User& online_user, const DBStruct::StarMap& online_starmap,
            const DBStruct::Backpack& online_backpack, const DBStruct::User& local_user,
            const DBStruct::StarMap& local_starmap, const DBStruct::Backpack& local_backpack);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnAppQuit() override;

 private:
  static void SetUserInfo(Node& tf, const DBStruct::User& user, const DBStruct::StarMap& starmap,
                          const DBStruct::Backpack& backpack, bool b_online);
  void Select(bool online);
  void ClickBtnSel(MButton& button) { Select(button.nTag == 0); }
  void ClickBtnSure();

  Ref<Node> tfOnline, tfLocal;
  Ref<Node> tfOnlineSel, tfLocalSel;
  std::vector<const Sprite*> spPlatform;
};

}  // namespace twinpath
