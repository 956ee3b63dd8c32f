/*
 * Checks how a language is chosen and how labels, composed texts and older tagged texts follow a
 * change. The fixture first writes two small language tables to the data folder, so the expected
 * texts do not depend on the shipped ones. Labels are built with a drawn text that remains visible
 * when no entry applies. Switching goes through the shared language manager, which updates the
 * existing labels.
 */
#include "engine/core/RunScoped.h"
#include "engine/ui/Text.h"
#include "framework/loading/File.h"
#include "framework/localisation/Lang.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/localisation/LanguageManager.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

class LanguageTest : public EngineTest {
 protected:
  LanguageTest() {
    // In the raw string, \\n is JSON for a backslash and an n. The entry thus holds the two
    // characters, and turning them into a line break is left to the code under test.
    Util::File::WriteFile(
        "Language/Jsons/English.json",
        R"({"Level": {"value": "Level {0}"}, "Two": {"value": "a\\nb\\u3000c", "fontSize": 50}})");
    Util::File::WriteFile("Language/Jsons/ChineseSimplified.json", R"({"Level": {"value": "第{0}关"}})");
  }

  Text& Label(const std::string& key) {
    return Build(R"({"components": {"Text": {"text": "as drawn"}, "LanguageText": {"key": ")" + key +
                 R"("}}})")
        .Get<Text>();
  }
  static void Choose(std::string name) { LanguageManager::Instance().SetLanguage(std::move(name)); }
};

TEST_F(LanguageTest, StartsWithTheStoredThenTheDevicesThenTheDefaultLanguage) {
  const struct {
    const char *stored, *device, *chosen;
  } cases[] = {{"", "ChineseSimplified", "ChineseSimplified"},
               {"", "French", "English"},
               {"English", "ChineseSimplified", "English"},
               {"Klingon", "ChineseSimplified", "English"}};
  for (const auto& [stored, device, chosen] : cases) {
    game().Set("LanguageIdentify", stored);
    game().GetHost().SetLanguage(device);
    // Clearing makes the manager choose again, so it has to follow both settings above.
    LanguageManager::Instance().Clear();
    EXPECT_EQ(LanguageManager::Instance().Language(), chosen) << stored << " on " << device;
  }
  EXPECT_TRUE(LanguageManager::Instance().IsEnglish());
  EXPECT_THAT(LanguageManager::Instance().GetLanguagesName(),
              testing::ElementsAre("English", "ChineseSimplified"));
}

TEST_F(LanguageTest, ALabelFollowsTheLanguageWithItsArguments) {
  Text& label = Label("Level");
  EXPECT_EQ(label.Value(), "Level {0}");
  // The label keeps the argument: after the switch below, 7 goes into the Chinese pattern without
  // being passed again.
  LanguageExtend::SetLBy(label, 7);
  EXPECT_EQ(label.Value(), "Level 7");
  Choose("ChineseSimplified");
  EXPECT_EQ(label.Value(), "第7关");
}

TEST_F(LanguageTest, AComposedTextIsRebuiltLastAndOnlyOnARealChange) {
  Text& label = Label("Level");
  int rebuilds = 0;
  LanguageExtend::SetLEvent(label, {WholeRun(), [&] { label.SetText(std::to_string(++rebuilds)); }});
  // English is already chosen, so this is no change and must not rebuild.
  Choose("English");
  Choose("ChineseSimplified");
  // The label's own entry would read "第{0}关"; seeing "1" proves that the callback ran after it.
  EXPECT_EQ(label.Value(), "1");

  // The callback's owner lasts for the whole run, so it is the label's end that has to stop the
  // rebuild. The switch back to English is a real change and would otherwise raise the count to 2.
  label.GetNode().Destroy();
  game().Step();
  Choose("English");
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(LanguageTest, EntriesApplyTheirEscapesAndSizeAndUnknownKeysChangeNothing) {
  const Text& label = Label("Two");
  EXPECT_EQ(label.Value(), "a\nb\u3000c");
  EXPECT_EQ(label.FontSize(), 50);
  EXPECT_EQ(Label("Unknown").Value(), "as drawn");
  EXPECT_EQ(Label("").Value(), "as drawn");
  EXPECT_EQ(LanguageExtend::Localise("Level", 3), "Level 3");
  // A text that is not a key serves as the pattern itself.
  EXPECT_EQ(LanguageExtend::Localise("{0} left", "two"), "two left");
}

TEST_F(LanguageTest, TheOlderTextsFollow) {
  const Text& tagged = Build(R"({"components": {"Text": {}, "LangTag": {"id": 1}}})").Get<Text>();
  EXPECT_EQ(tagged.Value(), "OK");
  Choose("ChineseSimplified");
  EXPECT_EQ(tagged.Value(), "确定");
  EXPECT_EQ(Lang::Get(-1), "CFG NO ID:-1");
  EXPECT_EQ(Lang::GetStringLang("English=Hello|Chinese=你好"), "你好");
  // The current language is Chinese, which this text lacks, so the English part is used. It is
  // split at the first equals sign, leaving "a=b" whole.
  EXPECT_EQ(Lang::GetStringLang("French=Salut|English=a=b"), "a=b");
  EXPECT_EQ(Lang::GetStringLang("plain"), "GetStringLang: no cfg:plain");
}

}  // namespace
}  // namespace twinpath
