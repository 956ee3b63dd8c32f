#pragma once

#include <string_view>

#include "framework/dialogs/DialogBase.h"
#include "linkgame/scene/LostType.h"

namespace twinpath::GameResult {

/// The id of the revive dialog's countdown.
inline constexpr std::string_view kResurgenceTimer = "ResurgenceTimer";

/// The revive buttons of the dialog on the same node: for a video where there is one, and else for gold.
class InitResurgenceSet : public Component {
 public:
  LostType kType = LostType::TimeOut;

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ClickBtnAdvRebirth(MButton& button);
  void ClickBtnGoldRebirth(MButton& button);
  /// `stype` tells the analytics what paid for it.
  void Rebirth_(std::string_view stype);

  Ref<Node> tfBtnAdv, tfBtnGold;
  Ref<DialogBase> pDialog;
};

}  // namespace twinpath::GameResult
