#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/NodeContext.h"

namespace twinpath {

/// Fades its node and all below it, or takes them out of play.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// When false, a touch stops here but nothing reacts.
  bool interactable = true;
  /// When false, a touch passes through.
  bool blocksRaycasts = true;

  void Bind(Fields& fields) override {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
  }

  void Restrict(NodeContext& context) const override {
    context.alpha *= alpha;
    context.interactable &= interactable;
    context.blocksRaycasts &= blocksRaycasts;
  }
};

}  // namespace twinpath
