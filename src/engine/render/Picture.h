#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace twinpath {

/// Something that can be put on a quad: a sprite, a glyph. Its pixels are asked for when it is first drawn,
/// and again after the renderer has had to forget it.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual Bitmap Pixels() const = 0;

  /// Never the same for two pictures, even when one takes the other's place in memory.
  uint64_t Id() const { return id_; }

 private:
  static inline uint64_t lastId_ = 0;
  uint64_t id_ = ++lastId_;
};

}  // namespace twinpath
