/*
 * Switches a store tab between its normal and its selected look, using the bound colours and
 * sprites. `StoreDialog` decides which tab is selected.
 */
#include "mainscreen/store/SubChoiceButton.h"

namespace twinpath {

void SubChoiceButton::Bind(Fields& fields) {
  fields.Optional("index", index);
  fields.Required("normalTextColor", normalTextColor);
  fields.Required("selectTextCOlor", selectTextCOlor);
  fields.Required("normalSpriteBg", normalSpriteBg);
  fields.Required("selectSpriteBg", selectSpriteBg);
  fields.Required("showText", showText);
  fields.Required("bgImage", bgImage);
}

void SubChoiceButton::OnStart() {
  // A mirrored tab takes the mirrored place.
  Node& node = GetNode();
  // With a horizontal scale of -1, x = 80 becomes -80, while y is kept.
  node.SetLocalPosition(node.LocalPosition() * Vec2(node.Scale().x, 1));
}

void SubChoiceButton::SetSelect(bool selected) {
  showText->SetColor(selected ? selectTextCOlor : normalTextColor);
  bgImage->SetSprite(selected ? selectSpriteBg : normalSpriteBg);
  // The two sprites may differ in size, so the image is resized after each change.
  bgImage->SetNativeSize();
}

}  // namespace twinpath
