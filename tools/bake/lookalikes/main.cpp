// No two tile pictures may look the same at the size they are shown, nor fade into their plate.
// This test looks at the baked pictures as a player does: 64 pixels wide, on the plate of a tile. It fails on
// - two pictures of one pack that are alike in grey, where colour is no help to a player who cannot tell
//   the colours apart, or when the light is poor;
// - two pictures of the mixed packs that are alike in colour, since games deal several packs together;
// - a picture that is faint on its plate in grey.

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "bake/Surface.h"
#include "bake/TilePacks.h"

namespace twinpath::bake {
namespace {

constexpr int kMixedPacks = 46;
constexpr int kFestivalPacks[] = {1000, 1001, 1002, 1003, 1004};
constexpr int kSide = 64;

/// Below this, two pictures of the mixed packs are alike in colour. A busy picture nudged by a pixel
/// measures about 33.
constexpr double kLeastColourDistance = 40;
/// Below this, two pictures of one pack are alike in grey. The pairs that measured under it were one shape
/// twice in other patterns (17 to 26), a faint star and cloud, and pale hands alike in outline, such as a
/// thumb up and a call-me hand; above it come pale hands that a player tells apart by their gestures.
constexpr double kLeastGreyDistance = 26;
/// Below this a picture is faint on its plate. A player named the flatbread, a pale disc on the cream plate,
/// which measures 42.2; the pale clouds, candles and sheets of paper under it were worse.
constexpr double kLeastContrast = 42.5;

/// A colour from 0 to 255 a channel, and its grey.
struct Colour {
  double r = 0, g = 0, b = 0;
  double Grey() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

Colour Mix(const Colour& a, const Colour& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// The plate's face runs from this colour at its top to the next at its bottom, which is 89 of its 96 units.
/// A cell shows the picture from 15 % to 93 % of its height, and from 11 % to 89 % of its width.
constexpr Colour kPlateTop{0xFF, 0xFD, 0xF6}, kPlateBottom{0xFF, 0xEF, 0xCF};
constexpr double kFaceHeight = 89.0 / 96, kPictureTop = 0.15, kPictureHeight = 0.78;

Colour PlateAt(int row) {
  const double cell = kPictureTop + (row + 0.5) / kSide * kPictureHeight;
  return Mix(kPlateTop, kPlateBottom, std::min(1.0, cell / kFaceHeight));
}

/// A picture as a player sees it: small, and on its plate. Each pixel keeps how much the picture covers it.
struct Tile {
  std::string name;
  std::array<SDL_Color, kSide * kSide> pixels{};
};

Colour Of(const SDL_Color& pixel) { return {double(pixel.r), double(pixel.g), double(pixel.b)}; }

/// How much of the source pixel `at` lies within [start, start + width): pixels count as whole squares.
double Overlap(int at, double start, double width) {
  return std::max(0.0, std::min<double>(at + 1, start + width) - std::max<double>(at, start));
}

/// Shrinks `picture` to fit within kSide pixels, as the game fits it into its cell, averaging what each
/// pixel covers, as a texture's smaller levels do.
Tile Shrink(const SDL_Surface& picture, std::string name) {
  const double scale = std::max(picture.w, picture.h) / static_cast<double>(kSide);
  const double left = (kSide - picture.w / scale) / 2, top = (kSide - picture.h / scale) / 2;
  const std::span pixels(static_cast<const SDL_Color*>(picture.pixels), picture.w * picture.h);

  Tile tile{std::move(name)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double from_x = (x - left) * scale, from_y = (y - top) * scale;
      Colour sum;
      double alpha = 0, area = scale * scale;
      for (int sy = std::max(0, int(from_y)); sy < std::min(picture.h, int(std::ceil(from_y + scale)));
           ++sy) {
        const double wy = Overlap(sy, from_y, scale);
        for (int sx = std::max(0, int(from_x)); sx < std::min(picture.w, int(std::ceil(from_x + scale)));
             ++sx) {
          const SDL_Color pixel = pixels[sy * picture.w + sx];
          const double weight = wy * Overlap(sx, from_x, scale) * pixel.a / 255.0;
          sum = {sum.r + pixel.r * weight, sum.g + pixel.g * weight, sum.b + pixel.b * weight};
          alpha += weight;
        }
      }
      const Colour plate = PlateAt(y);
      const double opacity = alpha / area;
      const auto channel = [&](double picture, double under) {
        return static_cast<Uint8>(
            std::lround(std::clamp(picture / area + under * (1 - opacity), 0.0, 255.0)));
      };
      tile.pixels[y * kSide + x] = {channel(sum.r, plate.r), channel(sum.g, plate.g), channel(sum.b, plate.b),
                                    static_cast<Uint8>(std::ceil(opacity * 255))};
    }
  }
  return tile;
}

Tile LoadTile(const fs::path& folder, const std::string& name) {
  const Surface file = Adopt(IMG_Load((folder / "pictures" / (name + ".png")).c_str()));
  const Surface picture = Adopt(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Tile tile = Shrink(*picture, name);
  if (std::ranges::all_of(tile.pixels, [](const SDL_Color& pixel) { return pixel.a == 0; })) {
    throw std::runtime_error(name + " is blank");
  }
  return tile;
}

/// The root mean square difference, 0 to 255, over the pixels that either picture covers; the bare plate
/// would make any two slim pictures seem alike. In grey, or over the three channels of colour.
double Distance(const Tile& a, const Tile& b, bool grey) {
  double sum = 0;
  int covered = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    if (a.pixels[i].a == 0 && b.pixels[i].a == 0) continue;
    ++covered;
    const Colour p = Of(a.pixels[i]), q = Of(b.pixels[i]);
    sum += grey ? std::pow(p.Grey() - q.Grey(), 2)
                : (std::pow(p.r - q.r, 2) + std::pow(p.g - q.g, 2) + std::pow(p.b - q.b, 2)) / 3;
  }
  return std::sqrt(sum / covered);
}

/// The root mean square difference in grey between the picture and its bare plate, where it is mostly opaque.
double Contrast(const Tile& tile) {
  double sum = 0;
  int covered = 0;
  for (size_t i = 0; i < tile.pixels.size(); ++i) {
    if (tile.pixels[i].a < 128) continue;
    ++covered;
    sum += std::pow(Of(tile.pixels[i]).Grey() - PlateAt(static_cast<int>(i) / kSide).Grey(), 2);
  }
  return covered == 0 ? 0 : std::sqrt(sum / covered);
}

std::vector<Tile> LoadPacks(const fs::path& folder, std::span<const int> packs) {
  std::vector<Tile> tiles;
  for (const int pack : packs) {
    for (int picture = 1; picture <= kPicturesPerPack; ++picture) {
      tiles.push_back(LoadTile(folder, TileSprite(pack, picture)));
    }
  }
  return tiles;
}

/// The least of some measures, and what it was measured on.
struct Least {
  double value = std::numeric_limits<double>::max();
  std::string of;

