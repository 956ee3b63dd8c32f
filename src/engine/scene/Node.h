#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace twinpath {

class Component;

/// A named rectangle in the scene, which owns its children and its components.
///
/// Its own space has its origin at the pivot, with y up. The anchors are fractions of the parent's rectangle:
/// where the two are apart the node stretches with its parent, and its `SizeDelta` is what it adds to that.
class Node final : public Object {
 public:
  using ComponentMaker = std::unique_ptr<Component> (*)();

  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top of the scene down to this node, joined by "/".
  std::string Path() const;

  // The tree

  Node* Parent() const { return parent_; }
  /// A live view: do not add, move or reorder children while walking it.
  auto Children() const {
    return children_ |
           std::views::transform([](const std::unique_ptr<Node>& child) -> Node& { return *child; });
  }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  /// Without this one, `Child(0)` could also mean a path.
  Node& Child(int index) { return *children_.at(index); }
  /// The node at a path of names such as "Panel/Yes", where ".." is the parent and "." this node.
  Node* FindChild(std::string_view path);
  /// The same for a node that the layout is known to have.
  Node& Child(std::string_view path);
  bool IsWithin(const Node& ancestor) const;

  Node& AddChild(std::string name);
  /// Takes a finished tree into the scene, which brings its components to life. Last unless `index` says.
  Node& Adopt(std::unique_ptr<Node> child, int index = -1);
  /// A copy of this subtree as the last child of `parent`. Components copy the fields that their `Bind`
  /// lists; handles to something inside the subtree then point into the copy.
  Node& CopyTo(Node& parent);
  /// Becomes the last child of `parent`, keeping either its place on the screen or its local placement.
  void SetParent(Node& parent, bool keepWorldPlace);
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones. The index is clamped.
  void SetSiblingIndex(int index);
  void BringToFront();

  // Life

  /// The node's own switch.
  bool IsActive() const { return active_; }
  /// True when it is in the scene, and it and all above it are active.
  bool IsActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);
  /// Removes the subtree at the end of this frame.
  void Destroy();
  /// True from `Destroy` on, also for the nodes below.
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component& Add(ComponentMaker make);
  template <class T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&Make<T>));
  }
  /// The first component that is a `T`, or none. `Find<Node>()` is the node itself.
  template <class T>
  T* Find() {
    if constexpr (std::is_same_v<T, Node>) {
      return this;
    } else {
      for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
      }
      return nullptr;
    }
  }
  /// The same for a component that the layout is known to have.
  template <class T>
  T& Get() {
    T* found = Find<T>();
    if (!found) Fail(Path() + " lacks a component");
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Find<T>();
    return found ? *found : Add<T>();
  }
  /// The nearest `T` on this node or above it.
  template <class T>
  T* FindUpwards() {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindUpwards<T>();
  }
  /// The `T` of this node and of each node below it, parents first.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (Node* node : Subtree(includeInactive)) {
      if (T* found = node->Find<T>()) all.push_back(found);
    }
    return all;
  }
  std::vector<Node*> Subtree(bool includeInactive);

  // Placement

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  /// The pivot, measured from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
  /// How far each side lies inside the anchors.
  Insets Margins() const;
  void SetMargins(const Insets& margins);

  /// The rectangle in the node's own space.
  Rect GetRect() const { return RectIn(ParentRect()); }
  Vec2 Size() const { return GetRect().Size(); }
  void SetSize(Vec2 size);
  /// The pivot in the parent's space.
  Vec2 LocalPosition() const { return AnchorPointIn(ParentRect()) + anchoredPosition_; }
  void SetLocalPosition(Vec2 position) { anchoredPosition_ = position - AnchorPointIn(ParentRect()); }
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = Vec2(scale); }
  /// Degrees, anticlockwise, relative to the parent.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const { return rotation_ + (parent_ ? parent_->WorldRotation() : 0); }
  void SetWorldRotation(float degrees) { rotation_ += degrees - WorldRotation(); }
  Rect WorldRect() const { return LocalToWorld().Bounds(GetRect()); }
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }

  /// For walks down the tree, which already know the parent's rectangle.
  Rect RectIn(const Rect& parentRect) const;
  Affine LocalToParent(const Rect& parentRect) const;

 private:
  friend class Scene;

  Rect ParentRect() const { return parent_ ? parent_->GetRect() : Rect{}; }
  Vec2 AnchorPointIn(const Rect& parentRect) const;
  Vec2 WorldScale() const { return parent_ ? scale_ * parent_->WorldScale() : scale_; }
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> CopyStructure() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInScene_ = false;
  bool doomed_ = false;

  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  Vec2 anchoredPosition_{}, sizeDelta_{};
  Vec2 scale_{1};
  float rotation_ = 0;
};

}  // namespace twinpath
