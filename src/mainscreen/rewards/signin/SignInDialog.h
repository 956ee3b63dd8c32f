#pragma once

#include <vector>

#include "mainscreen/rewards/FeatureDialog.h"
#include "mainscreen/rewards/signin/SignInItem.h"

namespace twinpath {

/// The seven days of the sign-in, and the button that takes today's gift.
class SignInDialog : public FeatureDialog {
 public:
  static constexpr std::string_view kLayout = "Prefab/SignInDialog";

  /// Runs after the dialog that shows the taken gift.
  Callback<> receivedCallBack;

  /// `onClose` runs only when the player leaves without the gift.
  void Show(Callback<> onClose);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void _ordinary() { _receive(); }
  void _receive();

  Ref<MButton> ordinaryBtn;
  std::vector<Ref<SignInItem>> items;
  /// The index of today's cell.
  int day = 0;
};

}  // namespace twinpath
