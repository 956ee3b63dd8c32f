#pragma once

#include "engine/ui/Text.h"
#include "framework/localisation/LanguageExtend.h"

namespace twinpath {

/// A toast that shows for a second, and then rises and fades by itself.
class IdentityTipDialog : public Component {
 public:
  /// Runs when the toast has gone.
  Callback<> func_close;

  /// `message` is a language key or a plain text.
  template <class... Args>
  static IdentityTipDialog* Create(std::string_view message, const Args&... args) {
    return Show(LanguageExtend::Localise(message, args...));
  }

  void Bind(Fields& fields) override;

 private:
  static IdentityTipDialog* Show(std::string text);
  void FadeAway();

  Ref<Node> tfRoot;
  Ref<Text> contens;
};

}  // namespace twinpath
