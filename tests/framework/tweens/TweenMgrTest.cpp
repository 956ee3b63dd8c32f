/*
 * Steps the game clock by hand and looks at what the tweens have done to nodes and callbacks by
 * then. Exact times matter, because a panel is inspected both in mid-flight and at rest. The later
 * tests destroy a tween's target or its caller and check which callbacks still run.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/extend/TransformExtend.h"
#include "framework/tweens/TweenMgr.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using TweenMgrTest = EngineTest;

TEST_F(TweenMgrTest, APanelDropsInAtItsOwnXAndTakesTapsOnlyAtRest) {
  Node& panel = Build(R"({ "at": [30, 0] })");
  TweenMgr::DialogIn(panel, {0, 50});
  const CanvasGroup& group = panel.Get<CanvasGroup>();
  // Only the target's y is used: the panel starts 200 above 50 and keeps its own x of 30.
  EXPECT_EQ(panel.LocalPosition(), Vec2(30, 250));
  App().Step(0.2f);
  // It overshoots to 40, 10 past the target, before settling at 50.
  EXPECT_NEAR(panel.LocalPosition().y, 40, 0.01);
  EXPECT_FALSE(group.interactable);
  App().Step(0.1f);
  EXPECT_EQ(panel.LocalPosition(), Vec2(30, 50));
  EXPECT_TRUE(group.interactable);
  EXPECT_EQ(group.alpha, 1);
}

TEST_F(TweenMgrTest, ACountEndsOnItsExactNumber) {
  int shown = 0;
  // A float would round 123456789 to 123456792, so the last call must pass the integer itself.
  TweenMgr::NumberTo(0.5f, 7, 123'456'789, {&Build("{}"), [&](int value) { shown = value; }});
  game().Wait(0.6f);
  EXPECT_EQ(shown, 123'456'789);
}

TEST_F(TweenMgrTest, ClearedChildrenCompleteNoTweens) {
  Node& layer = Build(R"({ "children": [{ "name": "Effect" }] })");
  // With a duration of 0 this would complete on the next step if it outlived its target.
  Tweens::MoveXTo(layer.Child(0), 1, 0).OnComplete(&layer, [] { ADD_FAILURE(); });
  TransformExtend::DestroysInChildren(layer);
  game().Step();
  EXPECT_EQ(layer.ChildCount(), 0);
}

TEST_F(TweenMgrTest, FlyersReportEachArrivalToACallerThatStillExistsAndCleanUp) {
  Node& top = Build("{}");
  Node& caller = Build("{}");
  SceneMgr::SetRoots(App().Root(), top);
  int arrivals = 0;
  const auto fly = [&] {
    TweenMgr::BezierFlyerH(nullptr, 1, {0, 0}, {50, 90}, {100, 0}, 3, {0, 100}, 0.5f, 0.1f,
                           {&caller, [&] { ++arrivals; }});
  };
  fly();
  game().Step();
  ASSERT_EQ(top.ChildCount(), 3);
  EXPECT_TRUE(top.Child(0).IsActive());
  EXPECT_FALSE(top.Child(2).IsActive());
  game().Wait(1.3f);
  EXPECT_EQ(arrivals, 3);

  fly();
  TweenMgr::DisperseAndFly(nullptr, 1, 0.5f, 2, {0, 0}, {100, 0}, 40, 0.5f);
  EXPECT_EQ(top.ChildCount(), 6);
  // The caller goes while its flyers are under way: arrivals stays at 3, yet the flyers still have
  // to remove themselves.
  caller.Destroy();
  game().Wait(1.3f);
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(top.ChildCount(), 0);
}

}  // namespace
}  // namespace twinpath
