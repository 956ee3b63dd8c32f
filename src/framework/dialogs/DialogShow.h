#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// A dialog that opens by itself, and that its close button or the back key closes.
class DialogShow : public DialogBase {
 public:
  Ref<MButton> closeBtn;
  bool bStartOpen = true;
  /// Runs after the dialog has been closed through `ClickClose`.
  Callback<> func_callback_close;

  void ClickClose(MButton& button);

  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnUpdate(float seconds) override;
};

}  // namespace twinpath
