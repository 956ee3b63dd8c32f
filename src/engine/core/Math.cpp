/*
 * Parses hex colours, and builds, inverts and bounds plane transforms whose axes are stored as
 * columns.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cstdint>

namespace twinpath {
namespace {

float Determinant(const Affine& m) { return m.xAxis.x * m.yAxis.y - m.xAxis.y * m.yAxis.x; }

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* end = hex.data() + hex.size();
  // Parsing stops at the first character that is no hex digit, so it must reach the end.
  if (std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits carry no opacity, so FF8000 becomes FF8000FF, fully opaque.
  if (hex.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

bool Affine::IsFlat() const { return std::abs(Determinant(*this)) < 1e-12f; }

Affine Affine::Inverse() const {
  if (IsFlat()) return {Vec2(0), Vec2(0), Vec2(0)};
  const float determinant = Determinant(*this);
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Needs the inverted axes first: scale 2 with origin (4, 0) gives scale 0.5 and origin (-2, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute axes add up the reach of both sides: 4 by 2 turned 90 degrees becomes 2 by 4.
  const Vec2 size = glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height();
  return Rect::Around(*this * rect.Centre(), size);
}

}  // namespace twinpath
