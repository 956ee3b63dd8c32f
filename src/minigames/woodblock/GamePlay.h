#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Routine.h"
#include "minigames/woodblock/Block.h"
#include "minigames/woodblock/Placement.h"
#include "minigames/woodblock/ShapeInfo.h"
#include "minigames/woodblock/Singleton.h"

namespace twinpath {
class MButton;
}

namespace twinpath::GameWoodBlock {

/// The wood-block puzzle: shapes are dragged from the tray to the board, until none of them fits.
class GamePlay : public Singleton<GamePlay>, public PressHandler, public DragHandler {
 public:
  /// From the pointer to the shape that it holds, so that no finger hides it.
  static constexpr Vec2 kLift{0, 200};

  /// Whether any of the shapes fits. Greys out those that do not, and restores those that do.
  bool CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& shapes);
  /// No shape fits: offers the revive, or settles the game.
  void GameOver();

  Occupancy Board() const;
  Block& CellAt(Place place) const;
  /// Where the pointer that holds or last held a shape is.
  Vec2 Pointer() const { return pointer_.position; }

  void Bind(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnCancel(const PointerEvent& event) override;

  const Sprite* highlightSpr = nullptr;
  const Sprite* loseFocusSpr = nullptr;
  Ref<MButton> closeBtn;
  /// Row by row.
  std::vector<Ref<Block>> blockGrid;
  Ref<ShapeInfo> currentShape;
  /// The cells of the preview.
  Places highlightingBlocks;
  /// A shape may be picked up.
  bool isCanOperation = false;
  int reviveCount = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

 private:
  bool IsHolding(const PointerEvent& event) const;
  void Carry(const PointerEvent& event);
  void ClearPreview();
  void PlaceShape();
  void ReturnShape();
  Routine ClearLines(std::vector<Places> lines);
  void NextTurn();

  void OfferRevive();
  void Revive();
  void Settle(bool isDelay);
  void Restart();
  void ClearRows(int first, int last);
  void AskToQuit();

  PointerEvent pointer_;
  bool isAskingToQuit_ = false;
  bool isEndWaiting_ = false;
};

}  // namespace twinpath::GameWoodBlock
