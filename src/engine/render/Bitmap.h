#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace twinpath {

/// Pixels in memory, row by row from the top. Colours are multiplied by their alpha.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(width * height, fill) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  /// Half as wide and high, each pixel the mean of four.
  Bitmap Halved() const;
  /// With the outermost pixels repeated once all round, so that filtering never reads a neighbour on a page.
  Bitmap WithBorder() const;
};

}  // namespace twinpath
