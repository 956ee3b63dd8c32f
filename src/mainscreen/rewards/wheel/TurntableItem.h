#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/records/Reward.h"

namespace twinpath {

/// One sector of the lucky wheel.
class TurntableItem : public Component {
 public:
  Ref<Image> icon;
  /// Shown while the sector is under the pointer.
  Ref<Node> lightObj;
  Reward rew;

  void Init(const cfbt_Turntable& row);

  void Bind(Fields& fields) override;

 private:
  Ref<Text> value;
};

}  // namespace twinpath
