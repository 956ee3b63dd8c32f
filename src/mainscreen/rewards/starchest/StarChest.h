#pragma once

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// A small button that shows how full the star chest is, and opens a full one.
class StarChest : public Component {
 public:
  void Init();
  void ReceiveReward();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override { receiveBtn->onClick.Add(this, &StarChest::ReceiveReward); }

 private:
  Ref<MButton> receiveBtn;
  Ref<Text> valueTex;
  Ref<Image> bar;
  Ref<Animation> anim;
  Ref<Node> tip;
  Row<cfbt_StarChest> cfg;
};

}  // namespace twinpath
