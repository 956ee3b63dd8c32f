#include "engine/render/Bitmap.h"

#include <algorithm>

namespace twinpath {

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* upper = At(0, 2 * y).data();
    const uint8_t* lower = At(0, std::min(2 * y + 1, height - 1)).data();
    uint8_t* mean = half.At(0, y).data();
    for (int x = 0; x < width; x += 2) {
      const int left = 4 * x;
      const int right = x + 1 < width ? left + 4 : left;
      for (int c = 0; c < 4; ++c) {
        *mean++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
      }
    }
  }
  return half;
}

Bitmap Bitmap::WithBorder() const {
  Bitmap framed(width + 2, height + 2);
  for (int y = 0; y < framed.height; ++y) {
    const int row = std::clamp(y - 1, 0, height - 1);
    std::copy_n(&At(0, row), width, &framed.At(1, y));
    framed.At(0, y) = At(0, row);
    framed.At(width + 1, y) = At(width - 1, row);
  }
  return framed;
}

}  // namespace twinpath
