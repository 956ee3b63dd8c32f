#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"

namespace twinpath {

class Node;
class Resources;

/// One node of a layout, with everything that it takes from the template it uses already merged in.
struct Blueprint {
  std::string name;
  bool active = true;
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 at{};
  std::optional<Vec2> size;
  std::optional<Insets> margin;
  Vec2 scale{1};
  float rotation = 0;
  std::vector<std::pair<std::string, Json>> components;
  std::vector<Blueprint> children;
  /// Short keys for those who use this template, each standing for "Child/Component.field".
  std::map<std::string, std::string> exports;
};

/// A layout file: a tree of nodes and components that can be built any number of times. The format is
/// described in docs/layouts.md. Any mistake in it throws a `DataError` that names the file and the node.
class Template {
 public:
  Template(std::string path, std::string_view text, Resources& resources);

  /// Builds the tree below `parent`, last among its children unless `index` says, and wakes it.
  Node& Instantiate(Node& parent, int index = -1) const;

  const Blueprint& Root() const { return root_; }

 private:
  std::string path_;
  Blueprint root_;
};

}  // namespace twinpath
