#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace twinpath {

/// Something that can be put on a quad: a sprite, a glyph. Its pixels are asked for when it is first drawn,
/// and again after the renderer has had to forget it, on whichever of the renderer's threads is free.
class Picture {
 public:
  virtual ~Picture() = default;
  /// May run on any thread, and at the same time as the game goes on. None when they cannot be had.
  virtual Bitmap Pixels() const = 0;
  /// The pixels halved `halvings` times, each pixel the mean of four; may run on any thread too.
  virtual Bitmap Reduced(int halvings) const;
  /// About how many pixels it has, to tell the quick to make from the slow; 0 when that is not known.
  virtual int Area() const { return 0; }

  /// The size that `Reduced` would give, for a picture that can also be made a band at a time.
  virtual std::optional<Vec2Int> SizeInBands(int /*halvings*/) const { return std::nullopt; }
  /// What `Reduced` gives, in bands from the top, on the calling thread: so a background never has to be in
  /// memory whole beside its texture. False when the pixels cannot be had, and then not all were given.
  virtual bool MakeInBands(int /*halvings*/, const BandSink& /*sink*/) const { return false; }
  /// Says so, on the game's thread, when `Pixels` has given none.
  virtual void ReportMissing() const {}

  /// Never the same for two pictures, even when one takes the other's place in memory.
  uint64_t Id() const { return id_; }

 private:
  static inline uint64_t lastId_ = 0;
  uint64_t id_ = ++lastId_;
};

inline Bitmap Picture::Reduced(int halvings) const {
  Bitmap pixels = Pixels();
  for (int i = 0; i < halvings && !pixels.pixels.empty(); ++i) pixels = pixels.Halved();
  return pixels;
}

}  // namespace twinpath
