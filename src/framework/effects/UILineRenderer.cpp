/*
 * Turns a list of points into textured quads. BuildMesh resolves the points to the node's space,
 * makes one quad for each stretch and cap, lets neighbours adjust each other's shared corners, and
 * only then cuts long pieces into texture repeats. All pieces list their corners in the order of
 * the Corner enum, on which both the joining and the cutting rely. The texture coordinate along
 * the line doubles as the repeat count until the cut is made.
 */
#include "framework/effects/UILineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace twinpath {
namespace {

/// The sharpest corners that still get a miter, and a bevel with a trimmed inside.
constexpr float kMinMiterJoin = Radians(15);
constexpr float kMinBevelNiceJoin = 0;
/// The start cap shows the texture's left half, the end cap its right half.
constexpr float kCapSeam = 0.5f;

/// The corners of a piece, as seen along the line.
enum Corner { kStartRight, kStartLeft, kEndLeft, kEndRight };

// Two equal points give a zero vector, which normalize would turn into NaN. Such a piece collapses
// to nothing instead.
Vec2 DirectionOf(Vec2 v) { return v == Vec2(0) ? v : glm::normalize(v); }

/// Pictures do not repeat, so a piece longer than its texture becomes one quad for each repeat.
void AddInRepeats(Mesh& mesh, const Quad& piece) {
  const auto& whole = piece.corners;
  // Caps end at 0.5 or 1, so they are never cut and keep their own half of the texture.
  const float repeats = whole[kEndLeft].uv.x;
  if (repeats <= 1) return mesh.quads.push_back(piece);

  const auto left = [&](float u) {
    return Lerp(whole[kStartLeft].position, whole[kEndLeft].position, u / repeats);
  };
  const auto right = [&](float u) {
    return Lerp(whole[kStartRight].position, whole[kEndRight].position, u / repeats);
  };
  // With 2.5 repeats this makes pieces for 0 to 1, 1 to 2 and 2 to 2.5, the last showing half of
  // the texture. Both edges are interpolated separately, so the cuts follow ends that a join has
  // slanted.
  for (float from = 0; from < repeats; ++from) {
    const float to = std::min(from + 1, repeats);
    mesh.quads.push_back({{{{right(from), {0, 0}},
                            {left(from), {0, 1}},
                            {left(to), {to - from, 1}},
                            {right(to), {to - from, 0}}}},
                          piece.picture});
  }
}

}  // namespace

void UILineRenderer::Point::Bind(Fields& fields) {
  fields.Optional("position", position);
  fields.Optional("target", target);
  fields.Optional("isTarget", isTarget);
}

void UILineRenderer::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Optional("texture", texture);
  fields.Optional("uvRect", uvRect);
  fields.Optional("lineWidth", lineWidth);
  fields.Optional("uvScaleX", uvScaleX);
  fields.Optional("points", points);
  fields.Optional("lineList", lineList);
  fields.Optional("lineCaps", lineCaps);
  fields.Optional("lineJoin", lineJoin);
  fields.Optional("posType", posType);
}

void UILineRenderer::SetTexture(const Sprite* value) {
  if (std::exchange(texture, value) != value) SetDirty();
}

void UILineRenderer::SetUVRect(const Rect& value) {
  if (std::exchange(uvRect, value) != value) SetDirty();
}

void UILineRenderer::InsertVector2PointAt(int index, Vec2 position) {
  // An index out of range goes to the nearer end: -1 inserts at the front, and one past the size
  // appends.
  points.insert(points.begin() + std::clamp(index, 0, static_cast<int>(points.size())), {position});
}

void UILineRenderer::RemovePointAt(int index) {
  if (index >= 0 && index < std::ssize(points)) points.erase(points.begin() + index);
}

std::vector<Vec2> UILineRenderer::GetTruePoins() const {
  const Vec2 origin = GetNode().WorldPosition();
  std::vector<Vec2> positions;
  for (const Point& point : points) {
    // A target point whose target is gone adds nothing, so a connected line runs straight between
    // its neighbours.
    if (!point.isTarget) {
      positions.push_back(posType == PositionType::Absolute ? point.position - origin : point.position);
    } else if (point.target) {
      positions.push_back(point.target->WorldPosition() - origin);
    }
  }
  return positions;
}

