/*
 * Plays a level as a person with a given pace and habit would, and adds up time, points, shuffles
 * and explosions in one shared Play. Simulate makes a fresh LayerPlay for the level and for each
 * of its layers: the constructor deals the board, and Run clears it pair by pair. Tiles live in
 * grid_, while bombs, covers and hammers live in marks_ under the same cell index, so a step that
 * moves or removes a tile has to change both. index_ goes stale during a turn, and
 * ShuffleWhenStuck rebuilds it at the end.
 */
#include "levels/Simulator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "linkgame/rules/Deal.h"
#include "linkgame/rules/Hammer.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/rules/Link.h"
#include "linkgame/rules/LinkPath.h"
#include "linkgame/rules/Shuffle.h"

namespace twinpath::levels {
namespace {

using namespace GameScene;
using namespace std::chrono_literals;

// The board's own waits.
constexpr Time kDeal = 450ms;
constexpr Time kHammerStrike = 900ms;
constexpr Time kRefill = 800ms;
constexpr Time kRefillPerTile = 50ms;
constexpr Time kSlide = 560ms;
constexpr Time kBeforeShuffle = 500ms;
constexpr Time kShufflePass = 1s;

/// What a player spends on looking under a cover.
constexpr Time kPeek = 600ms;
constexpr int kCoveredRefillPercent = 50;

/// What a cell carries along when it slides or is shuffled.
struct Marks {
  bool covered = false;
  bool bomb = false;
  /// Stays when the tile goes, and arms a tile that a refill puts there.
  bool hammer = false;
};

/// One layer being played.
class LayerPlay {
 public:
  LayerPlay(const Content& content, const Level& layer, bool countdown, Player player, Dice& dice, Play& play)
      : set_(content.SetOf(layer)),
        rules_(layer.mechanics),
        countdown_(countdown),
        player_(player),
        dice_(dice),
        play_(play) {
    Deal(content.ShapeOf(layer), layer.fixedLayout, content.RepeatOf(layer));
  }

  void Run(bool clockRunning) {
    if (clockRunning) Wait(kDeal);
    while (!index_.empty()) {
      // On a countdown level the clock starts over with each pair, so longestClock ends as the
      // longest stretch between two resets.
      if (countdown_) play_.clock = {};
      // The clock starts with the first tap, when most of the first search is over.
      const int effort = std::exchange(clockRunning, true) ? dice_.Between(50, 150) : 25;
      // At a pace of 2500 ms a search takes 1250 to 3750 ms, but only 625 ms when it is the first
      // of the level.
      Wait(player_.pace * effort / 100);
      Link(ChoosePair());
      RefillWhenDue();
      SlideWhenDue();
      ShuffleWhenStuck();
    }
  }

 private:
  Marks& MarksAt(Cell cell) { return marks_[grid_.IndexOf(cell)]; }
  std::vector<int> SetKinds() { return DrawSetKinds(set_.packs, set_.counts, dice_.ForRules()); }

  void Deal(const Shape& shape, bool fixedLayout, int repeat) {
    grid_ = Grid(shape.Width(), shape.Height());
    marks_.resize(grid_.Size());
    for (const Cell cell : shape.Cells()) {
      if (shape.At(cell) == Shape::kStone) grid_.Set(cell, Grid::kStone);
      if (fixedLayout && shape.IsTile(cell)) grid_.Set(cell, shape.At(cell));
    }
    if (!fixedLayout) {
      DealTiles(grid_, shape.TileCells(),
                ChooseTileKinds(SetKinds(), repeat, shape.Pairs(), dice_.ForRules()), dice_.ForRules());
    }
    index_ = IndexKinds(grid_);
    countedTiles_ = 2 * shape.Pairs();

    // The bomb comes before the hammers, so that their draw can leave out its tile. Covers may
    // fall on any tile, the bomb's too.
    PlaceNextBomb();
    for (const Cell cell : DrawTiles(rules_.covers, nullptr)) MarksAt(cell).covered = true;
    for (const Cell cell : DrawTiles(rules_.hammers, &Marks::bomb)) MarksAt(cell).hammer = true;
  }

