#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath::Challenge {

/// Offers to turn the rest of the period into hell mode, for a video.
class EnterHellChallengeDialog : public DialogBase {
 public:
  /// Gets whether the player entered.
  Callback<bool> cback;

  void Show();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void Decline();
  void close(MButton& button);
  void buy(MButton& button);
  void ad();
  void jump();

  Ref<MButton> buyBtn, adBtn, closeBtn;
};

}  // namespace twinpath::Challenge
