#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace twinpath {

/// A component that draws a mesh in its node's rectangle. The mesh is built when it is first needed, and
/// again after `SetDirty` or a change of the rectangle.
class Graphic : public Component {
 public:
  /// Whether touches land on it. Off unless the layout says so.
  bool raycastTarget = false;

  Color GetColor() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  void SetDirty() { dirty_ = true; }
  /// The mesh as it would be drawn now, after the node's mesh effects.
  const Mesh& GetMesh() { return MeshFor(GetNode().GetRect()); }

  void Bind(Fields& fields) override;
  void Draw(Renderer& renderer, const NodeContext& context) override;
  bool Catches(Vec2 point, const Rect& nodeRect) const override;

 protected:
  virtual void BuildMesh(Mesh& mesh, const Rect& rect) = 0;
  /// What the mesh's colours are multiplied by as it is drawn, so that a fade rebuilds nothing.
  virtual Color Tint() const { return color_; }
  void OnEnable() override { SetDirty(); }

 private:
  const Mesh& MeshFor(const Rect& rect);

  Color color_;
  bool additive_ = false;
  Mesh mesh_;
  Rect builtFor_;
  bool dirty_ = true;
};

/// Changes the mesh of the graphic on its node each time that has been built.
class MeshEffect : public Component {
 public:
  virtual void Modify(Mesh& mesh) = 0;

 protected:
  void SetGraphicDirty();
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace twinpath
