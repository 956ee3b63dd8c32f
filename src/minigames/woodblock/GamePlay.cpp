/*
 * Runs the puzzle from picking up a shape to the end of the game. A press takes a shape, each drag
 * works out the cells it would cover, and the release places it there or sends it back. Placing
 * scores, clears full lines and ends in NextTurn, which refills the tray; the spawner calls
 * GameOver when nothing fits. `isCanOperation` stays false from the pick-up until the shape is
 * back or the turn is over. GameOver leads to a revive while one is left, and otherwise to the
 * settlement.
 */
#include "minigames/woodblock/GamePlay.h"

#include <utility>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/BackKey.h"
#include "framework/dialogs/QuitGameDialog.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "framework/widgets/MButton.h"
#include "minigames/park/AmusementParkMgr.h"
#include "minigames/woodblock/BlockShapeSpawner.h"
#include "minigames/woodblock/GameBoardGenerator.h"
#include "minigames/woodblock/ReviveWoodBlockDialog.h"
#include "minigames/woodblock/Scoring.h"
#include "minigames/woodblock/SettlementWoodBlockDialog.h"
#include "minigames/woodblock/WoodBlockUI.h"
#include "playerdata/records/DB.h"

namespace twinpath::GameWoodBlock {
namespace {

constexpr float kReturnSeconds = 0.2f;
constexpr float kSecondsPerClearedCell = 0.02f;
constexpr int kFirstRevivedRow = 2;
constexpr int kLastRevivedRow = 5;
/// What each attempt of the revive asks for.
constexpr int kReviveDeals[] = {BlockShapeSpawner::kRandomShape, BlockShapeSpawner::kRandomShape,
                                BlockShapeSpawner::kRandomShape, ShapeBlockList::kSingleBlock};

}  // namespace

void GamePlay::Bind(Fields& fields) {
  fields.Required("highlightSpr", highlightSpr);
  fields.Required("loseFocusSpr", loseFocusSpr);
  fields.Required("closeBtn", closeBtn);
}

void GamePlay::OnCreate() { closeBtn->onClick.Add(this, &GamePlay::AskToQuit); }

// The spawner lies below this node, so it starts later and finds the board built.
void GamePlay::OnStart() {
  // One revive per game; GameOver counts it down.
  reviveCount = 1;
  auto& achievements = DB::AchPark();
  achievements.Set_("sumWood", ++achievements.D().sumWood);
  isCanOperation = true;
  GameBoardGenerator::Instance().GenerateBoard();
  WoodBlockUI::Instance().Init();
}

void GamePlay::OnUpdate(float) {
  if (BackKeyReaches(*closeBtn)) AskToQuit();
}

// This is a snapshot, so take a new one after the cells change.
Occupancy GamePlay::Board() const {
  const GameBoardGenerator& generator = GameBoardGenerator::Instance();
  Occupancy board{generator.TotalRows, generator.TotalColumns, {}};
  for (const Ref<Block>& cell : blockGrid) board.filled.push_back(cell->isFilled);
  return board;
}

Block& GamePlay::CellAt(Place place) const {
  // On a board of nine columns, row 2 and column 3 give index 21. `at` throws for an index beyond
  // the grid.
  return *blockGrid.at(place.row * GameBoardGenerator::Instance().TotalColumns + place.column);
}

// Dragging

void GamePlay::OnPointerDown(const PointerEvent& event) {
  Node* hit = App().GetInput().NodeAt(event.position);
  ShapeInfo* shape = hit ? hit->Find<ShapeInfo>() : nullptr;
  // A shape without focus is one that fits nowhere at present, so it cannot be picked up.
  if (!isCanOperation || !shape || !shape->isHasFocus) return;

  isCanOperation = false;
  currentShape = shape;
  // The shape may still be sliding into the tray or back to it, and that tween would pull against
  // the pointer.
  Tweens::KillOf(*hit);
  hit->SetScale(1);
  // Raising the container keeps the carried shape above the other containers.
  hit->Parent()->BringToFront();
  Carry(event);
  AudioMgr::I().PlaySound("button");
}

void GamePlay::OnDrag(const PointerEvent& event) {
  if (!IsHolding(event)) return;
  Carry(event);
  ClearPreview();
  // The cell under the shape's first block decides, not the one under the pointer, because offsets
  // count from that block.
  const auto hits = Collider::AllAt(currentShape->firstBlock.block->WorldPosition(), Block::kTag);
  if (hits.empty()) return;
  const Block& anchor = hits.front()->GetNode().Get<Block>();
  // When the shape does not fit here, this list is empty, and a release then returns the shape.
  highlightingBlocks = Cover(Board(), currentShape->Offsets(), {anchor.rowID, anchor.columnID});
  for (const Place place : highlightingBlocks) CellAt(place).SetHighlightImage(highlightSpr);
}

void GamePlay::OnPointerUp(const PointerEvent& event) {
  if (!IsHolding(event)) return;
  // The release trusts the last preview and does not look at the board again. A press without a
  // drag has no preview, so the shape goes back.
  if (highlightingBlocks.empty()) return ReturnShape();
  PlaceShape();
}

void GamePlay::OnCancel(const PointerEvent& event) {
  if (IsHolding(event)) ReturnShape();
}

bool GamePlay::IsHolding(const PointerEvent& event) const {
  // A second finger has another ID and can neither move nor drop the shape.
  return currentShape && event.pointerId == pointer_.pointerId;
}

void GamePlay::Carry(const PointerEvent& event) {
  pointer_ = event;
  currentShape->GetNode().SetWorldPosition(event.position + kLift);
}

void GamePlay::ClearPreview() {
  // Cover yields only free cells, so wiping their images cannot erase a placed block.
  for (const Place place : std::exchange(highlightingBlocks, {})) CellAt(place).StopHighlighting();
}

void GamePlay::ReturnShape() {
  ClearPreview();
  Node& shape = std::exchange(currentShape, nullptr)->GetNode();
  Tweens::MoveTo(shape, {}, kReturnSeconds);
  Tweens::ScaleTo(shape, ShapeInfo::kTrayScale, kReturnSeconds);
  // The next pick-up need not wait for the way back, as OnPointerDown stops these tweens.
  isCanOperation = true;
}

// Placing

void GamePlay::PlaceShape() {
  const Places placed = std::exchange(highlightingBlocks, {});
  // No ClearPreview is needed: the same cells get the block at full strength over their preview.
  for (const Place place : placed) CellAt(place).SetBlockImage(highlightSpr, currentShape->ShapeID);
  std::exchange(currentShape, nullptr)->GetNode().Destroy();
  AudioMgr::I().PlaySound("block");

  // The board must be read after the cells are filled, or the new blocks would not count towards a
  // line.
  const std::vector<Places> lines = FullLines(Board(), placed);
  WoodBlockUI::Instance().AddScore(PointsFor(std::ssize(placed), std::ssize(lines)), !lines.empty());
  if (lines.empty()) return NextTurn();
  StartRoutine(ClearLines(lines));
}

// `lines` is taken by value because the routine outlives PlaceShape, whose own list is gone after
// the first wait.
Routine GamePlay::ClearLines(std::vector<Places> lines) {
  co_await kNextFrame;
  AudioMgr::I().PlaySound("sucConnection");
  for (size_t step = 0; !lines.empty(); ++step) {
    // Every line loses one cell per step, all at the same time. Where row 2 crosses column 3, the
    // cell is cleared at step 2 for the column and again at step 3 for the row.
    for (const Places& line : lines) CellAt(line[step]).ClearBlock();
    // Rows and columns may differ in length, so a line leaves once its last cell is cleared,
    // before `step` could run past its end.
    std::erase_if(lines, [step](const Places& line) { return line.size() == step + 1; });
    co_await WaitSeconds{kSecondsPerClearedCell};
  }
  NextTurn();
}

void GamePlay::NextTurn() {
  BlockShapeSpawner::Instance().FillShapeContainer(true);
  // This is set even if the refill ended the game, because Revive does not set it itself.
  isCanOperation = true;
}

bool GamePlay::CanExistingBlocksPlaced(const std::vector<ShapeInfo*>& shapes) {
  const Occupancy board = Board();
  bool anyFits = false;
  // The loop does not stop at the first fit, since each shape's look has to be brought up to date.
  // An empty list counts as nothing fitting.
  for (ShapeInfo* shape : shapes) {
    const bool fits = !Anchors(board, shape->Offsets()).empty();
    if (fits != shape->isHasFocus) shape->SetFocus(!fits, fits ? highlightSpr : loseFocusSpr);
    anyFits |= fits;
  }
  return anyFits;
}

// The end

void GamePlay::GameOver() {
  // Play goes on behind the quit dialog, but the end waits for its answer: quitting costs no ticket.
  isEndWaiting_ = isAskingToQuit_;
  if (isEndWaiting_) return;

  closeBtn->SetInteractable(false);
  // Only this way to the settlement asks for the delay; after a declined revive the player has
  // already had that moment.
  if (reviveCount == 0) return Settle(true);
  --reviveCount;
  OfferRevive();
}

void GamePlay::OfferRevive() {
  auto* dialog = SceneMgr::AddNode<ReviveWoodBlockDialog>("ReviveWoodBlockDialog");
  if (!dialog) return Settle(false);
  dialog->cback = {this, [this](bool revived) { revived ? Revive() : Settle(false); }};
  dialog->Show();
}

void GamePlay::Revive() {
  closeBtn->SetInteractable(true);
  // Rows count from 0 and both ends are included, so the third to the sixth row are emptied.
  ClearRows(kFirstRevivedRow, kLastRevivedRow);
  BlockShapeSpawner& spawner = BlockShapeSpawner::Instance();
  spawner.ClearShapePool(true);
  // Up to three random trays are tried, then one with the single block in it. The first tray with
  // a shape that fits is kept. If none does, GameOver finds no revive left and settles.
  for (const int shapeID : kReviveDeals) {
    spawner.DestroyShapes();
    spawner.FillShapeContainer(false, shapeID);
    if (CanExistingBlocksPlaced(spawner.GetSurplusShapes())) return;
  }
  GameOver();
}

void GamePlay::Settle(bool isDelay) {
  auto* dialog = SceneMgr::AddNode<SettlementWoodBlockDialog>("SettlementWoodBlockDialog");
  if (!dialog) {
    // The game is paid and its ticket spent all the same, and the player goes back as the dialog would lead.
    SettlementWoodBlockDialog::Book(WoodBlockUI::Instance().score);
    return Global::pParkMgr().LeaveGame();
  }
  dialog->cback = {this, &GamePlay::Restart};
  dialog->Show(WoodBlockUI::Instance().score, isDelay);
}

void GamePlay::Restart() {
  // The cells must be empty before the tray is refilled, because that refill checks whether the
  // new shapes fit.
  ClearRows(0, GameBoardGenerator::Instance().TotalRows - 1);
  BlockShapeSpawner& spawner = BlockShapeSpawner::Instance();
  spawner.ClearShapePool(true);
  spawner.DestroyShapes();
  spawner.FillShapeContainer(true);
  WoodBlockUI::Instance().Init();
}

void GamePlay::ClearRows(int first, int last) {
  for (const Ref<Block>& cell : blockGrid) {
    // Empty cells are skipped so that their background does not fade in anew.
    if (cell->isFilled && cell->rowID >= first && cell->rowID <= last) cell->ClearBlock();
  }
}

void GamePlay::AskToQuit() {
  QuitGameDialog* dialog = Global::pParkMgr().QuitGame(AmusementParkType::WoodBlock);
  if (!dialog) return;
  closeBtn->SetInteractable(false);
  isAskingToQuit_ = true;
  const auto playOn = [this] {
    closeBtn->SetInteractable(true);
    // This must be reset before GameOver, which would otherwise put the end off again.
    isAskingToQuit_ = false;
    if (isEndWaiting_) GameOver();
  };
  dialog->func_callback_close = {this, playOn};
}

}  // namespace twinpath::GameWoodBlock
