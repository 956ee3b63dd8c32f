#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "framework/dialogs/DialogShow.h"

namespace twinpath {

/// The message that ends a minor's play.
class IdentityPopDialog : public DialogShow {
 public:
  /// `msg` is a language key or a plain text.
  /// Nothing when the pop-up cannot be built.
  static IdentityPopDialog* Create(std::string_view msg);

  void Bind(Fields& fields) override;

 private:
  Ref<Text> contens;
};

}  // namespace twinpath
