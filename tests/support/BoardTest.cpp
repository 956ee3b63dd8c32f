/*
 * Turns a board drawn as text into the game's own level files, and the running board back into
 * text. Play writes the files and enters the level; the other methods need a level that was
 * entered.
 */
#include "support/BoardTest.h"

#include <fmt/core.h>

#include "engine/data/Serial.h"
#include "framework/loading/File.h"
#include "framework/registry/Global.h"
#include "linkgame/rules/Kind.h"

namespace twinpath {

void BoardTest::Play(const Rows& rows, std::string_view rules, int index) {
  ShapeData shape;
  // row takes the length of a line and col the number of lines: three lines of two signs give row
  // 2 and col 3. All lines must be as long as the first.
  shape.row = std::ssize(rows.front());
  shape.col = std::ssize(rows);
  std::vector<int> layout;
  for (const std::string& row : rows) {
    for (const char sign : row) {
      shape.datas.push_back(sign == '#' ? SlotType::Block : sign == '.' ? SlotType::Disable : SlotType::Emty);
      layout.push_back(std::isalpha(sign) ? sign - 'a' + 1 : 0);
    }
  }

  Json level = Json::Parse(R"({"time": 200, "score": 10, "atlasid": 1, "shapeid": 9000})");
  for (const auto& [name, value] : Json::Parse(rules).Members()) level.Set(name, value);
  // Launches the game, which starts only with its first frame, so the files below are in place by
  // then.
  game();
  // Repeats the row so that the table reaches `index`. The layout file counts from 1: index 60
  // reads CustomLevel61.
  Util::File::WriteFile("Json/cfgLevels.json", ToJson(std::vector(index + 1, level)).Dump());
  Util::File::WriteFile("Json/Shapes/Shape9000.json", ToJson(shape).Dump());
  Util::File::WriteFile(fmt::format("Json/CustomLevel{}.json", index + 1), ToJson(layout).Dump());
  StartAtLevel(game(), index);
}

void BoardTest::Relaunch() {
  game().Restart();
  EnterMainScreen(game());
  game().Tap("LvBtn");
  AwaitBoard(game());
}

GameScene::GameMain& BoardTest::Main() { return *Global::pMain(); }

BoardTest::Rows BoardTest::Drawn() {
  const BoardView board = View();
  Rows rows(board.height);
  for (int index = 0; const BoardView::Place& place : board.cells) {
    const char tile = static_cast<char>('a' + GameScene::PictureOfKind(place.kind) - 1);
    rows[index++ / board.width] += place.stone ? '#' : place.kind == 0 ? '.' : tile;
  }
  return rows;
}

void BoardTest::Link(GameScene::Cell first, GameScene::Cell second) {
  Tap(first);
  Tap(second);
}

void BoardTest::PutBomb(GameScene::Cell cell, int secondsLeft) {
  Board().SetBoomOne(Board().Slot(cell), secondsLeft);
}

}  // namespace twinpath
