/*
 * Turns JSON layouts into blueprints, and blueprints into nodes. The constructor parses the text
 * and lets Apply lay its keys over a blueprint, which may begin as a copy of another template's.
 * Instantiate then makes two passes, Build for nodes and components and Fill for their field
 * values, and adopts the finished tree last. Within wraps the nested steps, so a DataError gathers
 * the names on its way out.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace twinpath {
namespace {

/// Runs `step`, and puts `where` in front of the message of any error.
template <class Step>
void Within(std::string_view where, Step step) {
  // Nested calls add up to a trail such as "ui/menu.json > Panel > a child has no name". Errors of
  // other types pass through unchanged.
  try {
    step();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{} > {}", where, error.what()));
  }
}

Rect AnchorsFrom(const Json& json) {
  static const std::map<std::string_view, Rect> kNamed = {
      {"top-left", {{0, 1}, {0, 1}}},     {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},    {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},  {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
      {"bottom-left", {{0, 0}, {0, 0}}},  {"bottom", {{0.5f, 0}, {0.5f, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}}, {"fill", {{0, 0}, {1, 1}}},
      {"top-edge", {{0, 1}, {1, 1}}},     {"bottom-edge", {{0, 0}, {1, 0}}},
      {"left-edge", {{0, 0}, {0, 1}}},    {"right-edge", {{1, 0}, {1, 1}}}};
  if (json.IsString()) {
    const auto named = kNamed.find(json.AsString());
    if (named == kNamed.end()) throw DataError(json.Dump() + " is not an anchor");
    return named->second;
  }
  const auto n = FromJson<std::vector<float>>(json);
  if (n.size() != 2 && n.size() != 4) throw DataError("an anchor has two or four numbers");
  // Two numbers serve as both corners: 0.5 and 1 give the single point (0.5, 1). Four are the
  // minimum, then the maximum.
  return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

Json& ComponentOf(Blueprint& node, std::string_view type) {
  for (auto& [name, values] : node.components) {
    if (name == type) return values;
  }
  // A missing component is added, so setting "image" on a plain node also gives it an Image.
  return node.components.emplace_back(type, Json::Object()).second;
}

Blueprint* ChildOf(Blueprint& node, std::string_view name) {
  const auto child = std::ranges::find(node.children, name, &Blueprint::name);
  return child == node.children.end() ? nullptr : &*child;
}

/// Sets the field at "Child/Grandchild/Component.field".
void SetExported(Blueprint& node, std::string_view target, const Json& value) {
  // Goes down one name at a time: "Panel/Title/Text.size" enters Panel, then Title, and sets the
  // field "size" of Text there.
  if (const size_t slash = target.find('/'); slash != std::string_view::npos) {
    Blueprint* child = ChildOf(node, target.substr(0, slash));
    if (!child) throw DataError(fmt::format("the export {} leads nowhere", target));
    return SetExported(*child, target.substr(slash + 1), value);
  }
  const size_t dot = target.find('.');
  ComponentOf(node, target.substr(0, dot)).Set(target.substr(dot + 1), value);
}

void Apply(Blueprint& node, const Json& json, Resources& resources);

void ApplyChildren(Blueprint& node, const Json& list, Resources& resources) {
  // Holds the names of this list only. A name repeated here is an error, but one that matches a
  // child from the used template changes that child in place.
  std::vector<std::string> named;
  for (const Json& entry : list.Items()) {
    if (!entry["name"].IsString()) throw DataError("a child has no name");
    const std::string name = entry["name"].AsString();
    if (std::ranges::count(named, name) > 0) throw DataError("two children are named " + name);
    named.push_back(name);
    Blueprint* inherited = ChildOf(node, name);
    Blueprint& child = inherited ? *inherited : node.children.emplace_back();
    Within(name, [&] { Apply(child, entry, resources); });
  }
}

void ApplyKey(Blueprint& node, const std::string& key, const Json& value, Resources& resources) {
  if (key == "name") return ReadJson(value, node.name);
  if (key == "active") return ReadJson(value, node.active);
  if (key == "at") return ReadJson(value, node.at);
  if (key == "size") return ReadJson(value, node.size);
  if (key == "margin") return ReadJson(value, node.margin);
  if (key == "pivot") return ReadJson(value, node.pivot);
  if (key == "scale") return ReadJson(value, node.scale);
  if (key == "rotation") return ReadJson(value, node.rotation);
  if (key == "children") return ApplyChildren(node, value, resources);

  if (key == "anchor") {
    const Rect anchors = AnchorsFrom(value);
    node.anchorMin = anchors.min;
    node.anchorMax = anchors.max;
  } else if (key == "components") {
    for (const auto& [type, values] : value.Members()) {
      Json& merged = ComponentOf(node, type);
      // Merged field by field: a layout that sets only the colour keeps the sprite of the template
      // it uses.
      for (const auto& [field, fieldValue] : values.Members()) merged.Set(field, fieldValue);
    }
  } else if (key == "exports") {
    for (const auto& [name, target] : value.Members()) node.exports[name] = target.AsString();
  } else if (const auto exported = node.exports.find(key); exported != node.exports.end()) {
    SetExported(node, exported->second, value);
  } else if (key == "image") {
    SetExported(node, "Image.sprite", value);
  } else if (key == "tint") {
    SetExported(node, "Image.color", value);
  } else if (key != "use" && key != "note") {
    throw DataError(fmt::format("there is no key \"{}\"", key));
  }
}

void Apply(Blueprint& node, const Json& json, Resources& resources) {
  // Handled ahead of the other members wherever it stands, because it replaces the whole blueprint
  // and would wipe out what they had set.
  if (json.Has("use")) {
    const Template* used = resources.FindTemplate(json["use"].AsString());
    if (!used) throw DataError("there is no template " + json["use"].Dump());
    // The used template brings its own root name, so the one given to this node is put back.
    const std::string name = node.name;
    node = used->Root();
    node.name = name;
  }
  for (const auto& [key, value] : json.Members()) ApplyKey(node, key, value, resources);
}

std::unique_ptr<Node> Build(const Blueprint& plan) {
  auto node = std::make_unique<Node>(plan.name);
  node->SetActive(plan.active);
  node->SetAnchors(plan.anchorMin, plan.anchorMax);
  node->SetPivot(plan.pivot);
  node->SetAnchoredPosition(plan.at);
  node->SetSizeDelta(plan.size.value_or(Vec2(0)));
  // Overwrites both position and size, so a margin wins over "at" and "size". SetMargins reads the
  // pivot, which must therefore be set by now.
  if (plan.margin) node->SetMargins(*plan.margin);
  node->SetScale(plan.scale);
  node->SetRotation(plan.rotation);
  // Components and children are added in the order of the plan, since Fill pairs them up by index.
  for (const auto& [type, values] : plan.components) {
    const Node::ComponentMaker make = App().Components().Find(type);
    if (!make) throw DataError("there is no component " + type);
    node->Add(make);
  }
  for (const Blueprint& child : plan.children) Within(child.name, [&] { node->Adopt(Build(child)); });
  return node;
}

// A pass of its own, since a field may point at any node of the tree.
void Fill(Node& node, const Blueprint& plan) {
  for (size_t i = 0; i < plan.components.size(); ++i) {
    Within(plan.components[i].first, [&] { Fields::Load(*node.Components()[i], plan.components[i].second); });
  }
  // Only when nothing else decides the size: anchors that lie apart, as in "fill", already take it
  // from the parent. The fields are loaded first, so the image has its sprite.
  if (!plan.size && !plan.margin && plan.anchorMin == plan.anchorMax) {
    if (Image* image = node.Find<Image>()) image->SetNativeSize();
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    Within(plan.children[i].name, [&] { Fill(node.Child(i), plan.children[i]); });
  }
}

}  // namespace

Template::Template(std::string path, std::string_view text, Resources& resources) : path_(std::move(path)) {
  // "ui/menu" gives "menu". Without a slash, rfind returns npos, adding 1 wraps to 0, and the
  // whole path is the name.
  root_.name = path_.substr(path_.rfind('/') + 1);
  Within(path_ + ".json", [&] { Apply(root_, Json::Parse(text), resources); });
}

Node& Template::Instantiate(Node& parent, int index) const {
  std::unique_ptr<Node> node;
  // An error in either pass leaves the parent untouched, and the half-built tree is freed with its
  // pointer.
  Within(path_ + ".json", [&] {
    node = Build(root_);
    Fill(*node, root_);
  });
  // Only now can components come to life, with their fields already loaded.
  return parent.Adopt(std::move(node), index);
}

}  // namespace twinpath
