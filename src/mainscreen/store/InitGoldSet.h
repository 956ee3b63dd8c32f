#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// The gold counter. It follows the gold's display events, and a tap on it opens the store.
class InitGoldSet : public Component {
 public:
  Ref<Text> textGold;

  void ClickBtnStore();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowGold();
  void CountGold(int from, int to);
  void Write(int gold) { textGold->SetText(std::to_string(gold)); }

  Tween counting_;
};

}  // namespace twinpath
