/*
 * Writes files into a temporary data folder and checks how they take part in loading. A downloaded
 * table goes before the shipped one as long as it parses and passes the caller's check; otherwise
 * the shipped table is used. Read-ahead must give the same answer as a direct load, frozen at the
 * moment of reading. The remaining tests cover path limits, failed writes, atlas names and two
 * text helpers.
 */
#include "engine/resources/Sprite.h"
#include "framework/loading/File.h"
#include "framework/loading/Helper.h"
#include "framework/loading/LoadMgr.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

namespace fs = std::filesystem;
using namespace Util::File;
using LoadingTest = EngineTest;

TEST_F(LoadingTest, ADownloadedTableWinsOnlyWhenItIsSound) {
  using Table = std::vector<std::map<std::string, std::string>>;
  const auto load = [] {
    return LoadMgr::LoadJson<Table>("Json/cf_lang", [](const Table& t) { return !t.empty(); });
  };
  // The baseline has to be loaded before a download exists.
  const Table shipped = load().value();

  WriteFile("Json/cf_lang.json", R"([{"id": "77"}])");
  EXPECT_EQ(load(), (Table{{{"id", "77"}}}));
  // These fail in different ways: no text, broken JSON, null, a number where a string is needed,
  // and an empty table that parses but fails the check.
  for (const char* faulty : {"", "[{", "null", R"([{"id": 77}])", "[]"}) {
    WriteFile("Json/cf_lang.json", faulty);
    EXPECT_EQ(load(), shipped) << faulty;
  }
  EXPECT_EQ(LoadMgr::LoadJson<Table>("Json/missing"), std::nullopt);
}

TEST_F(LoadingTest, ATableReadAheadIsTakenAsItWasRead) {
  using Table = std::vector<std::map<std::string, std::string>>;
  const auto load = [] {
    return LoadMgr::LoadJson<Table>("Json/cf_lang", [](const Table& t) { return !t.empty(); });
  };
  for (const char* downloaded : {R"([{"id": "77"}])", "", "[{", "[]"}) {
    WriteFile("Json/cf_lang.json", downloaded);
    // The direct load, taken before the read-ahead object exists, is the answer to match.
    const auto fresh = load();
    LoadMgr::ReadAhead ahead;
    ahead.Queue("Json/cf_lang");
    ahead.Queue("Json/cf_lang");
    EXPECT_FALSE(ahead.ReadSome(1)) << "a table is in line once";
    // The file changes after it was read ahead, but the load below must still see the earlier
    // text. The object dies at the end of each round, so the next direct load reads the disk
    // again.
    WriteFile("Json/cf_lang.json", R"([{"id": "later"}])");
    EXPECT_EQ(load(), fresh) << downloaded;
  }
  EXPECT_EQ(load(), (Table{{{"id", "later"}}})) << "once it is gone, tables are read afresh";

  LoadMgr::ReadAhead ahead;
  EXPECT_TRUE(ahead.ReadNow("Json/missing").empty());
  // The empty text read ahead for a missing table must still lead to no table.
  EXPECT_EQ(LoadMgr::LoadJson<Table>("Json/missing"), std::nullopt);
}

TEST_F(LoadingTest, NoPathLeavesTheDataFolder) {
  const std::string outside = dataFolder.Path() / "device-id";
  // Without an existing file out there, the refusals below would prove nothing.
  ASSERT_TRUE(fs::exists(outside));
  // The paths try a full path, a direct step up, and a step up hidden behind a subfolder.
  for (const std::string& path : {outside, std::string("../device-id"), std::string("a/../../device-id")}) {
    EXPECT_FALSE(IsExistsByLoc(path)) << path;
    EXPECT_EQ(LoadMgr::LoadText(path, ""), std::nullopt) << path;
    EXPECT_THROW(WriteFile(path, "x"), fs::filesystem_error) << path;
  }
}

TEST_F(LoadingTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  WriteFile("a/b/table.json", "old");
  {
    // The disk counts as full until the end of this block, so the checks after it run under normal
    // conditions.
    const FullDisk full;
    EXPECT_THROW(WriteFile("a/b/table.json", std::string(100'000, 'x')), fs::filesystem_error);
  }
  EXPECT_EQ(ReadLocalText("a/b/table.json"), "old");
  // One entry in the folder means that no partly written file was left beside the table.
  EXPECT_EQ(std::distance(fs::directory_iterator(GetPath("a/b")), {}), 1);
}

TEST_F(LoadingTest, AtlasSpritesAreFoundByTheirWholeName) {
  EXPECT_EQ(LoadMgr::FindSpriteFormBuffer("ImgPack/Img1", "1"), nullptr);
  EXPECT_EQ(LoadMgr::LoadAtlasSprite("ImgPack/Img1", "31"), nullptr);
  const Sprite* sprite = LoadMgr::FindSpriteFormBuffer("ImgPack/Img1", "2");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->path, "ImgPack/Img1/2");
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is not shown.
TEST(Helper, TimersDropWholeHours) { EXPECT_EQ(Util::Helper::FormatTimer(3725), "02:05"); }

TEST(Helper, ColoursTakeTheirAlphaOnlyFromEightDigitsAndReadAPairThatIsNotHexAsZero) {
  const Color red{1, 0, 0, 1};
  // Eight digits are needed for alpha: 80 is 128 of 255, while seven or nine digits leave it at 1.
  // Missing pairs count as 0. A pair with one bad digit is 0 as a whole, so FZ is not read as 15,
  // and "-1" is not taken as a number.
  const std::pair<const char*, Color> cases[] = {
      {"#FF000080", red.WithAlpha(128 / 255.f)},
      {"00FF00", {0, 1, 0, 1}},
      {"", kBlack},
      {"#FF00008", red},
      {"FF0000800", red},
      {"#FF", red},
      {"FZ0000", kBlack},
      {"ZF00FF", {0, 0, 1, 1}},
      {"FF00-1", red},
  };
  for (const auto& [text, colour] : cases) EXPECT_EQ(Util::Helper::ColorFromHex(text), colour) << text;
}

}  // namespace
}  // namespace twinpath
