#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath {

/// Fades its node in when that is first shown.
class TweenFade : public Component {
 public:
  /// How long the fade takes.
  float fDelay = 0.3f;
  float fAlphaStart = 0;
  float fAlphaEnd = 1;

  void Bind(Fields& fields) override {
    fields.Optional("fDelay", fDelay);
    fields.Optional("fAlphaStart", fAlphaStart);
    fields.Optional("fAlphaEnd", fAlphaEnd);
  }

 protected:
  void OnStart() override {
    GetNode().GetOrAdd<CanvasGroup>().alpha = fAlphaStart;
    TweenMgr::FadeTo(*this, fAlphaStart, fAlphaEnd, fDelay);
  }
};

}  // namespace twinpath
