#pragma once

#include <string_view>
#include <variant>

#include "engine/core/Math.h"

namespace twinpath {

class Json;
class Node;
class Sprite;

using AnimatedValue = std::variant<float, Vec2, Color, bool, const Sprite*>;

/// Something about a node that a clip's track can drive.
struct AnimatedProperty {
  /// Throws `DataError` when there is none of that name.
  static const AnimatedProperty& Named(std::string_view name);

  std::string_view name;
  AnimatedValue (*read)(const Json&);
  AnimatedValue (*get)(Node&);
  void (*set)(Node&, const AnimatedValue&);
  /// Whether the node has the component that the property belongs to.
  bool (*fits)(Node&);
  /// Its values are distances from wherever else the node is put, so `set` is given their changes.
  bool isOffset = false;
};

}  // namespace twinpath
