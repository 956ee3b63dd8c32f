/*
 * Scrolls a view by drags, the wheel and direct calls, and checks its offset after the frames that
 * follow. The fixture's view is 400 high over content of 2000, so offsets run from 0 to 1600. A
 * button covers the whole content, which shows whether a gesture scrolls or clicks. The last test
 * gives a recycling list many more rows than it has nodes.
 */
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

constexpr Vec2 kMiddle{360, 640};

class ScrollViewTest : public EngineTest {
 protected:
  ScrollViewTest() {
    view.Content().Child("Button").Get<Button>().onClick.Add(&view, [this] { ++clicks; });
  }

  // A positive way moves the finger up and raises the offset; a negative one pulls towards the
  // start.
  void DragUp(float way) { game().Drag({kMiddle, kMiddle - Vec2(0, way)}); }

  ScrollView& view = Build(R"({ "use": "Kit/Scroll", "size": [400, 400], "children": [
    { "name": "Content", "size": [0, 2000], "children": [
      { "name": "Button", "anchor": "fill", "components": { "Button": {} } } ] } ] })")
                         .Get<ScrollView>();
  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
  DragUp(150);
  EXPECT_EQ(clicks, 0);
  const float released = view.Offset().y;
  EXPECT_NEAR(released, 150, 40);
  game().Wait(3);
  EXPECT_GT(view.Offset().y, released + 50) << "it coasts on";

  game().Tap(kMiddle);
  // 250 below the middle is still on the button but outside the view, which reaches 200 from its
  // middle.
  game().Tap(kMiddle + Vec2(0, 250));
  EXPECT_EQ(clicks, 1) << "what is clipped cannot be tapped";
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
  DragUp(-300);
  // Past the end the content follows the finger only in part: a pull of 300 gives less than 200.
  EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-30), testing::Gt(-200)));
  game().Wait(1.5f);
  EXPECT_NEAR(view.Offset().y, 0, 0.01f);

  // A position set from outside is brought back to the end within one frame, without the slow
  // spring.
  view.Content().SetLocalPosition({0, 9000});
  game().Step();
  EXPECT_EQ(view.Offset(), Vec2(0, 1600));
}

TEST_F(ScrollViewTest, TheWheelScrollsUnlessTheViewIsSwitchedOff) {
  App().GetInput().Wheel({0, 0}, -100);
  game().Wait(1);
  EXPECT_NEAR(view.Offset().y, 1600, 0.01f);

  view.vertical = false;
  // Both moves lead away from the end where the view rests, so they would show if the switch were
  // ignored.
  App().GetInput().Wheel({0, 0}, 3);
  DragUp(-150);
  game().Wait(1);
  EXPECT_NEAR(view.Offset().y, 1600, 0.01f);
}

TEST_F(ScrollViewTest, CentresOnAPointAsFarAsTheEndsAllow) {
  // The point lies 700 below the middle of the view. The 50 sideways has no effect.
  view.CentreOn({50, -700});
  EXPECT_EQ(view.Offset(), Vec2(0, 700));
  view.CentreOn({0, 5000});
  EXPECT_EQ(view.Offset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ALongTextMakesItsOwnRoom) {
  ScrollView& page = Build(R"({ "use": "Kit/ScrollText", "text": "Short" })").Get<ScrollView>();
  game().Step();
  EXPECT_FALSE(page.ScrollBar()->Child(0).IsActive());
  page.Content().Get<Text>().SetText(std::string(2000, 'x'));
  // The text is measured during a frame, so the room to scroll is known after this step.
  game().Step();
  EXPECT_GT(page.MaxOffset().y, 1000);
  EXPECT_TRUE(page.ScrollBar()->Child(0).IsActive());
}

/// Names each item after the row that it shows.
class NumberList : public RecyclingList {
  void FillRow(Node& item, int row) override { item.SetName(std::to_string(row)); }
};

using RecyclingListTest = EngineTest;

TEST_F(RecyclingListTest, AFewNodesShowAllTheRows) {
  // The type must be registered before Build meets its name in the JSON.
  App().Components().Add<NumberList>("NumberList");
  NumberList& list = Build(R"({ "size": [400, 400],
    "components": { "NumberList": { "content": "Content", "itemTemplate": "Item", "spacing": 10 } },
    "children": [{ "name": "Content", "anchor": "top-edge" }, { "name": "Item", "size": [400, 90] }] })")
                         .Get<NumberList>();
  // A set ignores the order of the children, which says nothing about the rows once nodes are
  // reused. It sorts as text, which matches the row order for the numbers used here.
  const auto shown = [&] {
    std::set<std::string> names;
    for (Node& item : list.Content().Children()) {
      if (item.IsActive()) names.insert(item.Name());
    }
    return names;
  };

  list.ResetItems(100);
  // A row takes 90 + 10, so four rows fill the height of 400 exactly.
  EXPECT_THAT(shown(), testing::ElementsAre("0", "1", "2", "3"));
  game().Drag({kMiddle, kMiddle - Vec2(0, 600)});
  game().Wait(1);
  list.ScrollTo(50);
  EXPECT_THAT(shown(), testing::ElementsAre("50", "51", "52", "53"));
  // The top of row 50 meets the top edge of the view, 200 above its middle.
  EXPECT_NEAR(list.ItemAt(50)->WorldRect().max.y, 200, 0.01f);
  // Four rows are in sight and a fifth may show in part while scrolling, so five nodes serve all
  // hundred.
  EXPECT_LE(list.Content().ChildCount(), 5);

  // Shrinking the list while it stands at row 50 must return to the start and hide the nodes left
  // over.
  list.ResetItems(2);
  EXPECT_THAT(shown(), testing::ElementsAre("0", "1"));
}

}  // namespace
}  // namespace twinpath
