#pragma once

#include "engine/scene/Fields.h"

namespace twinpath {

/// The button that leads to the rankings. It also begins each new week.
class InitRankingSet : public Component {
 public:
  /// Opens the rankings; a player without a name must enter one first.
  void ClickBtnGo();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
};

}  // namespace twinpath
