#pragma once

#include <string_view>

#include "framework/dialogs/DialogShow.h"

namespace twinpath {

class SdkLOGIN;

namespace LoginAndFireStore {

/// The sign-in dialog, with a button for each provider.
class LoginPanel : public Component {
 public:
  /// Without a network it keeps the player waiting for a moment, and then says so.
  static bool IsNetworkReachability();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Offer(MButton& button, std::string_view platform, void (SdkLOGIN::*login)());
  // The player agreed to both texts on the first screen, so the dialog does not show them again.
  void ClickTermsOfUse() {}
  void ClickPrivacyPolicy() {}

  Ref<DialogShow> pDialog;
  Ref<MButton> btnFaceBook, btnGoogle, btnApple;
};

}  // namespace LoginAndFireStore
}  // namespace twinpath
