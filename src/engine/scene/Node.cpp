/*
 * Keeps the tree of owned nodes, carries activity down it and works out where each rectangle lies.
 * Changes to the tree hand the owning pointer from Detach to Adopt, and Adopt then refreshes
 * activity against the new parent. Placement is computed on demand by climbing to the parents,
 * with nothing cached, so a change to a parent shows below it at once.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace twinpath {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() { Expire(); }

// The top node leaves its name out of the paths below it: under "Scene", a node "Ok" in "Menu"
// gives "Menu/Ok", while the top itself gives "Scene".
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

Node* Node::FindChild(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Node* next = name == "." ? this : name == ".." ? parent_ : nullptr;
  // The first match in sibling order wins. Doomed children are passed over, so a replacement added
  // under the same name in the same frame is found.
  for (auto child = children_.begin(); !next && child != children_.end(); ++child) {
    if ((*child)->name_ == name && !(*child)->doomed_) next = child->get();
  }
  return !next || slash == std::string_view::npos ? next : next->FindChild(path.substr(slash + 1));
}

Node& Node::Child(std::string_view path) {
  Node* child = FindChild(path);
  if (!child) Fail(Path() + " has no child " + std::string(path));
  return *child;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Node*> Node::Subtree(bool includeInactive) {
  std::vector<Node*> nodes;
  // A stack in place of recursion. Children go on in reverse so that the first comes off first: A
  // with children B and D, and C below B, gives A, B, C, D. CopyTo relies on this fixed order.
  std::vector<Node*> ahead{this};
  while (!ahead.empty()) {
    Node* node = nodes.emplace_back(ahead.back());
    ahead.pop_back();
    for (const auto& child : node->children_ | std::views::reverse) {
      // Skipping an inactive child leaves out everything below it too. The starting node is listed
      // even when inactive.
      if (includeInactive || child->active_) ahead.push_back(child.get());
    }
  }
  return nodes;
}

Node& Node::AddChild(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }

Node& Node::Adopt(std::unique_ptr<Node> child, int index) {
  Node& adopted = *child;
  adopted.parent_ = this;
  children_.insert(index < 0 ? children_.end() : children_.begin() + std::min(index, ChildCount()),
                   std::move(child));
  // Must follow the linking above, since the new activity is derived from the parent's flag. Under
  // a parent outside the scene nothing wakes.
  adopted.RefreshActivity();
  return adopted;
}

// Needs a parent. The activity flag stays as it was, so a move between two active parents sets off
// no hooks when Adopt refreshes it.
std::unique_ptr<Node> Node::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  parent_->children_.erase(slot);
  parent_ = nullptr;
  return self;
}

// Leaves field values out, because handles among them can only be redirected once the whole copy
// exists. Doomed children are copied as well, so that both trees match node for node.
std::unique_ptr<Node> Node::CopyStructure() const {
  auto copy = std::make_unique<Node>(name_);
  copy->active_ = active_;
  copy->SetAnchors(anchorMin_, anchorMax_);
  copy->pivot_ = pivot_;
  copy->anchoredPosition_ = anchoredPosition_;
  copy->sizeDelta_ = sizeDelta_;
  copy->scale_ = scale_;
  copy->rotation_ = rotation_;
  for (const auto& component : components_) copy->Add(component->make_).enabled_ = component->enabled_;
  for (const auto& child : children_) copy->Adopt(child->CopyStructure());
  return copy;
}

Node& Node::CopyTo(Node& parent) {
  std::unique_ptr<Node> copy = CopyStructure();
  Fields::CopyAll(*this, *copy);
  const std::vector<Node*> originals = Subtree(true);
  const std::vector<Node*> copies = copy->Subtree(true);
  // Starts at 1: the copy of a doomed node is itself not doomed, but doomed nodes below it stay so
  // in the copy.
  for (size_t i = 1; i < originals.size(); ++i) {
    if (originals[i]->doomed_) copies[i]->Destroy();
  }
  return parent.Adopt(std::move(copy));
}

void Node::SetParent(Node& parent, bool keepWorldPlace) {
  // Without this the node would end up owning itself through its own subtree.
  Check(!parent.IsWithin(*this), "a node cannot be moved below itself");
  if (keepWorldPlace) {
    // World values and size are still read through the old parent, so this block has to run before
    // Detach. A world rotation of 30 below a new parent at 10 becomes a local 20.
    const Vec2 size = Size();
    const Vec2 position = parent.ToLocal(WorldPosition());
    if (!parent.LocalToWorld().IsFlat()) scale_ = WorldScale() / parent.WorldScale();
    rotation_ = WorldRotation() - parent.WorldRotation();
    sizeDelta_ = size - parent.Size() * (anchorMax_ - anchorMin_);
    anchoredPosition_ = position - AnchorPointIn(parent.GetRect());
  }
  parent.Adopt(Detach());
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  // The index counts the siblings left after Detach: in A, B, C, moving A to 1 gives B, A, C.
  // Negative values become 0 here because Adopt takes them to mean last.
  parent.Adopt(Detach(), std::max(index, 0));
}

void Node::BringToFront() { SetSiblingIndex(parent_->ChildCount()); }

void Node::SetActive(bool active) {
  active_ = active;
  // Without a parent only the switch is stored, and Adopt works out the rest later.
  if (parent_) RefreshActivity();
}

// The flags of the whole subtree change first, and only then do components hear of it: their hooks may well
// switch, add or move nodes.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component>& component : affected) component->CreateIfDue();
  for (const Ref<Component>& component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = active_ && parent_->activeInScene_;
  // An unchanged flag ends the walk, since the flags below depend on nothing else that has
  // changed.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (const auto& component : components_) affected.emplace_back(*component);
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::Destroy() {
  if (doomed_) return;
  doomed_ = true;
  App().GetScene().RemoveLater(*this);
}

Component& Node::Add(ComponentMaker make) {
  Component& component = *components_.emplace_back(make());
  // Set before Refresh, so that the component knows its node by then; the maker is kept for
  // CopyStructure.
  component.node_ = this;
  component.make_ = make;
  component.Refresh();
  return component;
}

Insets Node::Margins() const {
  // With a position of 5, a size delta of -30 and a pivot of 0.5, low is 20 and high is -10: 20
  // inside on the left, 10 on the right.
  const Vec2 low = anchoredPosition_ - sizeDelta_ * pivot_;
  const Vec2 high = low + sizeDelta_;
  return {low.x, -high.y, -high.x, low.y};
}

void Node::SetMargins(const Insets& margins) {
  const Vec2 low(margins.left, margins.bottom);
  sizeDelta_ = -Vec2(margins.right, margins.top) - low;
  anchoredPosition_ = low + sizeDelta_ * pivot_;
}

// For a width of 100 in a parent 300 wide, anchors at 0 and 1 give a delta of -200.
void Node::SetSize(Vec2 size) { sizeDelta_ = size - ParentRect().Size() * (anchorMax_ - anchorMin_); }

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Affine Node::LocalToWorld() const {
  const Affine local = LocalToParent(ParentRect());
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Rect Node::RectIn(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // Puts the pivot at the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * pivot_, size - size * pivot_};
}

Affine Node::LocalToParent(const Rect& parentRect) const {
  return Affine::From(AnchorPointIn(parentRect) + anchoredPosition_, rotation_, scale_);
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
  // The pivot also picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4.
  return parentRect.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace twinpath
