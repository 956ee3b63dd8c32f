/*
 * Maps the property names that clips use to functions that read a value from JSON, get it from a
 * node and set it there. Most entries are made from a getter and setter pair; coordinates, offsets
 * and alpha have functions of their own. Values travel as a variant, so a property must be given
 * the type that its own `read` produces.
 */
#include "engine/animation/AnimatedProperty.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/data/Serial.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace twinpath {
namespace {

template <class T>
AnimatedValue Read(const Json& json) {
  // A picture is given by name and looked up while the clip is read, so a wrong name fails at
  // loading and not in the middle of playing.
  if constexpr (std::is_same_v<T, const Sprite*>) {
    const Sprite* sprite = App().GetResources().FindSprite(json.AsString());
    if (!sprite) throw DataError("there is no picture " + json.Dump());
    return sprite;
  } else {
    return FromJson<T>(json);
  }
}

/// A property that `Owner`, the node itself or one of its components, has a getter and a setter for.
template <class Owner, class T, T (Owner::*get)() const, void (Owner::*set)(T)>
constexpr AnimatedProperty Plain(std::string_view name) {
  // `std::get` throws when the variant holds another type. `fits` uses `Find`, so a caller can ask
  // it whether the node has the owner before using the other two.
  return {name, Read<T>, [](Node& node) -> AnimatedValue { return (node.Get<Owner>().*get)(); },
          [](Node& node, const AnimatedValue& value) { (node.Get<Owner>().*set)(std::get<T>(value)); },
          [](Node& node) { return node.Find<Owner>() != nullptr; }};
}

bool AnyNode(Node&) { return true; }

template <int axis>
constexpr AnimatedProperty Coordinate(std::string_view name) {
  const auto set = [](Node& node, const AnimatedValue& value) {
    // Reads the whole position and changes one axis, so that tracks for "x" and "y" can drive the
    // same node together.
    Vec2 position = node.AnchoredPosition();
    position[axis] = std::get<float>(value);
    node.SetAnchoredPosition(position);
  };
  return {name, Read<float>, [](Node& node) -> AnimatedValue { return node.AnchoredPosition()[axis]; }, set,
          AnyNode};
}

// An offset has no position of its own to report: a clip starts from zero, and going back to zero
// undoes what it added.
AnimatedValue NoOffset(Node&) { return Vec2(0); }

void Shift(Node& node, const AnimatedValue& change) {
  // Adds to wherever the node is now, so other code may move the node meanwhile. Values of (0, 10)
  // and then (0, 25) arrive here as (0, 10) and (0, 15).
  node.SetAnchoredPosition(node.AnchoredPosition() + std::get<Vec2>(change));
}

/// A graphic with nothing below it fades by itself; anything else fades as a group.
Graphic* LoneGraphic(Node& node) {
  // An image without children fades through its own colour; give it a label below, and a group
  // must fade both.
  return node.ChildCount() == 0 && !node.Find<CanvasGroup>() ? node.Find<Graphic>() : nullptr;
}

AnimatedValue GetAlpha(Node& node) {
  const Graphic* graphic = LoneGraphic(node);
  // Even reading may add a group. Its alpha is then what `SetAlpha` changes, as a node with a
  // group no longer counts as a lone graphic.
  return graphic ? graphic->GetColor().a : node.GetOrAdd<CanvasGroup>().alpha;
}

void SetAlpha(Node& node, const AnimatedValue& alpha) {
  if (Graphic* graphic = LoneGraphic(node)) return graphic->SetAlpha(std::get<float>(alpha));
  node.GetOrAdd<CanvasGroup>().alpha = std::get<float>(alpha);
}

// `Named` hands out references into this table, which lasts as long as the program, so tracks can
// keep them.
constexpr AnimatedProperty kProperties[] = {
    Plain<Node, Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>("at"),
    Coordinate<0>("x"),
    Coordinate<1>("y"),
    {"offset", Read<Vec2>, NoOffset, Shift, AnyNode, true},
    Plain<Node, Vec2, &Node::SizeDelta, &Node::SetSizeDelta>("size"),
    Plain<Node, Vec2, &Node::Scale, &Node::SetScale>("scale"),
    Plain<Node, float, &Node::Rotation, &Node::SetRotation>("rotation"),
    Plain<Node, bool, &Node::IsActive, &Node::SetActive>("active"),
    {"alpha", Read<float>, GetAlpha, SetAlpha, AnyNode},
    Plain<Graphic, Color, &Graphic::GetColor, &Graphic::SetColor>("color"),
    Plain<Image, const Sprite*, &Image::GetSprite, &Image::SetSprite>("sprite"),
    Plain<Image, float, &Image::FillAmount, &Image::SetFillAmount>("fill"),
};

}  // namespace

const AnimatedProperty& AnimatedProperty::Named(std::string_view name) {
  for (const AnimatedProperty& property : kProperties) {
    if (property.name == name) return property;
  }
  throw DataError(fmt::format("a clip cannot animate \"{}\"", name));
}

}  // namespace twinpath