  /// Up to `count` random tiles, none of them with the mark `unless`.
  std::vector<Cell> DrawTiles(int count, bool Marks::*unless) {
    std::vector<Cell> tiles = dice_.Shuffled(grid_.TileCells());
    if (unless) std::erase_if(tiles, [&](Cell cell) { return MarksAt(cell).*unless; });
    tiles.resize(std::min<std::size_t>(count, tiles.size()));
    return tiles;
  }

  // Only one bomb burns at a time, so this does nothing until the last one is gone. A bomb counts
  // as placed even when no tile without a hammer is left to carry it, and is then skipped for
  // good.
  void PlaceNextBomb() {
    if (fuse_ || bombsPlaced_ == rules_.bombs) return;
    ++bombsPlaced_;
    for (const Cell cell : DrawTiles(1, &Marks::hammer)) {
      MarksAt(cell).bomb = true;
      fuse_ = kBombFuse;
    }
  }

  void Wait(Time time) {
    play_.clock += time;
    play_.longestClock = std::max(play_.longestClock, play_.clock);
    BurnFuse(time);
  }

  void BurnFuse(Time time) {
    // An explosion is only noted. Play goes on to the last pair, and the fuse runs on below zero
    // until the bomb's tile is removed.
    if (fuse_ && (*fuse_ -= time) <= 0s) play_.exploded = true;
  }

  // Needs a board with at least one link, which ShuffleWhenStuck ensures after each turn. AnyPair
  // reorders index_ itself before asking for a hint, while FromTheTop takes the index in the order
  // in which it was built.
  LinkHint ChoosePair() {
    if (const auto link = FindBombLink()) return *link;
    if (player_.habit == Habit::Shortest) return FindShortestLink();
    if (player_.habit == Habit::AnyPair) PutInRandomOrder(index_, dice_.ForRules());
    return FindHint(grid_, index_).value();
  }

  std::optional<LinkHint> FindBombLink() {
    if (!fuse_) return std::nullopt;
    // fuse_ is set exactly while one cell has the bomb mark, so this search finds one.
    const Cell bomb = grid_.CellAt(std::ranges::find_if(marks_, &Marks::bomb) - marks_.begin());
    for (const Cell other : grid_.TileCells()) {
      if (other == bomb || grid_.At(other) != grid_.At(bomb)) continue;
      if (const auto corners = FindLink(grid_, bomb, other)) return LinkHint{bomb, other, *corners};
    }
    return std::nullopt;
  }

  LinkHint FindShortestLink() const {
    std::vector<LinkHint> links;
    for (const std::vector<Cell>& tiles : index_) {
      // An index of a single kind gives at most one hint for that kind. The result is the shortest
      // of these hints, not of all linkable pairs.
      if (const auto link = FindHint(grid_, {tiles})) links.push_back(*link);
    }
    return std::ranges::min(links, {}, PointsFor);
  }

  static int PointsFor(const LinkHint& link) {
    return std::ssize(PathCells(link.first, link.second, link.corners));
  }

  void Link(const LinkHint& link) {
    // Has to come before Remove, which clears the covers. The two flags add up to 0, 1 or 2, so
    // two covered tiles cost 1200 ms.
    Wait(kPeek * (MarksAt(link.first).covered + MarksAt(link.second).covered));
    play_.linkPoints += PointsFor(link);
    ++linkedPairs_;
    countedTiles_ -= 2;

    // Hammers strike in waves. All that fly together share one wait, and those on the tiles they
    // strike form the next wave: a pair with one hammer that strikes a pair with two makes two
    // waves, or 1800 ms. The index is built anew for each strike, since the one before has removed
    // tiles. A hammer without a target is spent.
    for (int hammers = Remove({link.first, link.second}); hammers > 0;) {
      Wait(kHammerStrike);
      for (int flying = std::exchange(hammers, 0); flying > 0; --flying) {
        if (const auto struck = ChooseHammerTargets(IndexKinds(grid_), dice_.ForRules()))
          hammers += Remove(*struck);
      }
    }
    PlaceNextBomb();
  }

  /// Answers how many hammers the two tiles set off.
  int Remove(CellPair pair) {
    int hammers = 0;
    for (const Cell cell : {pair.first, pair.second}) {
      Marks& marks = MarksAt(cell);
      if (marks.bomb) fuse_.reset();
      hammers += marks.hammer;
      marks = {.hammer = marks.hammer};
      grid_.Set(cell, Grid::kEmpty);
    }
    return hammers;
  }

