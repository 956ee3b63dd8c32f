#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Lowers the top edge of its panel below the display's notch.
class NotchFit : public Component {
 public:
  bool bUpOffset = true;
  /// Has no effect.
  bool bDownOffset = false;

  static bool IsIPad();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace twinpath
