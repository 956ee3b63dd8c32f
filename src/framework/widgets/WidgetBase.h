#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Scales or resizes its node, once, by how much the canvas differs from the one that layouts are drawn for.
class WidgetBase : public Component {
 public:
  enum class EnumScaleMode { None, ScaleX, ScaleY, ScaleMin, ScaleMax };

  /// These two have no effect.
  bool bTopBang = false, bDownBar = false;
  /// Which factor becomes the scale, which multiplies the size, and which the width alone.
  EnumScaleMode kScaleMode{}, kSizeMode{}, kSizeXMode{};

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace twinpath
