#pragma once

#include <queue>

#include "engine/scene/Fields.h"
#include "framework/audio/AudioMgr.h"
#include "framework/tweens/TweenMgr.h"
#include "minigames/common/MiniGameScene.h"
#include "minigames/common/UpdateScoreControl.h"

namespace twinpath {

/// A mini-game's board: takes its pieces, which are `TileItem`s, from a pool, and scores those it removes.
template <class ItemType>
class TileBoard : public Component {
 public:
  using Item = ItemType;

  Ref<UpdateScoreControl> pScore;

  /// Lays out the first board of a game.
  virtual void SetUp() = 0;

  void Bind(Fields& fields) override {
    fields.Required("pCell", pCell);
    fields.Required("pScore", pScore);
  }

 protected:
  void OnCreate() override { pCell->GetNode().SetActive(false); }
  /// The pool had none to spare, and has made this one.
  virtual void OnNewItem(Item&) {}

  MiniGameScene& Game() const { return *GetNode().template FindUpwards<MiniGameScene>(); }

  /// A hidden item without a picture, as a child of the board.
  Item& TakeItem() {
    if (skPoolSlots.empty()) OnNewItem(*skPoolSlots.emplace(CopyOf(*pCell, GetNode())));
    Item& item = *skPoolSlots.front();
    skPoolSlots.pop();
    item.GetNode().SetScale(1);
    item.image->SetSprite(nullptr);
    return item;
  }

  void ReturnItem(Item& item) {
    item.GetNode().SetActive(false);
    skPoolSlots.emplace(item);
  }

  /// Scores the item's point and shrinks it away. The caller hides or returns it when that is complete.
  Tween PopOut(Item& item, float seconds) {
    AudioMgr::I().PlaySound("sucConnection");
    pScore->ModifyScore(1, item.GetNode());
    return TweenMgr::ScaleMaxToMin(item.GetNode(), 1, 0, seconds);
  }

  /// The template of the items.
  Ref<Item> pCell;

 private:
  std::queue<Ref<Item>> skPoolSlots;
};

}  // namespace twinpath
