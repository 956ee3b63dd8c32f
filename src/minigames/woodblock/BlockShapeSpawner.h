#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "minigames/woodblock/ShapeBlockList.h"
#include "minigames/woodblock/Singleton.h"

namespace twinpath::GameWoodBlock {

/// The tray, and the pool of shapes that it is filled from.
class BlockShapeSpawner : public Singleton<BlockShapeSpawner> {
 public:
  static constexpr int kRandomShape = -1;

  /// Moves the tray's shapes together and refills it. A `shapeID` puts that entry into the third container.
  void FillShapeContainer(bool isCheckGameOver, int shapeID = kRandomShape);
  /// With `isResetTime`, complex shapes stay away for as long as at the start.
  void ClearShapePool(bool isResetTime);
  /// The shapes in the tray, in order.
  std::vector<ShapeInfo*> GetSurplusShapes() const;
  void DestroyShapes();

  void Bind(Fields& fields) override;

  /// Refills each empty container at once, rather than all of them when the last shape is gone.
  bool keepFilledAlways = false;
  std::vector<Ref<Node>> shapeContainers;
  Ref<ShapeBlockList> shapeBlockList;
  std::vector<int> shapeBlockPool;
  bool isAddComplexShapes = false;

 protected:
  void OnStart() override;

 private:
  void StartComplexTimer();
  void BuildPool();
  int TakeFromPool();
  void AddShape(Node& container, int blockID);

  Tween tw;
};

}  // namespace twinpath::GameWoodBlock
