#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/records/PropID.h"

namespace twinpath {

/// Gives `icon` the picture of a prop, at its own size.
void ShowPropIcon(Image& icon, PropID kind);

/// One reward as a cell: its picture and how many.
class RewardItem : public Component {
 public:
  void Init(PropID kind, int count);
  /// If the cell shows gold, coins fly from it to the topmost gold counter. They are only a show.
  void FlyCoins() const;

  void Bind(Fields& fields) override;

 private:
  Ref<Image> icon;
  Ref<Text> valueTex;
  bool isGold_ = false;
};

}  // namespace twinpath
