/*
 * Applies the canvas factors to the node on creation, after `Bind` has read which of them to use.
 */
#include "framework/widgets/WidgetBase.h"

#include "engine/scene/Fields.h"
#include "framework/dialogs/SceneMgr.h"

namespace twinpath {
namespace {

float Factor(WidgetBase::EnumScaleMode mode) {
  using enum WidgetBase::EnumScaleMode;
  switch (mode) {
    case ScaleX: return SceneMgr::scale().x;
    case ScaleY: return SceneMgr::scale().y;
    case ScaleMin: return SceneMgr::scale().min;
    case ScaleMax: return SceneMgr::scale().max;
    case None: break;
  }
  // The neutral factor, so that a size mode of `None` changes nothing in the product.
  return 1;
}

}  // namespace

void WidgetBase::Bind(Fields& fields) {
  fields.Optional("bTopBang", bTopBang);
  fields.Optional("bDownBar", bDownBar);
  fields.Optional("kScaleMode", kScaleMode);
  fields.Optional("kSizeMode", kSizeMode);
  fields.Optional("kSizeXMode", kSizeXMode);
}

void WidgetBase::OnCreate() {
  Node& node = GetNode();
  if (kScaleMode != EnumScaleMode::None) node.SetScale(Factor(kScaleMode));
  // The width takes both factors: with 1.2 for each, 100 by 100 becomes 144 by 120.
  node.SetSizeDelta(node.SizeDelta() * Factor(kSizeMode) * Vec2(Factor(kSizeXMode), 1));
}

}  // namespace twinpath
