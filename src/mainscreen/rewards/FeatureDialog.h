#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// The dialog of a daily feature. The player can leave it, by its close button or the back key, whenever that
/// button is interactable.
class FeatureDialog : public DialogBase {
 public:
  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;
  /// Runs `cback` at once, and closes.
  virtual void ClickClose();

  Ref<MButton> closeBtn;
  Callback<> cback;
};

}  // namespace twinpath
