#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace twinpath {
namespace {

constexpr int kFull = 255;

bool IsOnEdge(const Coverage& shape, int x, int y) {
  const uint8_t* at = &shape.values[y * shape.width + x];
  if (*at == 0) return false;
  if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return true;
  return std::min({*at, at[-1], at[1], at[-shape.width], at[shape.width]}) < kFull;
}

}  // namespace

// Stamps a disc on every pixel of the edge. A pixel's coverage says how far the true edge reaches into it,
// so adding it to the disc's radius keeps the result as smooth as the shape.
Coverage Coverage::Thickened(float radius) const {
  if (radius <= 0) return *this;
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) disc.push_back(std::lround((radius - std::hypot(x, y)) * kFull));
  }

  Coverage grown = *this;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!IsOnEdge(*this, x, y)) continue;
      const int own = values[y * width + x];
      const int left = std::max(x - reach, 0), right = std::min(x + reach, width - 1);
      for (int row = std::max(y - reach, 0); row <= std::min(y + reach, height - 1); ++row) {
        const int* stamp = &disc[(row - y + reach) * side + left - x + reach];
        uint8_t* pixel = &grown.values[row * width + left];
        for (int column = left; column <= right; ++column, ++stamp, ++pixel) {
          if (*stamp + own > *pixel) *pixel = std::min(*stamp + own, kFull);
        }
      }
    }
  }
  return grown;
}

Bitmap Coverage::InWhite() const {
  Bitmap bitmap(width, height);
  std::ranges::transform(values, bitmap.pixels.begin(), [](uint8_t v) { return Bitmap::Pixel{v, v, v, v}; });
  return bitmap;
}

}  // namespace twinpath
