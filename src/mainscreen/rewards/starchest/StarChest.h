#pragma once

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// Shows on the main screen how full the star chest is. It opens one that was left full, as happens when the
/// game is closed before the win dialog has paid it.
class StarChest : public Component {
 public:
  void Init();
  void ReceiveReward();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<MButton> receiveBtn;
  Ref<Text> valueTex;
  Ref<Image> bar;
  Ref<Animation> anim;
  Ref<Node> tip;
  Row<cfbt_StarChest> cfg;
};

}  // namespace twinpath
