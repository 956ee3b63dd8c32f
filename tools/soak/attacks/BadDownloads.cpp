/*
 * Launches the game on spoiled texts and tables, and lets a Monkey play on each launch. One attack
 * writes them into the session's folder beforehand, the other serves them from a loopback server,
 * along with the version and identity replies. Both begin with the shipped tables and take their
 * choices from the round's dice. The first makes a Session for each launch, while the second keeps
 * one for the whole round.
 */
#include "desktop/Folders.h"
#include "drive/Navigation.h"
#include "engine/core/Files.h"
#include "soak/Attacks.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "support/LoopbackServer.h"

namespace twinpath::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kInputsOnTables = 150;
constexpr int kInputsOnReplies = 30;

/// The shipped texts and tables, by the path that a download of each has.
std::map<std::string, std::string> ShippedTables() {
  // The callers roll dice for each entry as they walk it. A sorted map fixes that order, which a
  // directory iterator does not, so a seed meets the same tables in the same order.
  std::map<std::string, std::string> tables;
  const fs::path folder = Folders::Assets() / "data";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      tables[entry.path().lexically_relative(folder)] = ReadWholeFile(entry).value();
  }
  return tables;
}

/// One wrong text in a thousand would hardly ever be shown.
std::string MutateManyTexts(const std::string& table, Dice& dice) {
  // The caller sends only tables that start with a brace, because this walks the members of an
  // object.
  Json texts = Json::Parse(table);
  for (const auto& [key, text] : texts.Members()) {
    if (text.IsString() && dice.Percent(30)) texts.Set(key, MutateText(text.AsString(), dice));
  }
  return texts.Dump();
}

LoopbackServer::Reply BadReply(const std::string& sound, Dice& dice) {
  // The three faults are drawn apart, so a sound body can come with a bad status or be cut. About
  // 16 replies in 100 have none of them (0.2 × 0.9 × 0.9).
  LoopbackServer::Reply reply{.body = dice.Percent(80) ? MutateDocument(sound, dice) : sound};
  if (dice.Percent(10)) reply.status = dice.OneOf<int>({204, 302, 404, 500});
  if (dice.Percent(10)) reply.cutAfter = reply.body.size() / 2;
  return reply;
}

}  // namespace

void MutatedTables(Round& round) {
  Dice& dice = round.dice;
  const auto tables = ShippedTables();
  for (int launch = 0; launch < round.size; ++launch) {
    Session session(round);
    for (const auto& [path, table] : tables) {
      if (dice.Percent(40)) continue;
      // Seven in ten of the language tables stay well-formed and get wrong texts; the rest are
      // mutated as whole documents, like the other tables.
      const bool isTexts = path.starts_with("Language/") && table.starts_with('{') && dice.Percent(70);
      const std::string mutated = isTexts ? MutateManyTexts(table, dice) : MutateDocument(table, dice);
      session.folder.Write(fs::path("files") / path, mutated);
      if (round.verbose) fmt::print(stderr, "mutated {} {:.1500}\n", path, mutated);
      round.Count("tables mutated",
                  path.starts_with("Json/Shapes/") ? "shapes" : fs::path(path).stem().string());
    }
    round.Count("launches", "on mutated tables");
    Driver& game = session.Launch(SaveAtAnyStage(dice));
    EnterMainScreen(game);
    Monkey monkey(game, round);
    monkey.Play(kInputsOnTables);
    monkey.GoHome();
  }
}

void MutatedReplies(Round& round) {
  Dice& dice = round.dice;
  const auto tables = ShippedTables();
  // Declared before the session, so it is destroyed after it and outlives the running game.
  LoopbackServer server;
  Session session(round);
  Json& settings = session.options.host.settings;
  for (const char* address : {"configServer", "versionServer", "identityServer"})
    settings.Set(address, server.Url());
  settings.Set("needCheckUpdate", true).Set("isIdentityNetVerify", true);

  for (int launch = 0; launch < round.size; ++launch) {
    Json versions = Json::Object({{WildText(dice), "1"}});
    for (const auto& [path, table] : tables) {
      if (!dice.Percent(1)) continue;
      // The launch number serves as the version, so a table drawn in launches 3 and 8 is listed as
      // "3" and then as "8".
      versions.Set(path, std::to_string(launch));
      server.Serve("/config/" + path, BadReply(table, dice));
    }
    server.Serve("/config/version_manifest.json", BadReply(Json::Object({{"cfgs", versions}}).Dump(), dice));
    // The package is never to be had: once an installer has taken it, the game rightly goes no further.
    const Json version = Json::Object({{"version", "2.0.1"}, {"pack", LoopbackServer::DeadUrl("/pack")}});
    server.Serve("/version/version.json", BadReply(version.Dump(), dice));
    const std::string verified = R"({"code": 0, "message": "ok", "data": {"result": 1, "pi": "person-7"}})";
    server.Serve("/api/identity", BadReply(verified, dice));

    settings.Set("needIdentityVerify", dice.Percent(50));
    Driver& game = session.Launch(SaveAtAnyStage(dice));
    round.Count("launches", "on mutated replies");
    Monkey monkey(game, round);
    monkey.Play(kInputsOnReplies);
    // Nobody gets past the form while the service is broken.
    server.Serve("/api/identity", {.body = verified});
    monkey.GoHome();
    session.Close();
  }
  for (const LoopbackServer::Request& request : server.Requests()) {
    round.Count("requests",
                request.target.starts_with("/config/") && !request.target.ends_with("manifest.json")
                    ? "tables"
                    : request.target);
  }
}

}  // namespace twinpath::soak
