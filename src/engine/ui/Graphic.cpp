/*
 * Keeps a component's mesh between draws and rebuilds it in MeshFor only when the graphic was
 * marked dirty or its rectangle differs from the one last built for. Mesh effects on the same node
 * rework each fresh build, and mark the graphic dirty through SetGraphicDirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/NodeContext.h"

namespace twinpath {

void Graphic::Bind(Fields& fields) {
  fields.Optional("color", color_);
  fields.Optional("additive", additive_);
  fields.Optional("raycastTarget", raycastTarget);
}

void Graphic::Draw(Renderer& renderer, const NodeContext& context) {
  renderer.Add(MeshFor(context.rect), Tint(), context);
}

bool Graphic::Catches(Vec2 point, const Rect& nodeRect) const {
  return raycastTarget && nodeRect.Contains(point);
}

const Mesh& Graphic::MeshFor(const Rect& rect) {
  if (!dirty_ && rect == builtFor_) return mesh_;
  mesh_.quads.clear();
  mesh_.additive = additive_;
  BuildMesh(mesh_, rect);
  // Effects run in component order, each on what the one before left, so the quads must be rebuilt
  // from none each time or an effect would apply twice.
  for (const auto& component : GetNode().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsEnabled()) effect->Modify(mesh_);
  }
  builtFor_ = rect;
  dirty_ = false;
  return mesh_;
}

void MeshEffect::SetGraphicDirty() {
  if (Graphic* graphic = GetNode().Find<Graphic>()) graphic->SetDirty();
}

}  // namespace twinpath
