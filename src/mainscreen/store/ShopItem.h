#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"
#include "playerdata/records/PropID.h"

namespace twinpath {

/// A pack of one prop, sold for gold in the store.
class ShopItem : public Component {
 public:
  void Buy();

  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void CountOwned(int from, int to);
  void ShowOwned(int count);
  void FloatGain();

  PropID kPropId = PropID::Hint;
  Ref<Image> imgIco;
  Ref<Text> scoreText, numText, priceText, countText;
  int nCount = 0;
  int nPrice = 0;
  Tween gain_;
};

}  // namespace twinpath
