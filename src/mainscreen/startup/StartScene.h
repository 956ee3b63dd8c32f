#pragma once

#include "engine/ui/Toggle.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// The first screen: the game starts once the player has agreed to the terms.
class StartScene : public Component {
 public:
  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void SetAgreed(bool agreed);
  void termsBtnClick();
  void privacyBtnClick();
  void startGame();

  Ref<MButton> startBtn;
  Ref<Button> termsBtn, privacyBtn;
  Ref<Toggle> toggleAgree;
};

}  // namespace twinpath
