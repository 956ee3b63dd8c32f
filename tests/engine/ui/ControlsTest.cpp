/*
 * Drives check boxes, input fields and layouts through simulated taps, typing and keys, then reads
 * the resulting nodes and values. The controls are built from JSON for each test. Input is queued
 * first and takes effect when a frame is stepped, so a check has to come after that step.
 */
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class ControlsTest : public EngineTest {
 protected:
  // All the keys go into a single frame, so their order within one frame is tested as well.
  void Press(std::initializer_list<Key> keys) {
    for (Key key : keys) App().GetInput().PressKey(key);
    game().Step();
  }
};

TEST_F(ControlsTest, ATapFlipsACheckBoxButLeavesOneOfAGroupOn) {
  Node& root = Build(R"({ "components": { "ToggleGroup": {} }, "children": [
    { "name": "Alone", "use": "Kit/CheckBox", "isOn": true },
    { "name": "A", "use": "Kit/CheckBox", "at": [0, 200], "group": "..", "isOn": true },
    { "name": "B", "use": "Kit/CheckBox", "at": [0, 400], "group": ".." } ] })");
  std::vector<bool> heard;
  root.Child("Alone").Get<Toggle>().onValueChanged.Add(&root, [&](bool on) { heard.push_back(on); });
  // The listener hears the two flips of Alone. The first tap on B turns A off, and the second
  // leaves B on because its group keeps one chosen.
  for (const char* name : {"Alone", "Alone", "B", "B"}) game().Tap(name);
  EXPECT_THAT(heard, ElementsAre(false, true));
  EXPECT_FALSE(root.Child("A/Tick").IsActive());
  EXPECT_TRUE(root.Child("B/Tick").IsActive());
}

TEST_F(ControlsTest, AnInputFieldEditsByCharacterWithinItsLimit) {
  Node& node = Build(R"({ "use": "Kit/Input", "characterLimit": 6 })");
  InputField& field = node.Get<InputField>();
  // The field has not been tapped yet, so it takes no text.
  game().Type("ignored");
  game().Tap(game().PointOf(node));
  game().Type("a小明z");
  EXPECT_FALSE(node.Child("View/Placeholder").IsActive());
  // Left and Backspace remove 明, Backspace at the start does nothing, Delete removes the a, and
  // Right puts the caret behind 小 for the paste below.
  Press({Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right});
  EXPECT_EQ(field.Value(), "小z");

  // The line break is dropped, and with two of six characters taken only 1234 fits. The limit
  // counts characters, not bytes.
  game().GetHost().SetClipboard("1\r\n23456");
  Press({Key::Paste, Key::Enter});
  game().Type("ignored");
  EXPECT_EQ(field.Value(), "小1234z");
}

TEST_F(ControlsTest, WhatIsBeingComposedShowsButIsNotYetTheValue) {
  Node& node = Build(R"({ "use": "Kit/Input" })");
  game().Tap(game().PointOf(node));
  App().GetInput().Compose("ni");
  game().Step();
  EXPECT_EQ(node.Child("View/Text").Get<Text>().Value(), "ni");
  EXPECT_EQ(node.Get<InputField>().Value(), "");
  // The finished character takes the place of the composed letters and is not added to them.
  game().Type("你");
  EXPECT_EQ(node.Child("View/Text").Get<Text>().Value(), "你");
}

TEST_F(ControlsTest, TheCaretStaysInSightAndGoesWhereTheFieldIsTapped) {
  Node& node = Build(R"({ "use": "Kit/Input" })");
  const Rect view = node.Child("View").WorldRect();
  game().Tap(game().PointOf(node));
  game().Type(std::string(60, 'm'));
  EXPECT_TRUE(view.Contains(node.Child("View/Text/Caret").WorldPosition()));
  Press({Key::Home});
  EXPECT_TRUE(view.Contains(node.Child("View/Text/Caret").WorldPosition()));
  game().Tap(game().PointOf(node));
  // The caret stands between letters, so it may miss the tapped point by part of a letter's width.
  EXPECT_NEAR(node.Child("View/Text/Caret").WorldPosition().x, 0, 16);
}

TEST_F(ControlsTest, LayoutsSkipInactiveChildrenAndNestWithinOneFrame) {
  // The grid fits two cells of 100 and a gap of 10 into its width of 250, so three cells need two
  // rows, 210 high. With the row of 50 the column becomes 260. Row is centred: 100 + 20 + 40
  // starts at -80, which puts A at -30 and B at 60.
  Node& column = Build(R"({ "size": 400, "components": { "VerticalLayout": { "fit": true } }, "children": [
    { "name": "Row", "size": [400, 50], "components": { "HorizontalLayout": { "spacing": 20 } }, "children": [
      { "name": "A", "size": 100 }, { "name": "Off", "size": 100, "active": false }, { "name": "B", "size": 40 } ] },
    { "name": "Grid", "size": [250, 0], "components": { "GridLayout": { "cellSize": 100, "spacing": 10, "fit": true } },
      "children": [{ "name": "A" }, { "name": "B" }, { "name": "C" }] } ] })");
  game().Step();
  EXPECT_EQ(column.Size().y, 260);
  EXPECT_EQ(column.Child("Row/A").WorldPosition(), Vec2(-30, 105));
  EXPECT_EQ(column.Child("Row/B").WorldPosition(), Vec2(60, 105));
  EXPECT_EQ(column.Child("Grid/C").WorldPosition(), Vec2(-55, -80));
}

}  // namespace
}  // namespace twinpath
