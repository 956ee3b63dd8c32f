/*
 * Checks text from raw bytes to drawn quads: reading letters and tags, breaking lines, shrinking
 * or cutting to a box, and building the mesh. The lower stages are called directly through
 * LinesOf, which keeps the letters and layout of the latest call for further checks. The later
 * tests build a Text component and look at its lines, its quads and their pixels. Sizes are
 * unscaled, so the space taken on screen is the layout's size times its scale.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
 protected:
  static constexpr float kSize = 30;

  /// The lines that the text is set in; the rest of the result is left in `layout`.
  std::vector<std::string> LinesOf(std::string_view text, const TextBox& box, bool tags = true) {
    // Lines refer to letters by index, so letters must stay as they were laid out while layout is
    // in use.
    letters = ReadLetters(text, kSize, tags);
    layout = LayOutText(letters, *App().GetResources().FindFont(kDefaultFont), box);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines) {
      std::u32string codes;
      // A line runs from first up to but not including end, so an empty line yields an empty
      // string.
      for (int i = line.first; i < line.end; ++i) codes += letters[i].code;
      lines.push_back(EncodeUtf8(codes));
    }
    return lines;
  }

  std::vector<Letter> letters;
  TextLayout layout;
};

TEST_F(TextTest, WrapsAtSpacesAndLineFeeds) {
  // Spaces at a break belong to no line, and two line feeds leave an empty line between them. A
  // height of 0 sets no limit, since the scale stays at 1.
  EXPECT_THAT(LinesOf("Link two tiles  \n\nto win", {{140, 0}}),
              ElementsAre("Link two", "tiles", "", "to win"));
  EXPECT_EQ(layout.scale, 1);
}

TEST_F(TextTest, ChineseWrapsAnywhereButAgainstItsPunctuation) {
  // Room for four full-width characters, with a fifth of one to spare for rounding.
  const TextBox fourWide{{4.2f * kSize, 0}};
  EXPECT_THAT(LinesOf("一二三四五六", fourWide), ElementsAre("一二三四", "五六"));
  // A comma may not begin a line, so 四 moves down with it although it would fit.
  EXPECT_THAT(LinesOf("一二三四，五", fourWide), ElementsAre("一二三", "四，五"));
  // An opening bracket may not end a line, so it goes down with what it encloses.
  EXPECT_THAT(LinesOf("一二三《四》", fourWide), ElementsAre("一二三", "《四》"));
}

TEST_F(TextTest, ShrinksRatherThanBreakAWord) {
  EXPECT_THAT(LinesOf("Congratulations", {{170, 200}}), ElementsAre("Congratulations"));
  // The size is measured before shrinking; only multiplied by the scale does it come close to the
  // width of 170.
  EXPECT_NEAR(layout.size.x * layout.scale, 170, 8);
  EXPECT_EQ(LinesOf("Congratulations", {.size = {170, 200}, .shrink = false}).size(), 2u);
}

TEST_F(TextTest, AlwaysFitsItsBox) {
  for (const std::string& text :
       {std::string(300, 'W'), std::string("a\nb\nc\nd"), std::string("You beat 84%!")}) {
    // The boxes include one far smaller than a letter, where shrinking has to do nearly all the
    // work.
    for (const Vec2 size : {Vec2(200, 40), Vec2(30, 300), Vec2(3, 3)}) {
      for (const bool wrap : {true, false}) {
        LinesOf(text, {size, wrap});
        EXPECT_LE(layout.size.x * layout.scale, size.x + 0.1f) << text;
        EXPECT_LE(layout.size.y * layout.scale, size.y + 0.1f) << text;
      }
    }
  }
}

TEST_F(TextTest, AnEllipsisCutsBetweenWholeCharactersAtTheWidth) {
  const Font& font = *App().GetResources().FindFont(kDefaultFont);
  ASSERT_TRUE(font.Has(U'…'));
  // Lays the letters out with no box at all, which gives their natural width on one line.
  const auto widthOf = [&](const std::vector<Letter>& cut) {
    return LayOutText(cut, font, {.wrap = false, .shrink = false}).size.x;
  };
  // Accents made of two characters, skin tones and families joined by zero-width joiners.
  for (const std::u32string text :
       {U"Robin Hood the Second", U"王小明的名字很长很长", U"Zoe\u0308e\u0301 ae\u0301",
        U"👍🏽👍🏽👍🏽👍🏽", U"👨\u200D👩\u200D👧👨\u200D👩\u200D👧 ok"}) {
    // With tags off each character gives one letter, so an index into the letters is also an index
    // into text.
    letters = ReadLetters(EncodeUtf8(text), kSize, false);
    const float whole = widthOf(letters);
    // Tries widths in steps of 3 so that the cut falls at many different places, including inside
    // joined characters.
    for (float width = 1; width < whole; width += 3) {
      std::vector<Letter> cut = letters;
      FitOnOneLine(cut, font, width);
      ASSERT_EQ(cut.back().code, U'…');
      const size_t kept = cut.size() - 1;
      // The ellipsis stays even where it is wider than the room, so its own width is the least
      // that can be reached.
      EXPECT_LE(widthOf(cut), std::max(width, font.Advance(U'…') * kSize) + 0.1f);
      EXPECT_TRUE(std::equal(cut.begin(), cut.end() - 1, letters.begin(),
                             [](const Letter& a, const Letter& b) { return a.code == b.code; }));
      // With nothing kept there is no letter before the ellipsis to look at.
      if (kept > 0) {
        EXPECT_NE(cut[kept - 1].code, U' ');
        EXPECT_TRUE(CanCutBetween(text[kept - 1], text[kept])) << EncodeUtf8(text) << " at " << kept;
      }
    }
    std::vector<Letter> untouched = letters;
    FitOnOneLine(untouched, font, whole);
    EXPECT_EQ(untouched.size(), letters.size());
    // A width of 0 means no limit, not an empty line.
    FitOnOneLine(untouched, font, 0);
    EXPECT_EQ(untouched.size(), letters.size());
  }
  EXPECT_FALSE(CanCutBetween(U'e', U'\u0301'));
  EXPECT_FALSE(CanCutBetween(U'\u200D', U'👩'));
  EXPECT_FALSE(CanCutBetween(U'👍', U'🏽'));

  // Even without a limit the line ends at the line feed: three letters of Ada and the ellipsis
  // make four.
  letters = ReadLetters("Ada\nLovelace", kSize, false);
  FitOnOneLine(letters, font, 0);
  EXPECT_EQ(letters.size(), 4u);
  EXPECT_EQ(letters.back().code, U'…');
}

TEST_F(TextTest, AnEllipsisKeepsALongNameOnOneLineAtItsSize) {
  for (const std::string_view letter : {"W", "王"}) {
    Text& text = Build(R"({ "size": [300, 40],
      "components": { "Text": { "fontSize": 28, "ellipsis": true, "richText": false } } })")
                     .Get<Text>();
    std::string value;
    for (int i = 0; i < 200; ++i) value += letter;
    text.SetText(value);
    // Lays the text out, which the lines and fitted sizes below depend on.
    text.GetMesh();
    EXPECT_EQ(text.Lines().size(), 1u);
    EXPECT_EQ(text.FittedFontSize(), 28);
    EXPECT_LE(text.FittedSize().x, 300.01f);
    // The cut may waste less than two letters' width, so the line must be wider than 300 - 56 =
    // 244.
    EXPECT_GT(text.FittedSize().x, 300 - 2 * 28);
    EXPECT_EQ(text.Value(), value);
  }
}

TEST_F(TextTest, TagsStyleTheirLettersUnlessTurnedOff) {
  // The second closing color tag has nothing to close and is dropped, while "<3" and "<u>" are no
  // known tags and stay as text.
  EXPECT_THAT(LinesOf("<color=red>a<size=60>b</size></color></color>c <3 <u>", {}),
              ElementsAre("abc <3 <u>"));
  EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(letters[1].size, 60);
  EXPECT_FALSE(letters[2].color);
  EXPECT_EQ(letters[2].size, kSize);
  EXPECT_THAT(LinesOf("<b>a</b>", {}, false), ElementsAre("<b>a</b>"));
}

TEST_F(TextTest, BrokenBytesAndUnknownCharactersAreShownAsStandIns) {
  EXPECT_THAT(LinesOf("a\xFF\x01🎁\xE4", {}), ElementsAre("a\uFFFD🎁\uFFFD"));
  EXPECT_GT(layout.pens[3], layout.pens[2]);
}

TEST_F(TextTest, CapitalsAreCentredWithOutlinesBeneathAllFills) {
  Text& text = Build(R"({ "size": [300, 100],
    "components": { "Text": { "text": "H H", "fontSize": 60, "outline": "#000000" } } })")
                   .Get<Text>();
  const Mesh& mesh = text.GetMesh();
  const Text::Line& line = text.Lines().at(0);
  ASSERT_EQ(line.size(), 3u);
  // A space takes up a place in the line but has no quad.
  EXPECT_FALSE(line[1].fill);
  // Quads are drawn in order, so the last outline must come before the first fill, or it would
  // cover a neighbouring letter.
  EXPECT_LT(line[2].outline.value(), line[0].fill.value());

  const Quad& fill = mesh.quads[*line[0].fill];
  // Opposite corners at equal distances above and below zero mean that the letter is centred on
  // its node.
  EXPECT_NEAR(fill.corners[0].position.y, -fill.corners[2].position.y, 1);
  // The ink lies inside the picture, and the crossbar of the H in its middle.
  for (const Quad& quad : mesh.quads) {
    const Bitmap pixels = quad.picture->Pixels();
    EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2)[3], 255);
    for (int x = 0; x < pixels.width; ++x)
      EXPECT_EQ(pixels.At(x, 0)[3] + pixels.At(x, pixels.height - 1)[3], 0);
  }
}

TEST_F(TextTest, ALargerWindowGetsSharperLettersInTheSamePlaces) {
  // Reports three pixels to a unit and ignores the drawing itself, so no real window is needed.
  struct Zoomed : Display {
    float PixelsPerUnit() const override { return 3; }
    TextureId CreateTexture(Vec2Int) override { return 1; }
    void Upload(TextureId, Vec2Int, const Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void Present(const DrawList&) override {}
    void SetTextInput(std::optional<Rect>) override {}
  };
  Node& node = Build(R"({ "components": { "Text": { "text": "Hello", "fontSize": 80 } } })");
  // Copied, because the mesh may be built anew by the time it is compared.
  const Quad before = node.Get<Text>().GetMesh().quads.back();

  const auto zoomed = std::make_shared<Zoomed>();
  game().GetHost().Provide<Display>(zoomed);
  Renderer(*zoomed).Compose(App().Root());
  const Quad after = node.Get<Text>().GetMesh().quads.back();
  // The bound lies below the threefold density to leave room for rounding and for margins that do
  // not grow.
  EXPECT_GT(after.picture->Pixels().height, 2.5f * before.picture->Pixels().height);
  EXPECT_LT(glm::distance(after.corners[0].position, before.corners[0].position), 2.5f);
}

}  // namespace
}  // namespace twinpath
