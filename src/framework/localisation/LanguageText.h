#pragma once

#include "engine/ui/Text.h"
#include "framework/localisation/LanguageBase.h"
#include "framework/localisation/LanguageExtend.h"

namespace twinpath {

/// Keeps its node's text in the current language.
class LanguageText : public LanguageBase {
 protected:
  void OnSet() override { LanguageExtend::SetLBy(GetNode().Get<Text>(), arguments); }
};

}  // namespace twinpath
