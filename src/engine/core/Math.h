#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace twinpath {

/// Like a float, a vector declared without an initialiser has no value: write `Vec2 offset{};`.
using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
  static std::optional<Color> FromHex(std::string_view hex);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An upright rectangle from its bottom-left to its top-right corner.
struct Rect {
  Vec2 min{}, max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  /// The point at a fraction of the way across and up.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four sides of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
  bool operator==(const Insets&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{};

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 p) const { return Direction(p) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  /// True when a scale of zero has flattened the plane, so that there is no inverse.
  bool IsFlat() const;
  /// The inverse; that of a flat transform maps everything to the origin.
  Affine Inverse() const;
  /// The upright rectangle round the transformed one.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace twinpath
