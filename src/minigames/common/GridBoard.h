#pragma once

#include <span>
#include <vector>

#include "engine/tween/Tweens.h"
#include "linkgame/scene/TimeProgress.h"
#include "minigames/common/GridShape.h"
#include "minigames/common/TileBoard.h"

namespace twinpath {

/// Gives `Board`, a `TileBoard` of `GridItem`s, a grid to deal them on and a clock to play against.
template <class Board>
class GridBoard : public Board {
 public:
  using Item = typename Board::Item;

  /// One item for each cell, row by row.
  std::vector<Ref<Item>> ltSlots;
  Ref<TimeProgress> pTimeBar;

  void Bind(Fields& fields) override {
    Board::Bind(fields);
    fields.Required("pTimeBar", pTimeBar);
  }

 protected:
  /// The game ends when the time is up.
  void StartClock(int seconds) {
    pTimeBar->InitTime(seconds, {&this->Game(), &MiniGameScene::GameFinish});
    pTimeBar->Play();
  }

  /// Replaces the items with empty ones, one for each cell of `grid`.
  void BuildGrid(const GridShape& grid) {
    for (const Ref<Item>& item : ltSlots) this->ReturnItem(*item);
    ltSlots.clear();
    grid_ = grid;
    for (int index = 0; index < grid.Count(); ++index) {
      Item& item = *ltSlots.emplace_back(this->TakeItem());
      item.SetEmpty();
      item.loc = grid.CellOf(index);
      item.GetNode().SetSize(Vec2(grid.size));
      item.GetNode().SetLocalPosition(grid.PositionOf(item.loc));
    }
  }

  /// Gives each cell its kind, and flies the tiles out from the middle.
  void Deal(std::span<const int> kinds) {
    for (size_t index = 0; index < ltSlots.size(); ++index) {
      Item& item = *ltSlots[index];
      item.SetKind(kinds[index]);
      item.GetNode().SetActive(false);
      if (item.IsEmpty()) continue;
      item.Show();
      item.GetNode().SetLocalPosition({});
      Tweens::KillOf(item.GetNode());
      Tweens::MoveTo(item.GetNode(), grid_.PositionOf(item.loc), kDealSeconds);
    }
  }

  /// Empties the items' cells and takes no input until they have popped out; then runs `done`.
  void Remove(const std::vector<Ref<Item>>& items, Callback<> done) {
    this->Game().SetGameStatus(GameStatus::Waiting);
    Tween last;
    for (const Ref<Item>& item : items) {
      item->SetEmpty();
      last = this->PopOut(*item, kRemovalSeconds);
    }
    last.OnComplete(this, [items, done] {
      for (const Ref<Item>& item : items) item->GetNode().SetActive(false);
      done();
    });
  }

 private:
  static constexpr float kDealSeconds = 0.45f;
  static constexpr float kRemovalSeconds = 0.3f;

  GridShape grid_;
};

}  // namespace twinpath
