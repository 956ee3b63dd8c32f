#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"
#include "playerdata/records/AmusementParkType.h"

namespace twinpath {

/// One game's card on the park screen: its tickets, and the button that starts it.
class AmusementParkItem : public Component {
 public:
  void ClickBtnGo(MButton& button);
  /// The day's last game, for a video.
  void ClickBtnAdv(MButton& button);
  void ClickBtnHelp(MButton&) {}

  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void GoParkGame_(MButton& pressed);

  AmusementParkType kType = AmusementParkType::Zuma;
  Ref<Text> textCount;
  /// Stands in for the bar with the buttons once the game is played out.
  Ref<Text> textHint;
  /// Only the wood-block card has one.
  Ref<Text> maxScoreTex;
  Ref<MButton> btnAdv, btnStart;
  Ref<Node> tfCount, tfDownBar;
  int _nCount = 0;
};

}  // namespace twinpath
