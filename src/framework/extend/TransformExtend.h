#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

/// Setters that change one part of a node's placement or look and leave the rest.
namespace twinpath::TransformExtend {

/// Every node is a rectangle.
inline Node& RT(const Component& component) { return component.GetNode(); }
inline twinpath::Rect Rect(const Node& node) { return node.GetRect(); }

inline void SetWidth(Node& node, float width) { node.SetSizeDelta({width, node.SizeDelta().y}); }
inline void SetHeight(Node& node, float height) { node.SetSizeDelta({node.SizeDelta().x, height}); }
inline void SetSize(Node& node, float width, float height) { node.SetSizeDelta({width, height}); }
inline void SetPivot(Node& node, float x, float y) { node.SetPivot({x, y}); }

inline void SetLocPos(Node& node, Vec2 point) { node.SetLocalPosition(point); }
inline void SetLocPos(Node& node, float x, float y) { node.SetLocalPosition({x, y}); }
inline void SetLocPosX(Node& node, float x) { SetLocPos(node, x, node.LocalPosition().y); }
/// Takes hundredths of a unit.
inline void Set3DLocPosX(Node& node, float x) { SetLocPosX(node, x / 100); }
inline void SetLocPosY(Node& node, float y) { SetLocPos(node, node.LocalPosition().x, y); }
inline void SetPos(Node& node, float x, float y) { node.SetWorldPosition({x, y}); }
inline void SetAnchorPos(Node& node, float x, float y) { node.SetAnchoredPosition({x, y}); }
inline void SetAnchorPosX(Node& node, float x) { SetAnchorPos(node, x, node.AnchoredPosition().y); }
inline void SetAnchorPosY(Node& node, float y) { SetAnchorPos(node, node.AnchoredPosition().x, y); }

inline void SetRotation(Node& node, float degrees) { node.SetWorldRotation(degrees); }
inline void SetLocRotation(Node& node, float degrees) { node.SetRotation(degrees); }
inline void SetScale(Node& node, float scale) { node.SetScale(scale); }
inline void SetScale3(Node& node, float scale) { node.SetScale(scale); }

Graphic& SetAlpha(Graphic& graphic, float alpha);
/// Colours the graphics of the node and of the active nodes below it.
void SetColors(Node& node, Color color);

/// The `T` of a child that the layout is known to have.
template <class T>
T& FindC(Node& node, std::string_view path) {
  return node.Child(path).Get<T>();
}

inline void DestroySelf(Node& node) { node.Destroy(); }
/// Destroys the children, and kills their tweens so that none completes in this last frame.
void DestroysInChildren(Node& node);

inline bool IsActive(const Node& node) { return node.IsActive(); }
inline bool IsActive(const Component& component) { return component.GetNode().IsActive(); }
inline void Show(Node& node) { node.SetActive(true); }
inline void Show(Component& component) { Show(component.GetNode()); }
inline void Hide(Node& node) { node.SetActive(false); }
inline void Hide(Component& component) { Hide(component.GetNode()); }

/// The names from the root down to the node, joined by ".".
std::string GetFullName(const Node& node);
/// The direction of a world point as the node sees it, in degrees anticlockwise from straight down.
float ToAngle(const Node& node, Vec2 point);

}  // namespace twinpath::TransformExtend
