/*
 * Compares the meshes of lines and spaced text with corner positions worked out by hand. Lines are
 * built from JSON fields and a list of points, and their quads are turned into short texts so that
 * a whole outline fits in one table row. Further tests cover texture repeats, points that follow
 * another node, and letter spacing, which is measured as the shift against the same text without
 * spacing.
 */
#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "framework/effects/CharacterSpacing.h"
#include "framework/effects/UILineRenderer.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

class EffectsTest : public EngineTest {
 protected:
  // The fields are the inside of a JSON object without its braces, so an empty string builds a
  // line with default settings.
  UILineRenderer& Line(const std::string& fields, const std::vector<Vec2>& points) {
    auto& line = Build(R"({ "components": { "UILineRenderer": {)" + fields + "} } }").Get<UILineRenderer>();
    for (Vec2 point : points) line.AddVector2Point(point);
    return line;
  }
};

/// The corners in whole units, with "|" between the quads.
std::string Outline(const Mesh& mesh) {
  std::string text;
  for (const Quad& quad : mesh.quads) {
    if (!text.empty()) text += " |";
    for (const Vertex& corner : quad.corners) {
      // Rounding to whole numbers hides small float errors and also prevents a "-0" in the text.
      text += fmt::format(" {},{}", std::lround(corner.position.x), std::lround(corner.position.y));
    }
  }
  // Each corner puts a space in front, and the first is cut off here. An empty text has to skip
  // this, since substr(1) would throw on it.
  return text.empty() ? text : text.substr(1);
}

TEST_F(EffectsTest, LinesGetTheirCapsAndJoins) {
  // The lines are 2 thick, so edges lie 1 to either side. Caps add 1 at both ends. At a turn from
  // (10,0) to (10,10) the default join draws a triangle 9,1 10,-1 11,0 as a quad with a repeated
  // corner, before the two segments; a miter moves the shared outer corner to 11,-1 and needs no
  // extra quad. A line list takes points in pairs and drops the odd third. Two equal points give a
  // quad without area, not invalid numbers.
  const struct {
    std::string fields;
    std::vector<Vec2> points;
    std::string outline;
  } cases[] = {
      {"", {{0, 0}}, ""},
      {"", {{0, 0}, {10, 0}}, "0,-1 0,1 10,1 10,-1"},
      {R"("lineCaps": true, "lineJoin": "None")",
       {{0, 0}, {10, 0}},
       "-1,-1 -1,1 0,1 0,-1 | 0,-1 0,1 10,1 10,-1 | 10,-1 10,1 11,1 11,-1"},
      {"", {{0, 0}, {10, 0}, {10, 10}}, "9,1 10,-1 11,0 9,1 | 0,-1 0,1 9,1 10,-1 | 11,0 9,1 9,10 11,10"},
      {"", {{0, 0}, {10, 0}, {10, -10}}, "10,1 9,-1 9,-1 11,0 | 0,-1 0,1 10,1 9,-1 | 9,-1 11,0 11,-10 9,-10"},
      {R"("lineJoin": "Miter")", {{0, 0}, {10, 0}, {10, 10}}, "0,-1 0,1 9,1 11,-1 | 11,-1 9,1 9,10 11,10"},
      {R"("lineList": true)", {{0, 0}, {10, 0}, {10, 10}}, "0,-1 0,1 10,1 10,-1"},
      {R"("lineJoin": "None")", {{3, 3}, {3, 3}}, "3,3 3,3 3,3 3,3"},
  };
  for (const auto& [fields, points, outline] : cases)
    EXPECT_EQ(Outline(Line(fields, points).GetMesh()), outline);
  // Two segments with a miter make 2 quads. The third is the join that is used instead at this
  // sharp angle.
  EXPECT_EQ(Line(R"("lineJoin": "Miter")", {{0, 0}, {100, 0}, {0, 10}}).GetMesh().quads.size(), 3)
      << "too sharp for a miter";
}

TEST_F(EffectsTest, ATexturedLineIsCutAtEachRepeat) {
  game();
  const float width = App().GetResources().FindSprite("Kit/Paper")->PixelSize().x;
  // A line of 2.5 widths is cut at 1 and 2 widths. Corner 2 lies at the far end, so its u is 1 on
  // the full second piece and 0.5 on the last.
  const Mesh& mesh = Line(R"("texture": "Kit/Paper")", {{0, 0}, {width * 2.5f, 0}}).GetMesh();
  ASSERT_EQ(mesh.quads.size(), 3);
  EXPECT_FLOAT_EQ(mesh.quads[1].corners[0].position.x, width);
  EXPECT_EQ(mesh.quads[1].corners[2].uv, Vec2(1, 1));
  EXPECT_EQ(mesh.quads[2].corners[2].uv, Vec2(0.5f, 1));
}

TEST_F(EffectsTest, ALineFollowsATargetUntilItIsGone) {
  // Absolute points are turned into the line's own space: with the node at (10,0), (0,0) becomes
  // (-10,0) and the target at (50,20) becomes (40,20).
  UILineRenderer& line = Line(R"("posType": "Absolute")", {{0, 0}});
  line.GetNode().SetLocalPosition({10, 0});
  Node& target = Build(R"({ "at": [50, 20] })");
  line.AddTransformPoint(target);
  EXPECT_THAT(line.GetTruePoins(), testing::ElementsAre(Vec2(-10, 0), Vec2(40, 20)));
  target.Destroy();
  game().Step();
  EXPECT_THAT(line.GetTruePoins(), testing::ElementsAre(Vec2(-10, 0)));
}

TEST_F(EffectsTest, SpacingSpreadsEachLineAboutItsMiddle) {
  Node& node = Build(R"({ "components": { "Text": {}, "CharacterSpacing": {} } })");
  Text& text = node.Get<Text>();
  text.SetText("a <b>b</b>\nc");
  text.SetFontSize(40);
  // This has to be a copy made before the offset is set, as it is the baseline for the shifts.
  const Mesh plain = text.GetMesh();
  node.Get<CharacterSpacing>().SetOffset(25);
  std::vector<long> shifts;
  for (size_t i = 0; i < plain.quads.size(); ++i) {
    shifts.push_back(
        std::lround(text.GetMesh().quads[i].corners[0].position.x - plain.quads[i].corners[0].position.x));
  }
  // 25 hundredths of font size 40 are 10 units. The first line has three characters, "a", the
  // space and "b", which move by -10, 0 and 10. The space has no quad, tags do not count, and "c"
  // is alone on its line and stays.
  EXPECT_THAT(shifts, testing::ElementsAre(-10, 10, 0));

  const auto [tags, length] = CharacterSpacing::GetRegexMatchedTags("<color=red>星</color><u>");
  EXPECT_THAT(tags, testing::ElementsAre("<color=red>", "</color>"));
  // The unclosed <u> is not a matched tag, so its three characters count along with 星: 3 + 1 = 4.
  // The count is in characters, not bytes.
  EXPECT_EQ(length, 4);
}

}  // namespace
}  // namespace twinpath
