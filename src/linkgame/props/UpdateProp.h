#pragma once

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "playerdata/records/PropID.h"

namespace twinpath {

/// Shows how much of one prop the player has, and follows its changes while it is enabled.
class UpdateProp : public Component {
 public:
  Ref<Text> textui;
  /// The badge that offers more; a display may have none.
  Ref<Node> objBtnBuy;
  PropID kProp = PropID::Money;

  void UpdateText(int last, int end);
  virtual void UpdateBtnBuy(int count);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override { textui->SetText(""); }
  void OnEnable() override;
  void OnDisable() override;

  int StoredCount() const;

 private:
  void ShowCount(int count) { textui->SetText(std::to_string(count)); }

  Tween counting_;
};

}  // namespace twinpath
