#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace twinpath {

/// The player's name, or for a nameless one the word for a guest in the current language.
std::string ShownPlayerName();

/// The player's picture and name on the main screen, which lead to the profile.
class InitUserInfoSet : public Component {
 public:
  void UpdateInfo() { textName->SetText(ShownPlayerName()); }

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void ClickBtnOpenInfo();

  Ref<Text> textName;
  Ref<Image> imgHead;
};

}  // namespace twinpath
