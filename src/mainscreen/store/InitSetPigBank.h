#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// The pig bank's button with its progress. It is on show only while the bank holds gold.
class InitSetPigBank : public Component {
 public:
  void UpdatePigBankData();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ClickPig();

  /// Says that the content can be collected.
  Ref<Node> pigTip;
  Ref<Image> imgSilder;
  Ref<Text> textui;
};

}  // namespace twinpath
