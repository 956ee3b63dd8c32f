/*
 * Builds single widgets from JSON, drives them with frames, drags or raw pointer events, and
 * compares the resulting geometry, text and callbacks with figures worked out by hand.
 */
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/widgets/GridLayoutCenter.h"
#include "framework/widgets/MouseTouchListening.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using SmallWidgetsTest = EngineTest;

TEST_F(SmallWidgetsTest, AWidgetRescalesOnlyAsItsModesSay) {
  SceneMgr::SetBasicValues(Build(R"({ "size": [720, 1600] })"));
  Node& plain = Build(R"({ "size": 100, "scale": 2, "components": { "WidgetBase": {} } })");
  EXPECT_EQ(plain.Size() * plain.Scale(), Vec2(200));
  // The tall screen gives a factor of 1.25. ScaleMax puts it on the scale, while ScaleY on the x
  // size stretches the width alone, from 100 to 125.
  Node& fitted = Build(R"({ "size": 100,
    "components": { "WidgetBase": { "kScaleMode": "ScaleMax", "kSizeXMode": "ScaleY" } } })");
  EXPECT_EQ(fitted.Scale(), Vec2(1.25f));
  EXPECT_EQ(fitted.Size(), Vec2(125, 100));
}

TEST_F(SmallWidgetsTest, AGridCentresEachRowAndTakesTheirHeight) {
  Node& grid = Build(R"({ "size": [300, 0], "components": { "GridLayoutCenter": { "spacing": 10 } } })");
  for (const char* name : {"A", "B", "C"}) {
    Node& item = App().Root().AddChild(name);
    item.SetSize({100, 50});
    grid.Get<GridLayoutCenter>().AddItem(item);
  }
  game().Step();
  // Three items need 320 of the 300 available, so two share the first row. Each row takes its
  // height plus the spacing: 2 * (50 + 10) = 120.
  EXPECT_EQ(grid.Size().y, 120);
  // The first row is 210 wide and starts at -105, so B is centred at -105 + 110 + 50 = 55. Its y
  // is 60 - 25 = 35, and C lies one row of 60 lower.
  EXPECT_EQ(grid.Child("B").LocalPosition(), Vec2(55, 35));
  EXPECT_EQ(grid.Child("C").LocalPosition(), Vec2(0, -25));
}

TEST_F(SmallWidgetsTest, DragsTurnPagesUpToTheLast) {
  Node& book = Build(R"({ "size": 600, "components": { "HitArea": {}, "Text": {}, "ScrollMoveToPage":
      { "_container": "Row", "activeListItems": ["Row/A", "Row/B"], "pageTex": "." } },
    "children": [{ "name": "Row", "children": [{ "name": "A" }, { "name": "B", "at": [600, 0] }] }] })");
  // The first drag reaches page 2. The second has no page to go to and must leave the row at -600.
  for (int i = 0; i < 2; ++i) game().Drag({{400, 640}, {300, 640}});
  game().Wait(2);
  EXPECT_EQ(book.Get<Text>().Value(), "2/2");
  EXPECT_EQ(book.Child("Row").LocalPosition().x, -600);
}

TEST_F(SmallWidgetsTest, APinchScalesAndIsNoClick) {
  auto& pad = Build(R"({ "size": 600, "components": { "HitArea": {}, "MouseTouchListening": {} } })")
                  .Get<MouseTouchListening>();
  float closed = 0;
  int clicks = 0;
  pad.FunTouchOptScale.Add(&pad, [&](Vec2, float amount) { closed += amount; });
  pad.FunTouchOptClick.Add(&pad, [&](Vec2) { ++clicks; });
  Input& input = App().GetInput();
  input.PointerDown(1, {-50, 0});
  input.PointerDown(2, {50, 0});
  // Releasing at 90 also moves the finger: the gap grows from 100 to 140, and the callback gets
  // the amount closed, so spreading counts as -40.
  input.PointerUp(2, {90, 0});
  input.PointerUp(1, {-50, 0});
  game().Wait(0.1f);
  EXPECT_EQ(closed, -40);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace twinpath
