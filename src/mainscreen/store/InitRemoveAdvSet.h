#pragma once

#include "engine/ui/Text.h"
#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// The offer to remove the advertisements, as a dialog of its own or as a part of another.
class InitRemoveAdvSet : public Component {
 public:
  Callback<> func_close_callback;

  /// Shows the offer, if it has a price.
  void ShowObj();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ClickBuy();
  void SetPaying(bool paying);
  void Close();

  Ref<Text> textPrice;
  Ref<MButton> btnBuy, closeBtn;
  /// The dialog on the same node, if there is one.
  Ref<DialogBase> pDialog;
};

}  // namespace twinpath