  void RefillWhenDue() {
    const Refills& refills = rules_.refills;
    // Cleared before the early return, because SlideWhenDue subtracts it on every turn.
    refilledTiles_ = 0;
    // With an interval of 5 and 3 times, refills come after pairs 5, 10 and 15. The first test
    // must stay first: it returns for an interval of 0 before the remainder is taken.
    if (linkedPairs_ > refills.interval * refills.times || linkedPairs_ % refills.interval != 0) return;
    for (const auto [cell, kind] : ChooseRefill(grid_, SetKinds(), refills.pairs, dice_.ForRules())) {
      grid_.Set(cell, kind);
      // Counted anew for each tile, so that refills never bring the covers above the level's
      // number.
      const bool mayCover = std::ranges::count_if(marks_, &Marks::covered) < rules_.covers;
      MarksAt(cell).covered = mayCover && dice_.Percent(kCoveredRefillPercent);
      ++refilledTiles_;
    }
    countedTiles_ += refilledTiles_;
    // Eight new tiles take 800 + 8 * 50 = 1200 ms.
    Wait(kRefill + kRefillPerTile * refilledTiles_);
  }

  void SlideWhenDue() {
    // The board decides on a slide before it refills.
    if (countedTiles_ - refilledTiles_ < kFewestTilesToSlide) return;
    if (rules_.slides.empty() || linkedPairs_ < rules_.pairsBeforeSliding) return;
    Wait(kSlide);
    // Tries the directions in random order and stops at the first that moves anything. The marks
    // follow the same moves, or a bomb or cover would end up on another tile.
    for (const SlideDirection direction : dice_.Shuffled(rules_.slides)) {
      const std::vector<TileMove> moves = Slide(grid_, direction);
      for (const auto [from, to] : moves) std::swap(MarksAt(from), MarksAt(to));
      if (!moves.empty()) return;
    }
  }

  void ShuffleWhenStuck() {
    index_ = IndexKinds(grid_);
    for (int pass = 0; !index_.empty() && !FindHint(grid_, index_); ++pass) {
      // Passes 0 to kRandomShufflePasses are tried before giving up. However many it takes, they
      // count as one shuffle and cost the clock one wait.
      if (pass > kRandomShufflePasses) throw std::runtime_error("A board has no linkable arrangement.");
      if (pass == 0) {
        ++play_.shuffles;
        Wait(kBeforeShuffle);
      }
      for (const auto [first, second] : ChooseSwapsForPass(grid_, pass, dice_.ForRules())) {
        grid_.Swap(first, second);
        std::swap(MarksAt(first), MarksAt(second));
      }
      // A shuffle stops the level's clock but not a bomb's.
      BurnFuse(kShufflePass);
      index_ = IndexKinds(grid_);
    }
  }

  const ImageSet& set_;
  const Mechanics& rules_;
  const bool countdown_;
  const Player player_;
  Dice& dice_;
  Play& play_;

  Grid grid_;
  KindIndex index_;
  std::vector<Marks> marks_;
  /// The time left on the bomb that is on the board.
  std::optional<Time> fuse_;
  int bombsPlaced_ = 0;
  int linkedPairs_ = 0;
  int refilledTiles_ = 0;
  /// As the game counts them: what hammers take is not subtracted.
  int countedTiles_ = 0;
};

}  // namespace

Play Simulate(const Content& content, const LevelTable& table, const Level& level, Player player,
              Dice& dice) {
  // The level's own countdown setting holds for all its layers, whatever their rows say.
  const bool countdown = level.mechanics.countdown > 0;
  Play play;
  LayerPlay(content, level, countdown, player, dice, play).Run(false);
  for (const int row : level.mechanics.layers) {
    if (countdown) play.clock = {};
    // Layers are numbered from 1, so row 1 is at index 0. Their clock runs from the deal on,
    // unlike that of the first board.
    LayerPlay(content, table.at(row - 1), countdown, player, dice, play).Run(true);
  }
  return play;
}

}  // namespace twinpath::levels
