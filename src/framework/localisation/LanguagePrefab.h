#pragma once

#include "framework/localisation/LanguageBase.h"

namespace twinpath {

/// Keeps a child built from the template that the current language names.
class LanguagePrefab : public LanguageBase {
 public:
  void Bind(Fields& fields) override;

  Ref<Node> targetTransform;

 protected:
  void OnSet() override;
};

}  // namespace twinpath
