#include "levels/FirstLevels.h"

#include <string_view>

namespace twinpath::levels {
namespace {

using enum GameScene::SlideDirection;

constexpr int kFixedLayouts = 3;

// The tutorials point at cells of the first three. On the first, the lesson links the carrots (e), the apples
// (b, one corner), the cherries (c, round the lemon between them: two corners) and last the lemons (a), whose
// way the carrots blocked.
constexpr std::string_view kBoards[] = {
    // 1     2
    R"(
    .a..   a..c
    bee.   fal.
    ...b   .fkl
    ca.c   c..k)",
    // 3
    R"(
    abca
    jcyp
    lbyl
    jqmp
    mssq)",
    // 4     5        6       7
    R"(
    oooo   .oooo.   ooooo   oooooo
    oooo   oooooo   ooooo   o#oo#o
    oooo   oo..oo   ooooo   oooooo
    oooo   oo..oo   ooooo   oooooo
    oooo   oooooo   ooooo   o#oo#o
    oooo   .oooo.   ooooo   oooooo)",
    // 8        9        10        11
    R"(
    .oo.oo.   oooooo   ooo.ooo   ..oo..
    ooooooo   oooooo   ooooooo   .oooo.
    ooooooo   oooooo   oo#o#oo   oooooo
    ooooooo   oooooo   .oo.oo.   oooooo
    .ooooo.   oooooo   oo#o#oo   oooooo
    ..ooo..   oooooo   ooooooo   .oooo.
    ...o...   .oooo.   ooo.ooo   ..oo..)",
    // 12      13       14       15
    R"(
    .oooo.   oooooo   ...oo.   o.oo.o
    oooooo   oooooo   ..oo..   oooooo
    oo..oo   oo##oo   .oooo.   oooooo
    oo..oo   oooooo   oooooo   .oooo.
    oo..oo   oo##oo   oooooo   oooooo
    oooooo   oooooo   oooooo   oooooo
    .oooo.   oooooo   .oooo.   o.oo.o)",
    // 16       17         18       19        20
    R"(
    oo...oo   ...oo...   ..oo..   ooo.ooo   o.o..o.o
    ooo.ooo   ..oooo..   ..oo..   ooo.ooo   oooooooo
    ooooooo   .oooooo.   oooooo   ooo.ooo   oooooooo
    .oo#oo.   oooooooo   oo..oo   ooo.ooo   o#oooo#o
    .oo#oo.   .o#oo#o.   oo..oo   ooo.ooo   oooooooo
    ooooooo   .oooooo.   oooooo   ooo.ooo   oooooooo
    ooo.ooo   .oo..oo.   ..oo..   ooo.ooo   ooo..ooo
    oo...oo   .oo..oo.   ..oo..   ooo.ooo   ooo..ooo)",
    // 21        22       23         24       25
    R"(
    ...oo...   oooooo   .oooooo.   o....o   ...oo...
    ..oooo..   oooooo   oooooooo   oo..oo   ...oo...
    .oooooo.   oooooo   oo#oo#oo   oo..oo   oooooooo
    ..oooo..   oooooo   oooooooo   oooooo   .oooooo.
    .oooooo.   oooooo   o.oooo.o   oooooo   ..oooo..
    oooooooo   .oooo.   oo....oo   oooooo   .oooooo.
    ...oo...   ..oo..   oooooooo   .oooo.   .oo..oo.
    ...oo...   ..oo..   .oooooo.   .oooo.   oo....oo)",
    // 26       27       28        29         30
    R"(
    .ooooo.   oooooo   ..ooo..   oo....oo   o..oo..o
    ooooooo   oooooo   .ooooo.   ooo..ooo   oo.oo.oo
    oo#o#oo   .oooo.   ooooooo   oooooooo   oooooooo
    ooooooo   ..oo..   ooo.ooo   oooooooo   oooooooo
    ooo.ooo   ..oo..   oo...oo   .oo##oo.   o#o##o#o
    ooooooo   ..oo..   ooo.ooo   ..oooo..   oooooooo
    oo#o#oo   .oooo.   ooooooo   .oooooo.   oooooooo
    ooooooo   oooooo   .ooooo.   oooooooo   oooooooo
    .ooooo.   oooooo   ..ooo..   .oo..oo.   .oooooo.)",
};

struct Design {
  int pack;
  int kinds;
  int timePercent;
  Mechanics mechanics;
};

// A level that brings something new is small and has nothing else to think about.
const Design kDesigns[] = {
    {1, 4, 0},     // 1: straight, one corner, two corners, and far apart
    {4, 5, 0},     // 2: corners
    {7, 10, 400},  // 3: round the edge, and the clock
    {3, 6, 300},   // 4: the hint
    {8, 7, 280},   // 5: holes
    {2, 8, 260},   // 6: the shuffle
    {5, 8, 260},   // 7: stones
    {1, 9, 240},
    {6, 9, 240, {.slides = {Down}}},  // 9: sliding
    {4, 11, 210},
    {7, 9, 240},                 // 11: new pictures
    {3, 8, 240, {.covers = 4}},  // 12: covers
    {8, 10, 210, {.slides = {Left}}},
    {2, 8, 240, {.bombs = 1}},  // 14: bombs
    {5, 9, 230, {.bombs = 2}},  // 15: the magic stick
    {1, 11, 210, {.covers = 6}},
    {6, 11, 200, {.slides = {Down}, .pairsBeforeSliding = 4, .bombs = 1}},
    {4, 8, 220, {.layers = {5}}},  // 18: layers
    {7, 12, 200, {.slides = {Up}}},
    {3, 13, 185, {.bombs = 2, .covers = 6}},
    {8, 10, 220},
    {2, 10, 220, {.hammers = 3}},  // 22: hammers
    {5, 13, 190, {.covers = 6, .hammers = 2}},
    {1, 9, 220, {.refills = {5, 3, 2}}},  // 24: refills
    {6, 11, 190, {.bombs = 1, .layers = {12}}},
    {4, 14, 185, {.slides = {Left, Right}, .pairsBeforeSliding = 3, .hammers = 3}},
    {7, 9, 0, {.countdown = 20}},  // 27: the countdown
    {3, 12, 195, {.slides = {Down}, .refills = {6, 3, 2}}},
    {8, 13, 0, {.covers = 4, .countdown = 18}},
    {2, 15, 175, {.slides = {Down}, .pairsBeforeSliding = 6, .bombs = 2, .covers = 6, .hammers = 2}},
};

}  // namespace

void AddFirstLevels(Content& content) {
  int number = 0;
  for (const std::string_view drawing : kBoards) {
    for (const Shape& shape : ReadShapes(drawing)) content.shapes[++number] = shape;
  }

  number = 0;
  for (const Design& design : kDesigns) {
    ++number;
    content.sets.push_back({{design.pack}, {design.kinds}});
    content.levels.push_back({.id = number - 1,
                              .shapeId = number,
                              .setId = number,
                              .mechanics = design.mechanics,
                              .fixedLayout = number <= kFixedLayouts,
                              .timePercent = design.timePercent});
  }
}

}  // namespace twinpath::levels
