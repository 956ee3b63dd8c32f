/*
 * Runs the game against a local server that stands in for the config server, and checks which
 * files a start downloads, keeps and refuses. A test publishes a manifest of file names and
 * versions, serves the files, and calls `Start`, which restarts the game and returns the requests
 * that start made. The files folder and the local manifest then show what was stored. Bad files,
 * bad manifests and dead servers must leave the way to the main screen open.
 */
#include <set>

#include "engine/core/Files.h"
#include "engine/net/HttpClient.h"
#include "framework/loading/File.h"
#include "mainscreen/tables/DataCfg.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace twinpath {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Util::File::ReadLocalText;

class PatchingTest : public GameTest {
 protected:
  // `server` is a member, so it is already listening when this body asks for its address.
  PatchingTest() { Setting("configServer", server.Url()); }

  void Publish(const Json& cfgs) { server.Serve(kManifest, {.body = Json::Object({{"cfgs", cfgs}}).Dump()}); }
  // With no local manifest yet, an empty object is parsed in its place.
  Json LocalVersions() { return Json::Parse(ReadLocalText("version_manifest.json").value_or("{}"))["cfgs"]; }

  /// Starts the game afresh, and gives what it asked the server on its way to the main screen.
  std::vector<std::string> Start() {
    // The server's list grows over the whole test. With 2 requests logged before the restart, the
    // first 2 are cut off and only those of this start are returned.
    const size_t earlier = server.Requests().size();
    game().Restart();
    EnterMainScreen(game());
    std::vector<std::string> targets;
    for (const auto& request : server.Requests()) targets.push_back(request.target);
    return {targets.begin() + earlier, targets.end()};
  }

  // Gives paths relative to the files folder, subfolders included; a folder without files in it
  // does not show up.
  std::set<std::string> DownloadedFiles() {
    std::set<std::string> files;
    const fs::path folder = dataFolder.Path() / "files";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
  }

  const std::string kManifest = "/config/version_manifest.json";
  LoopbackServer server;
};

TEST_F(PatchingTest, APatchedTableIsInUseAndIsFetchedOnce) {
  const std::string table = "Json/cfbt_PropBuy.json";
  game();
  Json rows = Json::Array();
  // Builds the patch from the table the game ships, changing only the price, so the rows keep a
  // form the game can read.
  for (Json row :
       Json::Parse(*ReadWholeFile(game().GetHost().Info().assetsFolder / "data" / table)).Items()) {
    rows.Push(row.Set("price", 77));
  }
  server.Serve("/config/" + table, {.body = rows.Dump()});
  Publish(Json::Object({{table, "1"}}));

  // `ElementsAre` also checks the order: the manifest comes before the table it names.
  EXPECT_THAT(Start(), ElementsAre(kManifest, "/config/" + table));
  EXPECT_EQ(DataCfg::cfbt_PropBuys().front()->price, 77);
  // The version on disk now equals the published one, so only the manifest is asked for, and the
  // price must come from the stored copy.
  EXPECT_THAT(Start(), ElementsAre(kManifest));
  EXPECT_EQ(DataCfg::cfbt_PropBuys().front()->price, 77);
}

TEST_F(PatchingTest, AFileThatFailsKeepsItsOldVersionAndIsAskedForAgain) {
  game();
  // Both files start at version 1. The server's manifest will not mention `retired.json`, whose
  // entry must survive all the same.
  Util::File::WriteFile("version_manifest.json", R"({"cfgs": {"garbled.json": "1", "retired.json": "1"}})");
  Util::File::WriteFile("garbled.json", "[1]");
  // Makes `folder.json` a directory, so a download of that name cannot be written as a file.
  Util::File::WriteFile("folder.json/inside", "a folder is in the way");
  // The space and the question mark must be escaped in the request; a bare "?" would begin a query
  // and cut the name short.
  server.Serve("/config/a b?.txt", {.body = "any text"});
  server.Serve("/config/garbled.json", {.body = "<html>"});
  // The connection ends after 8 of the 17 bytes, so the file arrives incomplete.
  server.Serve("/config/cut.txt", {.body = "only half of this", .cutAfter = 8});
  server.Serve("/config/folder.json", {.body = "[]"});
  Publish(Json::Object(
      {{"a b?.txt", "2"}, {"garbled.json", "2"}, {"cut.txt", "2"}, {"folder.json", "2"}, {"missing", "2"}}));

  Start();
  // Only the file that arrived whole moves to version 2. `garbled.json` stays at 1, and the
  // failures without an earlier version get no entry.
  EXPECT_EQ(LocalVersions(), Json::Object({{"garbled.json", "1"}, {"retired.json", "1"}, {"a b?.txt", "2"}}));
  EXPECT_EQ(ReadLocalText("a b?.txt"), "any text");
  EXPECT_EQ(ReadLocalText("garbled.json"), "[1]");
  EXPECT_EQ(ReadLocalText("cut.txt"), std::nullopt);
  // The four that failed are asked for again, while "a b?.txt" is not.
  EXPECT_THAT(Start(), UnorderedElementsAre(kManifest, "/config/garbled.json", "/config/cut.txt",
                                            "/config/folder.json", "/config/missing"));
}

