#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace twinpath {

/// Draws a thick, textured line through a list of points. A change of the points or of the line's form shows
/// at the next rebuild: when the graphic is enabled or resized, or after `SetDirty`.
class UILineRenderer : public Graphic {
 public:
  enum class JoinType { None, Bevel, Miter };
  /// Whether fixed points are in the node's space or in the world's.
  enum class PositionType { Relative, Absolute };

  struct Point {
    Vec2 position{};
    Ref<Node> target;
    /// The point follows `target`.
    bool isTarget = false;

    void Bind(Fields& fields);
  };

  /// None is plain white.
  const Sprite* Texture() const { return texture; }
  void SetTexture(const Sprite* value);
  const Sprite* MainTexture() const { return texture; }
  void SetMainTexture(const Sprite* value) { texture = value; }
  Rect UVRect() const { return uvRect; }
  void SetUVRect(const Rect& value);
  float LineWidth() const { return lineWidth; }
  void SetLineWidth(float value) { lineWidth = value; }
  PositionType Space() const { return posType; }
  void SetSpace(PositionType value) { posType = value; }
  /// Each two points are a line of their own.
  bool LineList() const { return lineList; }
  void SetLineList(bool value) { lineList = value; }
  bool LineCaps() const { return lineCaps; }
  void SetLineCaps(bool value) { lineCaps = value; }
  JoinType LineJoin() const { return lineJoin; }
  void SetLineJoin(JoinType value) { lineJoin = value; }
  /// Has no effect; `SetLineJoin` is what changes the joins.
  void SetJoinTypeNone() {}

  void AddVector2Point(Vec2 position) { points.push_back({position}); }
  void AddTransformPoint(Node& target) { points.push_back({{}, target, true}); }
  void InsertVector2PointAt(int index, Vec2 position);
  void RemovePointAt(int index);
  void ClearPoints() { points.clear(); }
  /// The points in the node's space, without those whose target is gone.
  std::vector<Vec2> GetTruePoins() const;

  void Bind(Fields& fields) override;

 protected:
  void BuildMesh(Mesh& mesh, const Rect& rect) override;

 private:
  enum class SegmentType { Start, Middle, End };

  std::vector<Quad> CreateSegments() const;
  /// The piece from `start` to `end`, or the cap before or after it.
  Quad CreateSegment(Vec2 start, Vec2 end, SegmentType type) const;
  /// Trims two pieces to meet, and adds the wedge between them if one is left.
  void Join(Quad& first, Quad& second, Mesh& mesh) const;

  const Sprite* texture = nullptr;
  Rect uvRect = kWholePicture;
  float lineWidth = 2;
  /// At 1, the texture repeats after as many units as it is pixels wide.
  float uvScaleX = 1;
  std::vector<Point> points;
  bool lineList = false;
  bool lineCaps = false;
  JoinType lineJoin = JoinType::Bevel;
  PositionType posType = PositionType::Relative;
};

}  // namespace twinpath
