#pragma once

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace twinpath {

/// Fills its rectangle with a whole picture, or with its plain colour when it has none: the dim behind a
/// dialog.
class RawImage : public Graphic {
 public:
  const Sprite* Texture() const { return texture_; }
  void SetTexture(const Sprite* texture);

  void Bind(Fields& fields) override;

 protected:
  void BuildMesh(Mesh& mesh, const Rect& rect) override { mesh.AddRect(rect, texture_); }

 private:
  const Sprite* texture_ = nullptr;
};

}  // namespace twinpath
