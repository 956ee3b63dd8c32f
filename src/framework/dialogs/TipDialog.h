#pragma once

#include "engine/ui/Text.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/localisation/LanguageExtend.h"

namespace twinpath {

/// The message box, with Yes and perhaps No.
class TipDialog : public DialogBase {
 public:
  /// `answer` hears, once the box has closed, whether it was Yes.
  void Show(std::string message, bool isTwoBtn, Callback<bool> answer);

  /// `message` is a language key or a plain text.
  template <class... Args>
  void SetMsg(std::string_view message, const Args&... args) {
    contens->SetText(LanguageExtend::Localise(message, args...));
  }

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Answer(bool yes);

  Ref<MButton> yesBtn, noBtn;
  Ref<Text> contens;
  Callback<bool> cBack;
};

}  // namespace twinpath
