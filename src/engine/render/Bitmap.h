#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace twinpath {

/// Pixels in memory, row by row from the top. Colours are multiplied by their alpha.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;

  /// Leaves a new pixel unset unless it is given a value: filling a background's 10 MB only to write over
  /// them at once cost as much as reading the picture.
  template <typename T>
  struct Unset : std::allocator<T> {
    template <typename U>
    struct rebind {
      using other = Unset<U>;
    };
    template <typename U, typename... Value>
    void construct(U* place, Value&&... value) {
      if constexpr (sizeof...(Value) == 0) {
        ::new (static_cast<void*>(place)) U;
      } else {
        ::new (static_cast<void*>(place)) U(std::forward<Value>(value)...);
      }
    }
  };

  int width = 0;
  int height = 0;
  std::vector<Pixel, Unset<Pixel>> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(width * height, fill) {}
  /// Pixels with no colour yet, for one who sets every one of them.
  static Bitmap Unfilled(int width, int height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(width * height);
    return bitmap;
  }

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  /// Half as wide and high, each pixel the mean of four.
  Bitmap Halved() const;
  /// With the outermost pixels repeated once all round, so that filtering never reads a neighbour on a page.
  Bitmap WithBorder() const;
};

/// Takes the bands of a picture in turn from the top: the row where each begins, and its pixels.
using BandSink = std::function<void(int top, const Bitmap& band)>;

}  // namespace twinpath
