/*
 * Node helpers that walk the tree or need some arithmetic, and that keep no state of their own.
 */
#include "framework/extend/TransformExtend.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace twinpath::TransformExtend {

Graphic& SetAlpha(Graphic& graphic, float alpha) {
  graphic.SetAlpha(alpha);
  return graphic;
}

void SetColors(Node& node, Color color) {
  for (Graphic* graphic : node.FindAll<Graphic>()) graphic->SetColor(color);
}

void DestroysInChildren(Node& node) {
  for (Node& child : node.Children()) {
    Tweens::KillOf(child);
    child.Destroy();
  }
}

std::string GetFullName(const Node& node) {
  constexpr std::string_view kStage = "Canvas (Environment).";
  std::string name = node.Parent() ? GetFullName(*node.Parent()) + "." + node.Name() : node.Name();
  // "Canvas (Environment).Main.Icon" becomes "Main.Icon". The stage's own name has no dot after it
  // and stays.
  for (size_t at; (at = name.find(kStage)) != std::string::npos;) name.erase(at, kStage.size());
  return name;
}

float ToAngle(const Node& node, Vec2 point) {
  const Vec2 local = node.ToLocal(point);
  // The swapped arguments put 0 at straight down: a local (1,0) gives 90, (0,1) gives 180, and
  // (-1,0) gives -90, which becomes 270.
  const float degrees = Degrees(std::atan2(local.x, -local.y));
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace twinpath::TransformExtend
