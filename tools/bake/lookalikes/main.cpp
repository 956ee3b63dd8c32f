// Mini-games mix tile packs freely, so no two tile pictures may look the same at the size they are shown.
// This test measures the closest two among the baked pictures, and fails when they are too close.

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <bitset>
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
constexpr int kChannels = 4;
constexpr SDL_Color kPlate{0xFF, 0xF6, 0xE2, 0xFF};
/// Below this distance two pictures count as the same. A busy picture nudged by a pixel measures about 33.
constexpr double kLeastDistance = 40;

/// A picture as a player sees it: small, and on its plate.
struct Tile {
  std::string name;
  std::array<Uint8, kSide * kSide * kChannels> colours{};
  std::bitset<kSide * kSide> covered;
};

Tile LoadTile(const fs::path& folder, const std::string& name) {
  const Surface file = Adopt(IMG_Load((folder / "pictures" / (name + ".png")).c_str()));
  const Surface large = Adopt(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const Surface small = Adopt(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
  if (SDL_SoftStretchLinear(large.get(), nullptr, small.get(), nullptr) != 0) {
    throw std::runtime_error(SDL_GetError());
  }

  Tile tile{name};
  const std::span pixels(static_cast<const SDL_Color*>(small->pixels), kSide * kSide);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const SDL_Color pixel = pixels[i];
    tile.covered[i] = pixel.a > 0;
    size_t at = i * kChannels;
    for (const auto channel : {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b}) {
      tile.colours[at++] = (pixel.*channel * pixel.a + kPlate.*channel * (255 - pixel.a)) / 255;
    }
  }
  if (tile.covered.none()) throw std::runtime_error(name + " is blank");
  return tile;
}

/// The root mean square difference of a colour channel, 0 to 255, over the pixels that either picture
/// covers; the bare plate would make any two slim pictures seem alike.
double Distance(const Tile& a, const Tile& b) {
  int sum = 0;
  for (size_t i = 0; i < a.colours.size(); ++i) {
    const int difference = a.colours[i] - b.colours[i];
    sum += difference * difference;
  }
  return std::sqrt(sum / (3.0 * (a.covered | b.covered).count()));
}

/// Prints the closest two pictures of the packs `first` to `last`, and says whether they differ enough.
bool AllDiffer(const fs::path& folder, int first, int last) {
  std::vector<Tile> tiles;
  for (int pack = first; pack <= last; ++pack) {
    for (int picture = 1; picture <= kPicturesPerPack; ++picture) {
      tiles.push_back(LoadTile(folder, TileSprite(pack, picture)));
    }
  }
  double least = std::numeric_limits<double>::max();
  std::string closest;
  for (auto a = tiles.begin(); a != tiles.end(); ++a) {
    for (auto b = tiles.begin(); b != a; ++b) {
      const double distance = Distance(*a, *b);
      if (distance < kLeastDistance) fmt::print("{} looks like {} ({:.1f}).\n", a->name, b->name, distance);
      if (distance >= least) continue;
      least = distance;
      closest = a->name + " and " + b->name;
    }
  }
  fmt::print("The closest of {} pictures are {}, {:.1f} apart.\n", tiles.size(), closest, least);
  return least >= kLeastDistance;
}

}  // namespace
}  // namespace twinpath::bake

int main(int argc, char** argv) {
  using namespace twinpath::bake;
  try {
    if (argc != 2) throw std::runtime_error("give the baked folder as the only argument");
    bool differ = AllDiffer(argv[1], 1, kMixedPacks);
    // A festival pack plays alone, and may repeat the pictures of others.
    for (const int pack : kFestivalPacks) differ &= AllDiffer(argv[1], pack, pack);
    return differ ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Cannot compare the tile pictures: {}.\n", error.what());
    return EXIT_FAILURE;
  }
}
