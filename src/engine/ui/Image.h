#pragma once

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace twinpath {

/// Shows a sprite: stretched, nine-slice where the sprite has slices, or partly filled. Without one, nothing.
class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Clockwise, Anticlockwise };
  /// How a sprite of another shape goes into the rectangle: distorted, whole with room to spare, or cropped.
  enum class Fit { Stretch, Contain, Cover };

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  /// Gives the node the size that the sprite was drawn for.
  void SetNativeSize();

  float FillAmount() const { return fillAmount_; }
  /// Kept between 0 and 1. Radial fills start at the top.
  void SetFillAmount(float amount);

  void Bind(Fields& fields) override;

 protected:
  void BuildMesh(Mesh& mesh, const Rect& rect) override;

 private:
  void AddSliced(Mesh& mesh, const Rect& rect) const;
  void AddSector(Mesh& mesh, const Rect& rect) const;

  const Sprite* sprite_ = nullptr;
  Fit fit_ = Fit::Stretch;
  Fill fill_ = Fill::None;
  float fillAmount_ = 1;
};

}  // namespace twinpath