  void Take(double measure, const std::string& what) {
    if (measure < value) *this = {measure, what};
  }
};

/// Measures the pairs of `tiles` into `distances`, and prints those closer than `least`.
void MeasurePairs(std::span<const Tile> tiles, bool grey, double least, std::vector<double>& distances,
                  Least& closest) {
  for (auto a = tiles.begin(); a != tiles.end(); ++a) {
    for (auto b = tiles.begin(); b != a; ++b) {
      const double distance = Distance(*a, *b, grey);
      if (distance < least) fmt::print("{} looks like {} ({:.1f}).\n", a->name, b->name, distance);
      distances.push_back(distance);
      closest.Take(distance, a->name + " and " + b->name);
    }
  }
}

/// Prints the least of `measures` and how they spread, and says whether the least reaches `floor`.
bool Reaches(const std::string& what, std::vector<double> measures, const Least& least, double floor) {
  std::ranges::sort(measures);
  const auto share = [&](double part) { return measures[static_cast<size_t>(part * (measures.size() - 1))]; };
  fmt::print(
      "{}: the least is {}, {:.1f} (at least {}); 1 % are under {:.1f}, 5 % under {:.1f}, half under "
      "{:.1f}.\n",
      what, least.of, least.value, floor, share(0.01), share(0.05), share(0.5));
  return least.value >= floor;
}

bool AllFine(const fs::path& folder) {
  std::vector<int> packs(kMixedPacks);
  std::ranges::generate(packs, [pack = 0]() mutable { return ++pack; });
  packs.insert(packs.end(), std::begin(kFestivalPacks), std::end(kFestivalPacks));
  const std::vector<Tile> tiles = LoadPacks(folder, packs);

  std::vector<double> colour;
  Least closest;
  MeasurePairs(std::span(tiles).first(kMixedPacks * kPicturesPerPack), false, kLeastColourDistance, colour,
               closest);
  bool fine = Reaches("In colour, two pictures of the mixed packs", colour, closest, kLeastColourDistance);

  // A festival pack plays alone, and may repeat the pictures of others; every pack is measured alone in grey.
  std::vector<double> grey;
  closest = {};
  for (size_t i = 0; i < packs.size(); ++i) {
    MeasurePairs(std::span(tiles).subspan(i * kPicturesPerPack, kPicturesPerPack), true, kLeastGreyDistance,
                 grey, closest);
  }
  fine &= Reaches("In grey, two pictures of one pack", grey, closest, kLeastGreyDistance);

  std::vector<double> contrasts;
  Least faintest;
  for (const Tile& tile : tiles) {
    const double contrast = Contrast(tile);
    if (contrast < kLeastContrast) fmt::print("{} is faint on its plate ({:.1f}).\n", tile.name, contrast);
    contrasts.push_back(contrast);
    faintest.Take(contrast, tile.name);
  }
  return Reaches("In grey, a picture against its plate", contrasts, faintest, kLeastContrast) && fine;
}

}  // namespace
}  // namespace twinpath::bake

int main(int argc, char** argv) {
  using namespace twinpath::bake;
  try {
    if (argc != 2) throw std::runtime_error("give the baked folder as the only argument");
    return AllFine(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Cannot compare the tile pictures: {}.\n", error.what());
    return EXIT_FAILURE;
  }
}
