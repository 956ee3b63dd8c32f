#pragma once

#include "engine/ui/Text.h"
#include "framework/localisation/LanguageExtend.h"

namespace twinpath {

/// A toast that stays until its caller closes it.
class TooltipDialog : public Component {
 public:
  /// `message` is a language key or a plain text.
  template <class... Args>
  void SetMsg(std::string_view message, const Args&... args) {
    contens->SetText(LanguageExtend::Localise(message, args...));
  }
  void Close();

  void Bind(Fields& fields) override;

 protected:
  Ref<Node> tfRoot;
  Ref<Text> contens;
};

}  // namespace twinpath
