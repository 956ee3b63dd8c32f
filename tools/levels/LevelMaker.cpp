/*
 * Builds table rows from recipes by choosing a level's parts in a fixed order: mechanics, then a
 * shape, an image set and any layers, as the later choices depend on the earlier ones. The
 * choosers filter their candidates and rate each by its distance from a target; TakeBest then
 * picks one and records its use. A row thus depends on the seed, the rows already in the table and
 * the earlier calls, so changing one recipe can change later levels.
 */
#include "levels/LevelMaker.h"

#include <cstdlib>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "levels/ImageSets.h"
#include "levels/ShapeLibrary.h"

namespace twinpath::levels {
namespace {

using Directions = std::vector<GameScene::SlideDirection>;
using enum GameScene::SlideDirection;

constexpr int kRecentRows = 4;
constexpr int kMostLayerPairs = 24;
constexpr int kFewestPairs = 18;

/// From the easiest to follow to the hardest.
const Directions kSlides[] = {{Down},     {Down},        {Left},       {Right},     {Up},
                              {Up, Down}, {Left, Right}, {Down, Left}, {Up, Right}, {Up, Down, Left, Right}};

/// The value between `easiest` and `hardest` that goes with the recipe's difficulty.
int Scale(const Recipe& recipe, int easiest, int hardest) {
  // The 50 rounds to the nearest whole number, and the range may run downwards: from 200 to 130 at
  // difficulty 25 gives 18300 / 100 = 183.
  return (easiest * (100 - recipe.difficulty) + hardest * recipe.difficulty + 50) / 100;
}

bool ShareAPack(const ImageSet& a, const ImageSet& b) {
  return std::ranges::find_first_of(a.packs, b.packs) != a.packs.end();
}

/// The largest board on which a steady player still gets to a buried bomb before it goes off.
int MostPairsWithBombs(const Mechanics& mechanics) {
  const int pairs = mechanics.slides.empty() ? 36 : 29;
  const int pairsLostToPeeking = mechanics.covers / 4;
  return pairs - mechanics.refills.pairs * mechanics.refills.times - pairsLostToPeeking;
}

}  // namespace

LevelMaker::LevelMaker(const Content& content, LevelTable& table, unsigned seed)
    : content_(content), table_(table), dice_(seed) {
  // Sets start with their uses in content's levels already counted, while shapes and layers start
  // from none.
  for (const Level& level : content.levels) ++setUses_[level.setId];
}

void LevelMaker::Add(int id, const Recipe& recipe) {
  Level level{.id = id, .mechanics = ChooseMechanics(recipe), .hell = recipe.hell};
  level.shapeId = ChooseShape(recipe, level.mechanics);
  level.setId = ChooseSet(recipe, content_.ShapeOf(level).Pairs());
  level.timePercent = recipe.hell ? Scale(recipe, 170, 95) : Scale(recipe, 200, 130);
  // Rounding brings in the second layer at difficulty 50: Scale gives 199 / 100 = 1 at 49 and 200
  // / 100 = 2 at 50.
  for (int layers = recipe.Has(Feature::Layers) ? Scale(recipe, 1, 2) : 0; layers > 0; --layers) {
    level.mechanics.layers.push_back(ChooseLayer(level));
  }
  // The row goes in last, so that the checks against recent rows and the choice of layers see only
  // earlier levels.
  table_.push_back(level);
}

std::vector<Feature> LevelMaker::DrawFeatures(int count, std::vector<Feature> besides) {
  using enum Feature;
  std::vector<Feature> drawn;
  while (std::ssize(drawn) < count) {
    // Excluded features stay in the deck for later calls, and the deck is replaced only when
    // nothing in it is allowed. The count must not exceed the number of features left after the
    // excluded ones, or the loop never ends.
    const auto next =
        std::ranges::find_if(deck_, [&](Feature f) { return std::ranges::count(besides, f) == 0; });
    if (next == deck_.end()) {
      // Sliding and stones vary the most; the countdown changes the game the most and is kept rare.
      deck_ =
          dice_.Shuffled<Feature>({Sliding, Sliding, Sliding, Stones, Stones, Stones, Bombs, Bombs, Covers,
                                   Covers, Refills, Refills, Hammers, Hammers, Layers, Layers, Countdown});
      continue;
    }
    drawn.push_back(*next);
    besides.push_back(*next);
    deck_.erase(next);
  }
  return drawn;
}

Mechanics LevelMaker::ChooseMechanics(const Recipe& recipe) {
  Mechanics mechanics;
  if (recipe.Has(Feature::Sliding)) {
    // The window of five moves from entries 0 to 4, which slide one way, at difficulty 0 to
    // entries 5 to 9, which combine directions, at 100.
    const int hardest = Scale(recipe, 4, std::size(kSlides) - 1);
    mechanics.slides = kSlides[dice_.Between(hardest - 4, hardest)];
    mechanics.pairsBeforeSliding = dice_.OneOf<int>({0, 0, 3, 6});
  }
  if (recipe.Has(Feature::Bombs)) mechanics.bombs = Scale(recipe, 1, 5);
  if (recipe.Has(Feature::Covers)) mechanics.covers = Scale(recipe, 4, 16);
  if (recipe.Has(Feature::Hammers)) mechanics.hammers = dice_.Between(2, Scale(recipe, 4, 6));
  if (recipe.Has(Feature::Refills)) {
    // Large refills could bury a bomb for longer than its fuse burns.
    const int amount = mechanics.bombs > 0 ? 2 : Scale(recipe, 2, 4);
    mechanics.refills = {.interval = dice_.Between(5, 7), .pairs = amount, .times = amount};
  }
  if (recipe.Has(Feature::Countdown)) mechanics.countdown = Scale(recipe, 18, recipe.hell ? 7 : 11);
  return mechanics;
}

int LevelMaker::ChooseShape(const Recipe& recipe, const Mechanics& mechanics) {
  // Refills and layers lengthen a level, so it starts smaller.
  const int hardest = recipe.Has(Feature::Layers) ? 28 : recipe.Has(Feature::Refills) ? 33 : 42;
  const int most = mechanics.bombs > 0 ? MostPairsWithBombs(mechanics) : std::numeric_limits<int>::max();
  // At difficulty 50 without layers or refills the aim is 30 pairs, but with bombs, sliding and 10
  // covers the cap is 29 - 10 / 4 = 27.
  const int pairs = std::min(Scale(recipe, kFewestPairs, hardest), most);

  std::map<int, int> misfits;
  for (const auto& [id, shape] : content_.shapes) {
    if (id < kFirstSharedShape || shape.Pairs() > most) continue;
    if (shape.Has(Shape::kStone) != recipe.Has(Feature::Stones)) continue;
    if (IsRecent([id = id](const Level& level) { return level.shapeId == id; })) continue;
    misfits[id] = std::abs(shape.Pairs() - pairs);
  }
  return TakeBest(misfits, shapeUses_);
}

int LevelMaker::ChooseSet(const Recipe& recipe, int pairs) {
  // The fewer tiles a kind has, the harder a pair is to find.
  const int kinds = pairs * Scale(recipe, 50, 60) / 100;
  std::map<int, int> misfits;
  for (int id = 1; id <= std::ssize(content_.sets); ++id) {
    const ImageSet& set = content_.sets[id - 1];
    if (recipe.friendly && std::ranges::max(set.packs) > kLastFriendlyPack) continue;
    if (IsRecent([&](const Level& level) { return ShareAPack(content_.SetOf(level), set); })) continue;
    misfits[id] = std::abs(set.Kinds() - kinds);
  }
  return TakeBest(misfits, setUses_);
}

int LevelMaker::ChooseLayer(const Level& level) {
  // A new layer must differ from the one directly above it, which for the first layer is the level
  // itself.
  const Level& above = level.mechanics.layers.empty() ? level : table_[level.mechanics.layers.back() - 1];
  std::map<int, int> misfits;
  // Leaves out the latest rows, so a table needs more than kRecentRows rows before a level can
  // have layers; with fewer, TakeBest throws.
  for (int row = 1; row <= std::ssize(table_) - kRecentRows; ++row) {
    const Level& layer = table_[row - 1];
    const int pairs = content_.ShapeOf(layer).Pairs();
    if (layer.fixedLayout || layer.mechanics.refills.times > 0 || pairs > kMostLayerPairs) continue;
    if (layer.shapeId == above.shapeId || ShareAPack(content_.SetOf(layer), content_.SetOf(above))) continue;
    misfits[row] = kMostLayerPairs - pairs;
  }
  return TakeBest(misfits, layerUses_);
}

int LevelMaker::TakeBest(const std::map<int, int>& misfits, std::map<int, int>& uses) {
  constexpr int kMisfitPerUse = 3;
  if (misfits.empty()) throw std::runtime_error("Nothing fits a level's recipe.");
  const std::vector<std::pair<int, int>> candidates(misfits.begin(), misfits.end());
  // Shuffling settles ties by chance, as min returns the first of equals and the map's order would
  // favour low ids. One use weighs as much as a misfit of 3, so an unused candidate that is 4 off
  // beats an exact one used twice, 4 against 6.
  const int best = std::ranges::min(dice_.Shuffled(candidates), {}, [&](const auto& candidate) {
                     const auto used = uses.find(candidate.first);
                     return candidate.second + (used == uses.end() ? 0 : kMisfitPerUse * used->second);
                   }).first;
  ++uses[best];
  return best;
}

bool LevelMaker::IsRecent(auto matches) const {
  return std::ranges::any_of(table_ | std::views::reverse | std::views::take(kRecentRows), matches);
}

}  // namespace twinpath::levels
