/*
 * Binds and swaps the picture that the mesh is built from; a swap marks it dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/Fields.h"

namespace twinpath {

void RawImage::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Optional("texture", texture_);
}

void RawImage::SetTexture(const Sprite* texture) {
  texture_ = texture;
  SetDirty();
}

}  // namespace twinpath