TEST_F(PatchingTest, AHostileManifestReachesNothingButItsOwnFiles) {
  const TempFolder elsewhere;
  game();
  // The local manifest cannot be parsed either; the start has to get past it and write a new one.
  Util::File::WriteFile("version_manifest.json", "{damaged");
  Json cfgs = Json::Object({{"fine.txt", "1"}, {"huge.txt", "1"}});
  // Absolute, climbing, backslashed and empty names, and names that lead to the manifest itself or
  // beneath it.
  for (const std::string& file : std::vector<std::string>{
           elsewhere.Path() / "planted", "../save.db", "Json/../../planted", "Json\\planted", "",
           "version_manifest.json", "./version_manifest.json", "version_manifest.json/planted"}) {
    cfgs.Set(file, "1");
  }
  Publish(cfgs);
  server.Serve("/config/fine.txt", {.body = "fine"});
  // One byte over the limit: the file is requested, but must be neither stored nor given a
  // version.
  server.Serve("/config/huge.txt", {.body = std::string(HttpRequest::kDefaultMaxBytes + 1, 'x')});

  // None of the eight bad names is even requested.
  EXPECT_THAT(Start(), UnorderedElementsAre(kManifest, "/config/fine.txt", "/config/huge.txt"));
  EXPECT_THAT(DownloadedFiles(), ElementsAre("fine.txt", "version_manifest.json"));
  EXPECT_EQ(LocalVersions(), Json::Object({{"fine.txt", "1"}}));
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST_F(PatchingTest, AUselessManifestDoesNotStopTheStart) {
  const std::string good = R"({"cfgs": {"a.txt": "1"}})";
  // The manifest is in turn without entries, sent with an error status, cut short, and padded with
  // 1 MiB of spaces. The padding leaves the JSON valid, so only its size can rule it out. `a.txt`
  // is never asked for.
  for (const LoopbackServer::Reply& reply : std::vector<LoopbackServer::Reply>{
           {.body = "{}"},
           {.body = good, .status = 500},
           {.body = good, .cutAfter = 10},
           {.body = good + std::string(1 << 20, ' ')},
       }) {
    server.Serve(kManifest, reply);
    EXPECT_THAT(Start(), ElementsAre(kManifest));
  }
  EXPECT_TRUE(DownloadedFiles().empty());
}

TEST_F(PatchingTest, ASilentServerIsGivenUpOn) {
  server.Serve(kManifest, {.body = "{}", .delay = 120});
  EXPECT_THAT(Start(), ElementsAre(kManifest));
}

TEST_F(PatchingTest, ServersThatAreDownDoNotStopTheStart) {
  // Replaces the loopback address set by the fixture; the update check is switched on so that the
  // version server matters too.
  Setting("configServer", LoopbackServer::DeadUrl());
  Setting("versionServer", LoopbackServer::DeadUrl());
  Setting("needCheckUpdate", true);
  EXPECT_NO_THROW(EnterMainScreen(game()));
}

TEST_F(PatchingTest, NothingIsAskedWhileOffline) {
  Setting("network", "offline");
  EXPECT_TRUE(Start().empty());
}

using DefaultSettingsTest = GameTest;

TEST_F(DefaultSettingsTest, NobodyIsContactedAndNothingIsAskedOrKept) {
  game().Set("termsAgree", 1);
  game().Tap("StartBtn");
  // The expectations inside run at each poll, so they cover the way to the main screen and not
  // only its end.
  ASSERT_TRUE(game().WaitUntil([] {
    EXPECT_FALSE(App().Http().Busy());
    EXPECT_FALSE(IsOpen("IdentityVerifyHintDialog") || IsOpen("UpdateDialog"));
    return CurrentScreen() == "MainScene";
  }));
  game().Restart();
  EXPECT_TRUE(game().Get("KEY_DBIdentity").IsNull());
}

}  // namespace
}  // namespace twinpath
