#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace twinpath {

using TextureId = int;

/// The triangles of one frame, in canvas coordinates. Colours are multiplied by their alpha.
struct DrawList {
  struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;
    bool operator==(const Vertex&) const = default;
  };

  /// A run of quads, four vertices each, that is one draw call.
  struct Batch {
    TextureId texture;
    Rect clip;
    int firstQuad;
    int quadCount;
    bool operator==(const Batch&) const = default;
  };

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  bool operator==(const DrawList&) const = default;
};

/// The surface that the game is shown on.
class Display {
 public:
  virtual ~Display() = default;

  /// Real pixels to one canvas unit.
  virtual float PixelsPerUnit() const = 0;

  virtual TextureId CreateTexture(Vec2Int size) = 0;
  virtual void Upload(TextureId texture, Vec2Int topLeft, const Bitmap& pixels) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual void Present(const DrawList& frame) = 0;

  /// Turns the keyboard and its input method on for the text field at `field`, or off.
  virtual void SetTextInput(std::optional<Rect> field) = 0;
};

}  // namespace twinpath
