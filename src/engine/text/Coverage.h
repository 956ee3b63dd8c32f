#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace twinpath {

/// How much of each pixel a shape covers, from 0 to 255, row by row from the top.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;

  Coverage(int width, int height) : width(width), height(height), values(width * height) {}

  /// The shape grown by `radius` pixels all round, with round corners and a smooth edge.
  Coverage Thickened(float radius) const;
  Bitmap InWhite() const;
};

}  // namespace twinpath
