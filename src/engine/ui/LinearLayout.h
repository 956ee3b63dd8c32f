#pragma once

#include "engine/ui/Layout.h"

namespace twinpath {

/// Lines the children up by their sizes, whatever their scale, and centres them across the line.
class LinearLayout : public Layout {
 public:
  enum class Align { Start, Centre, End };

  float spacing = 0;
  Insets padding;
  Align align = Align::Centre;
  /// Makes the node as long as its children need.
  bool fit = false;

  void Bind(Fields& fields) override;

 protected:
  /// `axis` is 0 for x and 1 for y.
  explicit LinearLayout(int axis) : axis_(axis) {}
  void Arrange() override;

 private:
  int axis_;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

}  // namespace twinpath
