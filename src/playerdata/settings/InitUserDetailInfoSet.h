#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogShow.h"

namespace twinpath {

/// The profile dialog: who the player is, how far they have come, and signing in or out.
class InitUserDetailInfoSet : public Component {
 public:
  void Update_UserData();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void ClickSignIn();
  void ClickSignOut();
  void ClickCopyUID();

  Ref<DialogShow> pDialog;
  Ref<Image> imgHead;
  Ref<Text> textName, textUid, textMaxLv, textStar, textGold;
  /// Shuffles, hints and new pictures.
  Ref<Text> textProp1, textProp2, textProp3;
  Ref<MButton> btnSignIn, btnSignOut;
  /// Shown only while there is an ID to copy.
  Ref<MButton> btnCopyUid;
  std::vector<const Sprite*> spPlatform;
};

}  // namespace twinpath