void UILineRenderer::BuildMesh(Mesh& mesh, const Rect&) {
  std::vector<Quad> segments = CreateSegments();
  const bool joined = !lineList && lineJoin != JoinType::None;
  for (size_t i = 0; i < segments.size(); ++i) {
    // The join must come before the piece is added, since it moves the piece's end corners. Its
    // start corners were set one round earlier, when it was the second piece.
    if (joined && i + 1 < segments.size()) Join(segments[i], segments[i + 1], mesh);
    AddInRepeats(mesh, segments[i]);
  }
}

std::vector<Quad> UILineRenderer::CreateSegments() const {
  const std::vector<Vec2> line = GetTruePoins();
  std::vector<Quad> segments;
  // As a list, points 0 and 1 make a line, then 2 and 3, and an odd last point is left out. Fewer
  // than two points give no pieces.
  for (size_t i = 1; i < line.size(); i += lineList ? 2 : 1) {
    const auto add = [&](SegmentType type) { segments.push_back(CreateSegment(line[i - 1], line[i], type)); };
    // In a connected line only the two outer ends get caps; in a list every pair gets both.
    if (lineCaps && (lineList || i == 1)) add(SegmentType::Start);
    add(SegmentType::Middle);
    if (lineCaps && (lineList || i + 1 == line.size())) add(SegmentType::End);
  }
  return segments;
}

Quad UILineRenderer::CreateSegment(Vec2 start, Vec2 end, SegmentType type) const {
  const Vec2 ahead = DirectionOf(end - start) * (lineWidth / 2);
  // Ahead turned a quarter counterclockwise, and half the line's width long, so the two edges lie
  // a full width apart.
  const Vec2 left(-ahead.y, ahead.x);
  const auto piece = [&](Vec2 from, Vec2 to, float fromU, float toU) {
    return Quad{{{{from - left, {fromU, 0}},
                  {from + left, {fromU, 1}},
                  {to + left, {toU, 1}},
                  {to - left, {toU, 0}}}},
                texture};
  };
  if (type == SegmentType::Start) return piece(start - ahead, start, 0, kCapSeam);
  if (type == SegmentType::End) return piece(end, end + ahead, kCapSeam, 1);
  const Vec2 span = glm::abs(end - start);
  // A level stretch of 250 units with a texture 100 pixels wide and a scale of 1 gets 2.5 repeats.
  return piece(start, end, 0, texture ? uvScaleX * std::max(span.x, span.y) / texture->PixelSize().x : 1);
}

void UILineRenderer::Join(Quad& first, Quad& second, Mesh& mesh) const {
  auto& a = first.corners;
  auto& b = second.corners;
  const Vec2 back = a[kStartLeft].position - a[kEndLeft].position;
  const Vec2 onward = b[kEndLeft].position - b[kStartLeft].position;
  const float cross = back.x * onward.y - back.y * onward.x;
  // The angle between the two pieces as seen from their shared point: pi when the line goes
  // straight on, 0 when it doubles back.
  const float angle = std::atan2(std::abs(cross), glm::dot(back, onward));
  const bool turnsLeft = cross < 0;
  // How far along the edges their crossing lies from the joint. For a width of 10 and a right
  // angle it is 5 / tan(45°) = 5. Doubling back has no crossing, hence infinity.
  const float miter = angle > kMinBevelNiceJoin ? lineWidth / 2 / std::tan(angle / 2) : INFINITY;

  // Each piece can be trimmed at both ends, so a join may use less than half of its length.
  // Otherwise the corners stay put and the wedge alone fills the gap.
  if (miter < glm::length(back) / 2 && miter < glm::length(onward) / 2) {
    const Vec2 shift = DirectionOf(back) * (turnsLeft ? -miter : miter);
    // The tip grows quickly as the angle shrinks: at 15 degrees and a width of 10 it already
    // reaches about 38 units, so sharper corners are bevelled.
    const bool pointed = lineJoin == JoinType::Miter && angle > kMinMiterJoin;
    // The inner edges are pulled back to their crossing, and the outer ones are pushed out to
    // theirs only for a miter. Both pieces get the same position, which closes the seam.
    if (pointed || turnsLeft) b[kStartLeft].position = a[kEndLeft].position -= shift;
    if (pointed || !turnsLeft) b[kStartRight].position = a[kEndRight].position += shift;
    if (pointed) return;
  }
  Quad& wedge =
      mesh.quads.emplace_back(Quad{{a[kEndLeft], a[kEndRight], b[kStartRight], b[kStartLeft]}, texture});
  // One coordinate along the line for all four corners keeps the wedge from squeezing a stretch of
  // texture into itself.
  for (Vertex& corner : wedge.corners) corner.uv.x = b[kStartLeft].uv.x;
}

}  // namespace twinpath
