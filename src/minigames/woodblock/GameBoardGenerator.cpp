/*
 * Copies the panel and then one cell per row and column into `BoardContent`, and registers each
 * cell with GamePlay. GenerateBoard appends to `blockGrid` and never empties it, so it must run
 * once per grid.
 */
#include "minigames/woodblock/GameBoardGenerator.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "minigames/woodblock/GamePlay.h"

namespace twinpath::GameWoodBlock {

void GameBoardGenerator::Bind(Fields& fields) {
  fields.Required("TotalRows", TotalRows);
  fields.Required("TotalColumns", TotalColumns);
  fields.Optional("blockSpace", blockSpace);
  fields.Required("BoardContent", BoardContent);
  fields.Required("emptyBlockTemplate", emptyBlockTemplate);
  fields.Required("blockPanel", blockPanel);
}

void GameBoardGenerator::GenerateBoard() {
  blockPanel->CopyTo(*BoardContent).SetAnchoredPosition({});

  const Vec2Int size = emptyBlockTemplate->GetNode().Size();
  blockWidth = size.x;
  blockHeight = size.y;
  // The vertical step is negative because rows count downwards while y grows upwards.
  const Vec2Int step{blockWidth + blockSpace, -(blockHeight + blockSpace)};
  // Nine columns with a step of 100 start at -8 * 100 / 2 = -400 and end at 400, evenly round the
  // middle.
  const Vec2Int first = -Vec2Int(TotalColumns - 1, TotalRows - 1) * step / 2;

  for (int row = 0; row < TotalRows; ++row) {
    for (int column = 0; column < TotalColumns; ++column) {
      Block& cell = CopyOf(*emptyBlockTemplate, *BoardContent);
      Node& node = cell.GetNode();
      node.SetName(Format("Block-{0}-{1}", row, column));
      node.SetAnchoredPosition(first + Vec2Int(column, row) * step);
      cell.rowID = row;
      cell.columnID = column;
      cell.blockImage = node.Child(0).Get<Image>();
      // Cells must be added row by row, since GamePlay finds them by row * columns + column.
      GamePlay::Instance().blockGrid.emplace_back(cell);
    }
  }
}

}  // namespace twinpath::GameWoodBlock
