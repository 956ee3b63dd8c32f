/*
 * Makes the halved and the bordered copy of a bitmap, each in a new one written whole.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <bit>

namespace twinpath {
namespace {

using PixelPair = std::array<Bitmap::Pixel, 2>;

/// Adds every other channel at once, each with a spare byte above it for the carry.
inline Bitmap::Pixel MeanOf(PixelPair upper, PixelPair lower) {
  constexpr uint64_t kEveryOther = 0x00FF00FF00FF00FF, kRounding = 0x00020002;
  // One shift takes two channels of each pixel, the other the remaining two. Four values and the
  // rounding reach at most 1022, within 16 bits; 10, 11, 12 and 13 give 48 >> 2 = 12.
  const auto mean = [&](int shift) {
    const uint64_t columns = (std::bit_cast<uint64_t>(upper) >> shift & kEveryOther) +
                             (std::bit_cast<uint64_t>(lower) >> shift & kEveryOther);
    return static_cast<uint32_t>(((columns + (columns >> 32) + kRounding) >> 2 & kEveryOther) << shift);
  };
  return std::bit_cast<Bitmap::Pixel>(mean(0) | mean(8));
}

}  // namespace

Bitmap Bitmap::Halved() const {
  Bitmap half = Unfilled((width + 1) / 2, (height + 1) / 2);
  const int pairs = width / 2;
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    Pixel* mean = &half.At(0, y);
    for (int x = 0; x < pairs; ++x, upper += 2, lower += 2)
      mean[x] = MeanOf({upper[0], upper[1]}, {lower[0], lower[1]});
    // The odd last column counts twice: width 5 gives 3 columns, the third from column 4 alone.
    if (width % 2 == 1) mean[pairs] = MeanOf({*upper, *upper}, {*lower, *lower});
  }
  return half;
}

Bitmap Bitmap::WithBorder() const {
  Bitmap framed = Unfilled(width + 2, height + 2);
  for (int y = 0; y < framed.height; ++y) {
    // Three rows are read as 0, 0, 1, 2, 2; with no rows the clamp would have no valid range.
    const int row = std::clamp(y - 1, 0, height - 1);
    std::copy_n(&At(0, row), width, &framed.At(1, y));
    framed.At(0, y) = At(0, row);
    framed.At(width + 1, y) = At(width - 1, row);
  }
  return framed;
}

}  // namespace twinpath
