#pragma once

#include "minigames/woodblock/Block.h"
#include "minigames/woodblock/Singleton.h"

namespace twinpath::GameWoodBlock {

/// Builds the empty board.
class GameBoardGenerator : public Singleton<GameBoardGenerator> {
 public:
  /// Lays the cells out round the middle of `BoardContent`, and adds them to `GamePlay::blockGrid`.
  void GenerateBoard();

  void Bind(Fields& fields) override;

  int TotalRows = 0;
  int TotalColumns = 0;
  int blockSpace = 5;
  Ref<Node> BoardContent;
  Ref<Block> emptyBlockTemplate;
  Ref<Node> blockPanel;
  int blockWidth = 0;
  int blockHeight = 0;
};

}  // namespace twinpath::GameWoodBlock
