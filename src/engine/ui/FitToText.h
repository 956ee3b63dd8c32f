#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace twinpath {

/// Gives its node the height, or else the width, that the node's text needs at full size.
class FitToText : public Layout {
 public:
  enum class Side { Height, Width };

  void Bind(Fields& fields) override { fields.Optional("side", side_); }

 protected:
  void Arrange() override {
    Node& node = GetNode();
    const Vec2 wanted = node.Get<Text>().PreferredSize();
    node.SetSize(side_ == Side::Height ? Vec2(node.Size().x, wanted.y) : Vec2(wanted.x, node.Size().y));
  }

 private:
  Side side_ = Side::Height;
};

}  // namespace twinpath
