/*
 * Deals shapes into the tray from a shuffled pool of entry IDs. FillShapeContainer closes the
 * gaps, refills through TakeFromPool and AddShape, and can then ask GamePlay whether the game is
 * over. TakeFromPool rebuilds the pool when it runs dry, and a timer decides whether complex
 * shapes may enter it.
 */
#include "minigames/woodblock/BlockShapeSpawner.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "minigames/woodblock/Extentions.h"
#include "minigames/woodblock/GamePlay.h"

namespace twinpath::GameWoodBlock {
namespace {

constexpr float kSecondsUntilComplexShapes = 300;
constexpr Vec2 kEntrance{800, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr size_t kContainerOfChosenShape = 2;

/// A destroyed shape stays a child until the frame ends, but no longer counts.
ShapeInfo* ShapeIn(const Node& container) {
  for (Node& child : container.Children()) {
    if (!child.IsDoomed()) return &child.Get<ShapeInfo>();
  }
  return nullptr;
}

void SlideToMiddle(Node& shape) {
  Tweens::KillOf(shape);
  shape.SetScale(ShapeInfo::kTrayScale);
  Tweens::MoveTo(shape, {}, kSlideSeconds);
}

}  // namespace

void BlockShapeSpawner::Bind(Fields& fields) {
  fields.Optional("keepFilledAlways", keepFilledAlways);
  fields.Required("shapeContainers", shapeContainers);
  fields.Required("shapeBlockList", shapeBlockList);
}

void BlockShapeSpawner::OnStart() {
  StartComplexTimer();
  BuildPool();
  FillShapeContainer(true);
}

// With shapes left in containers 0 and 2, the second moves to container 1 and `next` ends at 2.
// Without `keepFilledAlways` nothing is dealt then, since only an empty tray, `next` at 0, is
// refilled.
void BlockShapeSpawner::FillShapeContainer(bool isCheckGameOver, int shapeID) {
  size_t next = 0;
  for (ShapeInfo* shape : GetSurplusShapes()) {
    Node& container = *shapeContainers[next++];
    if (shape->GetNode().Parent() == &container) continue;
    shape->GetNode().SetParent(container, true);
    SlideToMiddle(shape->GetNode());
  }

  if (keepFilledAlways || next == 0) {
    for (; next < shapeContainers.size(); ++next) {
      // With `keepFilledAlways`, a chosen entry goes into each container being refilled, not just
      // the third.
      const bool isChosen = shapeID != kRandomShape && (keepFilledAlways || next == kContainerOfChosenShape);
      AddShape(*shapeContainers[next], isChosen ? shapeID : TakeFromPool());
    }
  }

  GamePlay& game = GamePlay::Instance();
  // This runs last, because the check must see the tray as it will be played.
  if (isCheckGameOver && !game.CanExistingBlocksPlaced(GetSurplusShapes())) game.GameOver();
}

void BlockShapeSpawner::ClearShapePool(bool isResetTime) {
  shapeBlockPool.clear();
  if (isResetTime) StartComplexTimer();
}

std::vector<ShapeInfo*> BlockShapeSpawner::GetSurplusShapes() const {
  std::vector<ShapeInfo*> shapes;
  for (const Ref<Node>& container : shapeContainers) {
    if (ShapeInfo* shape = ShapeIn(*container)) shapes.push_back(shape);
  }
  return shapes;
}

void BlockShapeSpawner::DestroyShapes() {
  for (ShapeInfo* shape : GetSurplusShapes()) shape->GetNode().Destroy();
}

void BlockShapeSpawner::StartComplexTimer() {
  tw.Kill();
  isAddComplexShapes = false;
  // The flag is read only when a pool is built, so complex shapes wait until the present pool is
  // used up or cleared.
  tw = Tweens::Delay(kSecondsUntilComplexShapes, {this, [this] { isAddComplexShapes = true; }});
}

void BlockShapeSpawner::BuildPool() {
  for (const ShapeBlockSpawn& entry : shapeBlockList->ShapeBlocks) {
    const bool isAllowed = isAddComplexShapes || !entry.isComplexShape;
    if (isAllowed && MMath::Random(2) == 1) shapeBlockPool.push_back(entry.BlockID);
  }
  Extentions::Shuffle(shapeBlockPool);
}

// The list needs at least one entry that is not complex, or this loop could not end before the
// timer has fired.
int BlockShapeSpawner::TakeFromPool() {
  // Every entry may lose its toss of the coin.
  while (shapeBlockPool.empty()) BuildPool();
  return ListExtend::Pop(shapeBlockPool, 0);
}

void BlockShapeSpawner::AddShape(Node& container, int blockID) {
  const auto& entries = shapeBlockList->ShapeBlocks;
  const auto entry = std::ranges::find(entries, blockID, &ShapeBlockSpawn::BlockID);
  Check(entry != entries.end(), "the list of shapes lacks an entry");
  Node& shape = entry->shapeBlock->GetNode().CopyTo(container);
  shape.SetAnchoredPosition(kEntrance);
  SlideToMiddle(shape);
}

}  // namespace twinpath::GameWoodBlock
