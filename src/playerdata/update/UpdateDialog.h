#pragma once

#include <string_view>

#include "framework/dialogs/TipDialog.h"

namespace twinpath {

/// Asks whether to download a new version of the app.
class UpdateDialog : public TipDialog {
 public:
  /// `msg` and `yescontent` are language keys or plain texts; an empty `yescontent` keeps the button's own.
  /// Without its layout it gives nothing and never calls back: the caller decides what a missing offer means.
  static UpdateDialog* CreateUpdateDialog(std::string_view msg, bool isTwoBtn, Callback<bool> cBack,
                                          std::string_view yescontent = "");

  void SetYesButtonContent(std::string_view text) { yesContent->SetText(LanguageExtend::Localise(text)); }
  void SetNoButtonContent(std::string_view text) { noContent->SetText(LanguageExtend::Localise(text)); }

  void Bind(Fields& fields) override;

 private:
  Ref<Text> yesContent, noContent;
};

}  // namespace twinpath
