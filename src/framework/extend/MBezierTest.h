#pragma once

#include "engine/scene/Fields.h"
#include "framework/effects/UILineRenderer.h"
#include "framework/extend/MBezier.h"

namespace twinpath {

/// An aid for laying out a flight: draws a fan of lines from the origin to the points of a quadratic curve.
class MBezierTest : public Component {
 public:
  Vec2 pos1{}, pos2{}, pos3{};
  Color sideColor = kWhite;

  void Bind(Fields& fields) override {
    fields.Optional("pos1", pos1);
    fields.Optional("pos2", pos2);
    fields.Optional("pos3", pos3);
    fields.Optional("sideColor", sideColor);
  }

 protected:
  void OnCreate() override {
    constexpr int kSteps = 200;
    auto& fan = GetNode().GetOrAdd<UILineRenderer>();
    fan.SetLineList(true);
    fan.SetColor(sideColor);
    for (const Vec2 point : MBezier::Creator(pos1, pos2, pos3, kSteps)) {
      fan.AddVector2Point({0, 0});
      fan.AddVector2Point(point);
    }
  }
};

}  // namespace twinpath
