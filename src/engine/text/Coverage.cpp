#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace twinpath {
namespace {

constexpr int kFull = 255;
/// So many pixels are stamped by one vector instruction.
constexpr int kLanes = 8;

void Stamp(int16_t* __restrict sheet, const int16_t* __restrict disc, int16_t coverage) {
  for (int i = 0; i < kLanes; ++i) sheet[i] = std::max<int16_t>(sheet[i], disc[i] + coverage);
}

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
  const int stampWidth = (side + kLanes - 1) / kLanes * kLanes;
  std::vector<int16_t> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x < stampWidth - reach; ++x) {
      disc.push_back(std::clamp<long>(std::lround((radius - std::hypot(x, y)) * kFull), -kFull, kFull));
    }
  }

  // The sheet has a margin, so that no stamp needs cutting.
  const int stride = width + stampWidth;
  std::vector<int16_t> sheet(stride * (height + side));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!IsOnEdge(*this, x, y)) continue;
      for (int row = 0; row < side; ++row) {
        for (int column = 0; column < stampWidth; column += kLanes) {
          Stamp(&sheet[(y + row) * stride + x + column], &disc[row * stampWidth + column],
                values[y * width + x]);
        }
      }
    }
  }

  Coverage grown(width, height);
  for (int y = 0; y < height; ++y) {
    const auto row = values.begin() + y * width;
    std::transform(row, row + width, &sheet[(y + reach) * stride + reach], &grown.values[y * width],
                   [](int16_t own, int16_t stamped) { return std::clamp<int16_t>(stamped, own, kFull); });
  }
  return grown;
}

Bitmap Coverage::InWhite() const {
  Bitmap bitmap(width, height);
  std::ranges::transform(values, bitmap.pixels.begin(), [](uint8_t v) { return Bitmap::Pixel{v, v, v, v}; });
  return bitmap;
}

}  // namespace twinpath
