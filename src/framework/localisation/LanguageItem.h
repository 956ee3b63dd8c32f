#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace twinpath {

/// Marks a row of a list of languages with its key. Choosing is left to the list's dialog.
class LanguageItem : public Component {
 public:
  void ClickToggle() {}
  void ClickBtn() {}

  void Bind(Fields& fields) override {
    fields.Optional("toggle", toggle);
    fields.Optional("key", key);
  }

  Ref<Node> toggle;
  std::string key;
};

}  // namespace twinpath
