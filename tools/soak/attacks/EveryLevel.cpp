/*
 * Has a bot win levels, one for each seed, so the seed of a failed round tells which level it was.
 * The functions at the end turn the seed into an index and a save that leads there; Win then
 * launches that save at two paces and repeats the quick one until the level is won. The level
 * counts come from the shipped tables that the game's levels are listed in.
 */
#include "desktop/Folders.h"
#include "drive/Navigation.h"
#include "drive/Playthrough.h"
#include "engine/core/Files.h"
#include "framework/registry/Global.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Milestones.h"
#include "playerdata/records/Storage.h"
#include "soak/Attacks.h"
#include "soak/Session.h"

namespace twinpath::soak {
namespace {

constexpr float kPersonsPace = 2.5f, kQuickPace = 1.5f;
/// A deal can be unlucky; a level that is lost this often at the quick pace is too hard.
constexpr int kMostTries = 3;

std::vector<Json> ShippedRows(const std::string& table) {
  return Json::Parse(ReadWholeFile(Folders::Assets() / "data/Json" / (table + ".json")).value()).Items();
}

/// The stars won, without props or revives; nothing when the level is lost.
std::optional<int> PlayLevel(Driver& game, float secondsPerPair) {
  AwaitBoard(game);
  // Read before play starts, because a win raises it; the stars are then looked up under the next
  // level, 26 if 25 were passed.
  const int passed = Storage::MaxLevel();
  Playthrough(game, secondsPerPair).Until([passed] {
    return IsOpen("ResurgenceDialog") || IsOpen("WinDialog") || Storage::MaxLevel() > passed;
  });
  // The offer of a revive already counts as a loss.
  if (IsOpen("ResurgenceDialog")) return std::nullopt;
  return Global::isChallengeLv() ? Global::pMain()->pScore->GetStarCount()
                                 : game.Get(GEnum::StarMap::LevelStar(passed + 1)).AsInt();
}

/// `enter` leads from the main screen into the level.
void Win(Round& round, std::string_view kind, Save save, const std::function<void(Driver&)>& enter) {
  Session session(round);
  save[GEnum::User::SITIME] = session.options.now.Date().ToString();
  save[GEnum::User::SIRECEIVED] = 1;
  const auto play = [&](float secondsPerPair) {
    // Each try gets a new seed, so a retry does not repeat the same deal, though the save is the
    // same.
    session.options.seed = round.dice.Between(1, 1'000'000);
    Driver& game = session.Launch(save);
    EnterMainScreen(game);
    enter(game);
    return PlayLevel(game, secondsPerPair);
  };

  std::optional<int> stars;
  // Both paces are played even if the first one wins, and `stars` keeps only the quick result.
  for (const float pace : {kPersonsPace, kQuickPace}) {
    stars = play(pace);
    round.Count(fmt::format("{} levels at {} s a pair", kind, pace),
                stars ? fmt::format("won with {} stars", *stars) : "lost");
    if (!stars) round.Count(fmt::format("{} levels lost at {} s", kind, pace), std::to_string(round.seed));
  }
  // Starts at 1 for the quick try already made above. With kMostTries at 3, two more follow, and a
  // third quick loss fails the round.
  for (int tries = 1; !stars; ++tries) {
    Require(tries < kMostTries, "the bot cannot win this level");
    stars = play(kQuickPace);
  }
}

void WinByIndex(Round& round, std::string_view kind, int index) {
  Win(round, kind, SaveAtLevel(index), [](Driver& game) { game.Tap("LvBtn"); });
}

}  // namespace

int NormalLevelCount() { return std::ssize(ShippedRows("cfgLevels")); }

int ChallengeLevelCount() {
  int count = 0;
  for (const Json& challenge : ShippedRows("cfbt_Challenge")) count += challenge["lvNum"].AsInt();
  return count;
}

void WinNormalLevel(Round& round) { WinByIndex(round, "normal", round.seed - 1); }

// Seeds start at 1 and indexes at 0. With 300 shipped levels, seed 1 gives index 300, the first
// one past the table.
void WinGeneratedLevel(Round& round) { WinByIndex(round, "generated", NormalLevelCount() + round.seed - 1); }

void WinChallengeLevel(Round& round) {
  const std::vector<Json> challenges = ShippedRows("cfbt_Challenge");
  size_t row = 0;
  // With challenges of 5 and 4 levels, seed 8 starts as index 7, moves to the second row as index
  // 2, and stops there. A seed past the last level makes `at` throw.
  int index = round.seed - 1;
  while (index >= challenges.at(row)["lvNum"].AsInt()) index -= challenges[row++]["lvNum"].AsInt();
  const int isHell = challenges[row]["isHellMode"].AsInt();

  namespace Key = GEnum::Challenge;
  Save save = SaveAtLevel(kChallengeFrom);
  EnterChallenge(save, challenges[row]["id"].AsInt(), isHell, index);
  Win(round, isHell ? "hell" : "challenge", save, [&](Driver& game) {
    Require(game.Get(Key::ID) == challenges[row]["id"] && game.Get(Key::MAXLV) == index,
            "another challenge has begun");
    game.Tap("ChallengeBtn");
    AwaitScreen(game, isHell ? "HellChallengeScene" : "ChallengeScene");
    game.Wait(2);  // for the pin to jump to the level
    game.Tap(game.PointOf(game.FindNode("Levels")->Child(index)));
  });
}

}  // namespace twinpath::soak
