#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace twinpath {

/// The look of one of the store's tabs.
class SubChoiceButton : public Component {
 public:
  /// 0 is the tab of the offers.
  int index = 0;

  void SetSelect(bool selected);

  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Color normalTextColor = kWhite, selectTextCOlor = kWhite;
  const Sprite* normalSpriteBg = nullptr;
  const Sprite* selectSpriteBg = nullptr;
  Ref<Text> showText;
  Ref<Image> bgImage;
};

}  // namespace twinpath
