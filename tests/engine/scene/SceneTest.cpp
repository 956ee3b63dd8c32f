/*
 * Follows nodes and components from their layout through life, copying and destruction. Probe
 * notes the hooks it goes through in the shared diary and can run an action of the test at that
 * point. A test steps the game and then takes the diary, which empties it, so the next check sees
 * only what happened since. Nodes are held by Ref where they may go, as it turns false once its
 * target is gone.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> diary;

/// Writes down each step of its life, and lets a test act in them.
struct Probe : Component {
  Ref<Node> inside;
  std::vector<Ref<Probe>> peers;
  std::vector<Ref<Probe>> connected;
  int number = 0;
  std::map<std::string, std::function<void()>> on;

  // Writes the note before it runs the action, so the diary keeps the order even when the action
  // makes other probes write.
  void Note(const std::string& step) {
    diary.push_back(GetNode().Name() + " " + step);
    if (on.contains(step)) on[step]();
  }
  // Notes 1, 2 and 3 with 0.1 seconds of game time between them.
  Routine Count() {
    Note("1");
    co_await WaitSeconds{0.1f};
    Note("2");
    co_await WaitSeconds{0.1f};
    Note("3");
  }

  void Bind(Fields& fields) override {
    fields.Optional("inside", inside);
    fields.Optional("peers", peers);
    fields.Optional("number", number);
    // Unlike the fields above, this calls back with the probe of the named node, so connected
    // shows how often a connection was made.
    fields.Connect<Probe>("connect", [this](Probe& probe) { connected.emplace_back(probe); });
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate(float) override {
    // Noted only on request, as a note in each frame would drown the others.
    if (on.contains("update")) Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    // The layouts name Probe, so it has to be registered before the first Build. Clearing the
    // diary drops what the end of an earlier test wrote.
    App().Components().Add<Probe>("Probe");
    diary.clear();
  }
  static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

  // Builds A with the active child B and an inactive one, Hidden, which must stay out of the diary
  // altogether.
  Node& Family() {
    return Build(
        R"({ "name": "A", "components": { "Probe": { "inside": "B", "peers": ["B"], "connect": "B", "number": 7 } },
      "children": [ { "name": "B", "components": { "Probe": {} } },
                    { "name": "Hidden", "active": false, "components": { "Probe": {} } } ] })");
  }
};

TEST_F(SceneTest, ComponentsGoThroughTheirLifeInOrder) {
  const Ref<Node> a = Family();
  // The whole tree is created before any of it is enabled, so OnEnable may rely on the other
  // components being there.
  EXPECT_THAT(TakeDiary(), ElementsAre("A create", "B create", "A enable", "B enable"));
  game().Wait(0.1f);
  EXPECT_THAT(TakeDiary(), ElementsAre("A start", "B start"));

  a->SetActive(false);
  a->SetActive(true);
  game().Step();
  // Enabling again does not bring a second start.
  EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A enable", "B enable"));

  a->Destroy();
  EXPECT_TRUE(a) << "it lasts until the end of the frame";
  game().Step();
  EXPECT_FALSE(a);
  EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
}

TEST_F(SceneTest, HooksMayDestroyAndBuildNodes) {
  const Ref<Node> first = Family();
  const Ref<Node> second = Family();
  Ref<Node> third;
  // One update sets off a chain: the first family destroys itself, its disabling destroys the
  // second, and the second's destruction builds a third. The new family has no actions, so the
  // chain ends there and it survives.
  first->Get<Probe>().on["update"] = [&] {
    first->Child("B").Destroy();
    first->Destroy();
  };
  first->Get<Probe>().on["disable"] = [&] { second->Destroy(); };
  second->Get<Probe>().on["destroy"] = [&] { third = Family(); };
  bool ran = false;
  // Bound to a probe of the second family, so calling it after that probe is gone must do nothing.
  const Callback<> later(&second->Get<Probe>(), [&] { ran = true; });

  game().Wait(0.1f);
  later();
  EXPECT_FALSE(first || second || ran);
  EXPECT_TRUE(third);
}

TEST_F(SceneTest, ARoutineWaitsInGameTimeAndEndsWithItsOwner) {
  Probe& probe = Family().Get<Probe>();
  game().Step();
  // Drops the notes of creation and start, which would otherwise precede those of the routine.
  TakeDiary();
  probe.StartRoutine(probe.Count());
  game().Wait(0.05f);
  EXPECT_THAT(TakeDiary(), ElementsAre("A 1"));
  // About 0.15 seconds have now passed: the wait of 0.1 is over and the next one ends near 0.2.
  // Destroying the owner in between must keep that from being reached.
  game().Wait(0.1f);
  EXPECT_THAT(TakeDiary(), ElementsAre("A 2"));
  probe.GetNode().Destroy();
  game().Wait(1);
  EXPECT_THAT(TakeDiary(), testing::Not(testing::Contains("A 3")));
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
  Probe& outside = Family().Get<Probe>();
  Probe& original = Family().Get<Probe>();
  // The original now refers to its own B and to a probe outside. In the copy the first must become
  // the copy's B, while the second stays as it is.
  original.peers.emplace_back(outside);

  Probe& copy = CopyOf(original, App().Root());
  Node& inner = copy.GetNode().Child("B");
  EXPECT_EQ(copy.number, 7);
  EXPECT_EQ(copy.inside, &inner);
  EXPECT_THAT(copy.peers, ElementsAre(&inner.Get<Probe>(), &outside));
  EXPECT_THAT(copy.connected, ElementsAre(&inner.Get<Probe>()));
  // The copy makes its connection for itself and must not add a second one to the original.
  EXPECT_EQ(original.connected.size(), 1u);
}

TEST_F(SceneTest, NodesFollowTheirAnchorsAndKeepTheirPlaceWhenMoved) {
  Node& root = Build(R"({ "anchor": "fill", "children": [
    { "name": "Bar", "anchor": "top-edge", "margin": [10, 20, 30, -120] },
    { "name": "Turned", "at": [100, 50], "rotation": 90, "scale": 2, "size": 80, "pivot": [0, 0] } ] })");
  Node& bar = root.Child("Bar");
  const Rect before = bar.WorldRect();
  // The root spans 720 by 1280 around the origin. The sides are -360 + 10 = -350 and 360 - 30 =
  // 330; both heights count from the top edge, 640 - 20 = 620 and 640 - 120 = 520.
  EXPECT_EQ(before, (Rect{{-350, 520}, {330, 620}}));

  // The new parent is turned and scaled by 2, so the bar's own placement has to change for its
  // world rectangle to stay. The comparison leaves room for rounding.
  bar.SetParent(root.Child("Turned"), true);
  EXPECT_LT(glm::distance(bar.WorldRect().min, before.min), 0.01f);
  EXPECT_LT(glm::distance(bar.WorldRect().max, before.max), 0.01f);
}

TEST_F(SceneTest, AFaultyLayoutNamesItsFileAndNode) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("colour": 1)", R"(there is no key "colour")"},
      {R"("use": "Kit/Nothing")", "there is no template"},
      {R"("image": "Nothing")", "Image > sprite: there is no picture"},
      {R"("at": [1, 2, 3])", "expected 2 numbers"},
      {R"("components": { "Nothing": {} })", "there is no component Nothing"},
      {R"("components": { "Probe": { "numbr": 1 } })", R"(Probe > there is no field "numbr")"},
      {R"("components": { "Probe": { "inside": "Gone" } })", "Probe > inside: there is no node"},
      {R"("components": { "Probe": { "peers": [".."] } })", "Probe > peers: Panel lacks the component"},
      {R"("components": { "TipDialog": {} })", R"(TipDialog > "yesBtn" is missing)"},
  };
  // Puts the faulty keys into the node Yes inside Panel, so the message must begin with that path.
  // In the case with "..", the reference leads to the parent, which is why Panel is named.
  for (const auto& [keys, message] : cases) {
    const std::string layout =
        R"({ "children": [ { "name": "Panel", "children": [ { "name": "Yes", )" + keys + "} ] } ] }";
    EXPECT_THAT([&] { Build(layout); },
                ThrowsMessage<DataError>(HasSubstr("Test.json > Panel > Yes > " + message)));
  }
  EXPECT_EQ(App().Root().ChildCount(), 0) << "nothing half built is left behind";
}

}  // namespace
}  // namespace twinpath
