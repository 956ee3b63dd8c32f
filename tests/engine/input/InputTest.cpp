/*
 * Checks which node a point hits, and when a press and a release make a click. The fixture puts a
 * screen-filling button behind a masked window that holds a far wider button. Hit tests count from
 * the centre of the screen while drags count from a corner, so {0, 0} and {360, 640} are the same
 * spot.
 */
#include "engine/input/Input.h"

#include "engine/input/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

class InputTest : public EngineTest {
 protected:
  Node& root = Build(R"({ "anchor": "fill", "children": [
    { "name": "Behind", "anchor": "fill", "components": { "Button": {} } },
    { "name": "Window", "size": 200, "components": { "Mask": {}, "CanvasGroup": {} }, "children": [
      { "name": "Wide", "size": [600, 50], "components": { "Button": {}, "Collider": { "tag": "Cell" } } } ] } ] })");

  static std::string HitAt(Vec2 point) {
    const Node* node = App().GetInput().NodeAt(point);
    return node ? node->Name() : "nothing";
  }
};

TEST_F(InputTest, MasksAndGroupsDecideWhatIsHit) {
  EXPECT_EQ(HitAt({90, 0}), "Wide");
  // The window reaches 100 from the centre and Wide 300, so 110 lies on Wide but beyond the mask.
  EXPECT_EQ(HitAt({110, 0}), "Behind") << "outside the mask";

  CanvasGroup& group = root.Child("Window").Get<CanvasGroup>();
  group.interactable = false;
  // A group that is not interactable still stops the point, so Behind gets nothing.
  EXPECT_EQ(HitAt({0, 0}), "nothing");
  group.blocksRaycasts = false;
  EXPECT_EQ(HitAt({0, 0}), "Behind");

  // Colliders heed neither mask nor group: 250 is within Wide's 300.
  EXPECT_EQ(Collider::AllAt({250, 0}, "Cell").size(), 1u);
  EXPECT_TRUE(Collider::AllAt({250, 0}, "Other").empty());
}

TEST_F(InputTest, AClickNeedsThePressAndTheReleaseOnTheSameControl) {
  int clicks = 0;
  Button& wide = root.Child("Window/Wide").Get<Button>();
  wide.onClick.Add(&wide, [&] { ++clicks; });

  game().Drag({{360, 640}, {400, 640}});
  EXPECT_EQ(clicks, 1) << "a finger may slip a little";
  game().Drag({{360, 640}, {360, 900}});
  EXPECT_EQ(clicks, 1);

  App().GetInput().PointerDown(0, {0, 0});
  game().Step();
  game().Background();
  game().Foreground();
  App().GetInput().PointerUp(0, {0, 0});
  game().Step();
  EXPECT_EQ(clicks, 1) << "going to the background cancels the press";

  // Joins the counting listener rather than replacing it, so the first tap counts as well as
  // destroys.
  wide.onClick.Add(&wide, [&] { root.Destroy(); });
  for (int i = 0; i < 2; ++i) {
    App().GetInput().PointerDown(0, {0, 0});
    App().GetInput().PointerUp(0, {0, 0});
  }
  game().Wait(0.1f);
  EXPECT_EQ(clicks, 2) << "of two taps in one frame, the second finds the button gone";
}

}  // namespace
}  // namespace twinpath
