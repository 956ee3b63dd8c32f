/*
 * Checks the shipped data itself: both language tables, the keys named in templates, and the
 * glyphs of the default font. The tables are loaded once per test by the fixture and compared or
 * searched from there. Failures name the key, the template path or the character, so that the
 * faulty entry can be found in the data.
 */
#include <utf8.h>

#include <set>

#include "engine/resources/Resources.h"
#include "engine/text/Font.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageManager.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using Table = std::map<std::string, LanguageData>;

class ShippedTextsTest : public EngineTest {
 protected:
  // Walks the template tree depth first and extends the path by the child's name at each level, so
  // a failure points to the exact node.
  void ExpectKeysExist(const Blueprint& node, const std::string& path) const {
    for (const auto& [component, fields] : node.components) {
      if (component != "LanguageText" || !fields.Has("key")) continue;
      const std::string key = fields["key"].AsString();
      // An empty key is allowed, since such a label keeps the text it was drawn with.
      EXPECT_TRUE(key.empty() || english.contains(key)) << path << " names \"" << key << "\"";
    }
    for (const Blueprint& child : node.children) ExpectKeysExist(child, path + "/" + child.name);
  }

  // value() throws when a table cannot be loaded, so no test here runs on a missing table.
  const Table english = LoadMgr::LoadJson<Table>("Language/Jsons/English").value();
  const Table chinese = LoadMgr::LoadJson<Table>("Language/Jsons/ChineseSimplified").value();
};

// Returns a set, so a translation may reorder or repeat its placeholders: "{1} of {0}" matches
// "{0}: {1}".
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    found.insert(text.substr(at, text.find('}', at) - at + 1));
  }
  return found;
}

TEST_F(ShippedTextsTest, BothLanguagesHaveTheSameKeysAndPlaceholders) {
  ASSERT_FALSE(english.empty());
  // Equal sizes, together with every English key being found in Chinese, mean that the key sets
  // are the same.
  EXPECT_EQ(english.size(), chinese.size());
  for (const auto& [key, entry] : english) {
    // This has to stop the test, because at() in the next check would throw on a missing key.
    ASSERT_TRUE(chinese.contains(key)) << key;
    EXPECT_EQ(Placeholders(entry.value), Placeholders(chinese.at(key).value)) << key;
  }
}

TEST_F(ShippedTextsTest, EveryKeyThatATemplateNamesExists) {
  Resources& resources = App().GetResources();
  for (const std::string& path : resources.TemplatePaths())
    ExpectKeysExist(resources.FindTemplate(path)->Root(), path);
}

TEST_F(ShippedTextsTest, TheFontHasEveryCharacter) {
  const Font& font = *App().GetResources().FindFont(kDefaultFont);
  // Shows that the font can answer no at all; if Has were true for everything, the checks below
  // would pass without meaning.
  ASSERT_FALSE(font.Has(U'\U0010FFFD'));
  const auto expectGlyphs = [&font](const std::string& text) {
    // Works on whole code points, as single UTF-8 bytes would not name a character. Line breaks
    // need no glyph.
    for (char32_t code : utf8::utf8to32(text)) {
      EXPECT_TRUE(code == U'\n' || font.Has(code)) << utf8::utf32to8(std::u32string{code}) << " in " << text;
    }
  };
  for (const Table* table : {&english, &chinese}) {
    for (const auto& [key, entry] : *table) expectGlyphs(entry.value);
  }
  for (const std::string& name : LanguageManager::Instance().GetLanguagesDescribe()) expectGlyphs(name);
}

}  // namespace
}  // namespace twinpath
