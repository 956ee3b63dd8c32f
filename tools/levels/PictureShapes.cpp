/*
 * Holds boards drawn as text and turns them into shapes. Each drawing is a band of eight boards
 * side by side; ReadShapes cuts it into columns and checks the boards, so no parsing is needed
 * here. The boards of one band share a height, which is why there are several drawings instead of
 * one, from 8 rows in the first to 11 in the last. The order of the result, drawing by drawing and
 * from left to right, matters because AddShapeLibrary hands out ids in that order.
 */
#include "levels/PictureShapes.h"

#include <string_view>

namespace twinpath::levels {
namespace {

// Blanks separate the boards, so a hole inside a row must be a '.'; a blank there would split the
// row in two and push the rest of the line one board to the right. Rows are 8 wide, the most that
// a shape may have, and each board needs an even number of tiles: the heart has 4 + 8 + 8 + 8 + 8
// + 6 + 4 + 2 = 48, which makes 24 pairs. The line break that opens each string gives a line
// without words, which adds no row. The names stand outside the strings, since words inside would
// be read as rows.
constexpr std::string_view kDrawings[] = {
    // heart     cat        crab       alien      gem        bow        car        fish
    R"(
    .oo..oo.   o......o   oo....oo   .o....o.   ..oooo..   oo....oo   ..oooo..   ...oo...
    oooooooo   oo....oo   o......o   ..o..o..   .oooooo.   ooo..ooo   .oooooo.   ..oooo.o
    oooooooo   oooooooo   o.oooo.o   .oooooo.   oooooooo   oooooooo   .o.oo.o.   .o#ooooo
    oooooooo   oo#oo#oo   oo#oo#oo   oo#oo#oo   oooooooo   ooo##ooo   oooooooo   oooooooo
    oooooooo   oooooooo   .oooooo.   oooooooo   oooooooo   ooo##ooo   oooooooo   .ooooooo
    .oooooo.   ooo..ooo   oooooooo   oooooooo   .oooooo.   oooooooo   oooooooo   .ooooooo
    ..oooo..   oooooooo   .oooooo.   o.o..o.o   ..oooo..   ooo..ooo   oooooooo   ..oooo.o
    ...oo...   .oooooo.   o.o..o.o   o.o..o.o   ...oo...   oo....oo   .##..##.   ...oo...)",
    // mushroom  ghost      apple      bell       shirt      boat       bear       mug
    R"(
    ..oooo..   ..oooo..   ....oo..   ...oo...   .oo..oo.   ...o....   oo....oo   .o.o....
    .oooooo.   .oooooo.   ...oo...   ..oooo..   oooooooo   ..ooo...   oooooooo   ..o.o...
    oo.oo.oo   oooooooo   .oooooo.   .oooooo.   oooooooo   .ooooo..   .oooooo.   oooooo..
    oooooooo   oo.oo.oo   oooooooo   .oooooo.   oooooooo   ooooooo.   oo#oo#oo   oooooooo
    oooooooo   oo.oo.oo   oooooooo   .oooooo.   .oooooo.   ...##...   oooooooo   oooooo.o
    ..oooo..   oooooooo   oooooooo   .oooooo.   .oooooo.   oooooooo   ooo##ooo   oooooo.o
    ..oooo..   oooooooo   oooooooo   oooooooo   .oooooo.   oooooooo   oooooooo   oooooooo
    ..oooo..   oooooooo   .oooooo.   oooooooo   .oooooo.   .oooooo.   .oooooo.   oooooo..
    ..oooo..   o.o..o.o   .oo..oo.   ...##...   .oooooo.   ..oooo..   ..oooo..   .oooo...)",
    // shield    flower     skull      turtle     pumpkin    note       duck       spade
    R"(
    oo.oo.oo   .oo..oo.   .oooooo.   ...oo...   ...##...   ..oooooo   .ooo....   ...oo...
    oooooooo   oooooooo   oooooooo   oo.oo.oo   .oooooo.   ..oooooo   oo#oo...   ..oooo..
    ooo..ooo   oooooooo   o..oo..o   oooooooo   oooooooo   ..oo..oo   ooooo...   .oooooo.
    oo....oo   .oo##oo.   o..oo..o   .oooooo.   oo.oo.oo   ..oo..oo   ..oo...o   oooooooo
    ooo..ooo   .oo##oo.   oooooooo   .oo##oo.   oooooooo   ..oo..oo   .ooooooo   oooooooo
    oooooooo   oooooooo   ooo..ooo   .oooooo.   o.oooo.o   .ooo.ooo   oooooooo   oooooooo
    .oooooo.   oooooooo   .oooooo.   .oooooo.   oo....oo   oooo.ooo   oooooooo   .o.oo.o.
    ..oooo..   .oo..oo.   .oooooo.   oooooooo   oooooooo   oooo.ooo   .oooooo.   ...oo...
    ...oo...   ...oo...   .o.oo.o.   oo....oo   .oooooo.   .oo.....   ..oooo..   ..oooo..)",
    // trophy    umbrella   anchor     owl        padlock    gift       tulip      rabbit
    R"(
    .oooooo.   ...oo...   ..oooo..   oo....oo   ..oooo..   .oo..oo.   o..oo..o   .oo..oo.
    oooooooo   .oooooo.   ..o..o..   oooooooo   .oo..oo.   ..oooo..   oo.oo.oo   .oo..oo.
    o.oooo.o   oooooooo   ..oooo..   o..oo..o   .o....o.   oooooooo   oooooooo   .oo..oo.
    oooooooo   oooooooo   ...oo...   o.#oo#.o   .o....o.   oooooooo   oooooooo   .oo..oo.
    .oooooo.   oooooooo   .oooooo.   oooooooo   oooooooo   .oo##oo.   .oooooo.   .oooooo.
    ..oooo..   o..oo..o   ...oo...   oooooooo   oooooooo   oooooooo   ..oooo..   oooooooo
    ...oo...   ...oo...   o..oo..o   oooooooo   ooo##ooo   ooo..ooo   o..oo..o   oo#oo#oo
    ...oo...   ...oo...   oo.oo.oo   oooooooo   ooo##ooo   ooo..ooo   oo.oo.oo   oooooooo
    ..oooo..   .o.oo...   oooooooo   .oooooo.   oooooooo   ooo..ooo   .oooooo.   ooo..ooo
    .######.   .ooo....   .oooooo.   ..#..#..   oooooooo   oooooooo   ...oo...   .oooooo.)",
    // robot     octopus    ladybird   crown      cake       arrow      moon       lightning
    R"(
    ...oo...   ..oooo..   .o....o.   o..oo..o   .o.oo.o.   ...oo...   ...oooo.   ...ooooo
    .oooooo.   .oooooo.   ..oooo..   o..oo..o   .o.oo.o.   ..oooo..   .ooooooo   ..ooooo.
    .o#oo#o.   oooooooo   .oooooo.   oo.oo.oo   .oooooo.   .oooooo.   .oooo...   .ooooo..
    .oooooo.   oo#oo#oo   oooooooo   oooooooo   .oooooo.   oooooooo   oooo....   ooooo...
    ...oo...   oooooooo   o#oooo#o   oooooooo   .oooooo.   oooooooo   oooo....   oooooooo
    oooooooo   oooooooo   oooooooo   oo.oo.oo   oooooooo   ..oooo..   oooo....   oooooooo
    o.oooo.o   .oooooo.   oo#oo#oo   oooooooo   oooooooo   ..oooo..   oooo....   ...oooo.
    o.oooo.o   oooooooo   oooooooo   oooooooo   oooooooo   ..oooo..   .oooo...   ..oooo..
    ..o..o..   o.o..o.o   .oooooo.   .oooooo.   oooooooo   ..oooo..   .ooooooo   .ooo....
    .oo..oo.   o.o..o.o   ..oooo..   oooooooo   ########   ..oooo..   ...oooo.   ooo.....)",
    // rocket    fir        balloon    ice cream  tower      snowman    hourglass  key
    R"(
    ...oo...   ...oo...   ..oooo..   ..oooo..   oo.oo.oo   ..oooo..   oooooooo   .oooooo.
    ..oooo..   ..oooo..   .oooooo.   .oooooo.   oooooooo   .oooooo.   .oooooo.   oooooooo
    .oooooo.   .oooooo.   oooooooo   oooooooo   .oooooo.   .o#oo#o.   .oooooo.   ooo..ooo
    .oo..oo.   ..oooo..   oooooooo   oooooooo   .oooooo.   .oooooo.   ..oooo..   ooo..ooo
    .oo..oo.   .oooooo.   oooooooo   oooooooo   .oo..oo.   ..oooo..   ..oooo..   oooooooo
    .oooooo.   oooooooo   oooooooo   .oooooo.   .oo..oo.   .oooooo.   ..#oo#..   .oooooo.
    .oooooo.   .oooooo.   .oooooo.   .oooooo.   .oooooo.   ooo##ooo   ..oooo..   ...oo...
    .oooooo.   oooooooo   ..oooo..   ..oooo..   .oooooo.   oooooooo   ..oooo..   ...oooo.
    oooooooo   oooooooo   ..#..#..   ..oooo..   .oooooo.   ooo##ooo   .oooooo.   ...oo...
    oo.oo.oo   ...##...   ..oooo..   ...oo...   ooo..ooo   .oooooo.   .oooooo.   ...oooo.
    o..##..o   ...##...   ..oooo..   ...oo...   ooo..ooo   ..oooo..   oooooooo   ...oooo.)",
    // bulb      vase       cactus     aeroplane  penguin    egg        lantern    boot
    R"(
    ..oooo..   .oooooo.   ...oo...   ...oo...   ..oooo..   ...oo...   ...oo...   .ooooo..
    .oooooo.   ..oooo..   ...oo.oo   ..oooo..   .oooooo.   ..oooo..   .oooooo.   .ooooo..
    oooooooo   ..oooo..   oo.oo.oo   ..oooo..   .o#oo#o.   .oooooo.   oooooooo   ..oooo..
    oo.oo.oo   .oooooo.   oo.oo.oo   .oooooo.   .oooooo.   .oooooo.   oo.oo.oo   ..oooo..
    oo.oo.oo   oooooooo   oo.ooooo   oooooooo   oooooooo   oooooooo   oo.oo.oo   ..oooo..
    oooooooo   oooooooo   oooooooo   oooooooo   ooo..ooo   o.o..o.o   oo.oo.oo   ..oooo..
    .oooooo.   o#o##o#o   ooooo...   o.oooo.o   ooo..ooo   oooooooo   oooooooo   ..ooooo.
    ..oooo..   oooooooo   ...oo...   ...oo...   ooo..ooo   oooooooo   .oooooo.   .ooooooo
    ..oooo..   .oooooo.   .oooooo.   ...oo...   .oooooo.   oooooooo   ..oooo..   oooooooo
    ..#oo#..   ..oooo..   .oooooo.   ..oooo..   .oooooo.   .oooooo.   ...oo...   oooooooo
    ...oo...   .oooooo.   ..oooo..   .oo..oo.   .oo..oo.   ..oooo..   ...oo...   oooo..oo)",
};

}  // namespace

// The position in the result decides a picture's id. The heart gets kFirstEndlessShape, and the
// robot, first in the fifth drawing, comes after 4 * 8 = 32 others and so gets kFirstEndlessShape
// + 32. Inserting a picture shifts the ids of those that follow. Even one added at the end takes
// an id that AddShapeLibrary would otherwise fill with a pattern, and it can change the patterns
// made afterwards, as they all draw on one sequence of dice.
std::vector<Shape> PictureShapes() {
  std::vector<Shape> shapes;
  // Each drawing is read on its own because ReadShapes joins all the rows of a column into one
  // board. Read as one text, the heart would run on into the mushroom below it, and their 8 + 9 =
  // 17 rows alone exceed kMaxHeight.
  for (const std::string_view drawing : kDrawings) {
    // A board that is not playable makes ReadShapes throw, and nothing here catches that, so one
    // bad board yields no pictures at all rather than a shorter list with shifted ids.
    for (const Shape& shape : ReadShapes(drawing)) shapes.push_back(shape);
  }
  return shapes;
}

}  // namespace twinpath::levels
