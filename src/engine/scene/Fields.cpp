/*
 * Fills components from layouts and copies them, both through the one `Bind`. Loading takes
 * members by name and refuses what is left over. Copying goes by position: a first `Bind` on the
 * original gathers the addresses of its fields, a second on the copy fills them in the same order,
 * and handles to anything inside the copied subtree are turned to its twin.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/resources/Resources.h"

namespace twinpath {

void Fields::Load(Component& component, const Json& values) {
  Fields fields(Mode::Load, component);
  fields.LoadWith(values, [&] { component.Bind(fields); });
}

void Fields::CopyAll(Node& original, Node& copy) {
  const std::vector<Node*> from = original.Subtree(true);
  const std::vector<Node*> to = copy.Subtree(true);
  Twins twins;
  std::vector<std::pair<Component*, Component*>> components;
  for (size_t n = 0; n < from.size(); ++n) {
    twins[from[n]] = to[n];
    for (size_t c = 0; c < from[n]->Components().size(); ++c) {
      twins.insert(components.emplace_back(from[n]->Components()[c].get(), to[n]->Components()[c].get()));
    }
  }

  // All twins must be known before any field is copied, since a handle may point to a node or
  // component later in the tree.
  for (const auto& [source, target] : components) {
    Fields fields(Mode::Collect, *target);
    source->Bind(fields);
    fields.BeginCopy(twins);
    target->connections_ = source->connections_;
    // The copy's `Bind` connects its handlers through these, so they must point into the copy by
    // then.
    fields.Redirect(target->connections_);
    target->Bind(fields);
  }
}

void Fields::LoadWith(const Json& values, const std::function<void()>& bind) {
  untaken_ = values.Members();
  bind();
  if (!untaken_.empty()) throw DataError(fmt::format("there is no field \"{}\"", untaken_.front().first));
}

void Fields::Take(std::string_view name, bool required, const std::function<void(const Json&)>& read) {
  const auto member =
      std::ranges::find_if(untaken_, [name](const auto& other) { return other.first == name; });
  if (member == untaken_.end()) {
    if (required) throw DataError(fmt::format("\"{}\" is missing", name));
    return;
  }
  try {
    read(member->second);
  } catch (const DataError& error) {
    // Each level puts its name in front, so an error in a nested struct reads "outer: inner: ...".
    throw DataError(fmt::format("{}: {}", name, error.what()));
  }
  untaken_.erase(member);
}

void Fields::BeginCopy(const Twins& twins) {
  mode_ = Mode::Copy;
  twins_ = &twins;
}

std::vector<Node*> Fields::Connected(std::string_view name) {
  if (mode_ == Mode::Load) {
    // Added even when the layout gives nothing, so that the nth `Connect` finds the nth entry in a
    // copy.
    std::vector<Ref<Node>>& nodes = component_.connections_.emplace_back();
    Take(name, false,
         [&](const Json& paths) { Read(paths.IsArray() ? paths : Json::Array().Push(paths), nodes); });
  }
  std::vector<Node*> connected;
  if (mode_ == Mode::Collect || nextConnection_ == component_.connections_.size()) return connected;
  for (const Ref<Node>& node : component_.connections_[nextConnection_++]) {
    if (node) connected.push_back(node.Get());
  }
  return connected;
}

Node& Fields::NodeAt(const Json& path) const {
  Node* node = component_.GetNode().FindChild(path.AsString());
  if (!node) throw DataError("there is no node " + path.Dump());
  return *node;
}

const Sprite& Fields::SpriteAt(const Json& path) {
  const Sprite* sprite = App().GetResources().FindSprite(path.AsString());
  if (!sprite) throw DataError("there is no picture " + path.Dump());
  return *sprite;
}

Object* Fields::Twin(Object* original) const {
  const auto twin = twins_->find(original);
  // Null and whatever lies outside the copied subtree stay as they are.
  return twin == twins_->end() ? original : twin->second;
}

}  // namespace twinpath
