#pragma once

#include "engine/ui/Image.h"
#include "framework/localisation/LanguageBase.h"
#include "framework/localisation/LanguageExtend.h"

namespace twinpath {

/// Keeps its node's picture in the current language.
class LanguageImage : public LanguageBase {
 protected:
  void OnSet() override { LanguageExtend::SetLBy(GetNode().Get<Image>()); }
};

}  // namespace twinpath
