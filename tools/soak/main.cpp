/*
 * Parses the command line and runs the chosen campaigns one after another, each with its own
 * defaults unless an option replaces them. The exit code tells whether all of them held.
 */
#include <CLI/CLI.hpp>
#include <optional>
#include <thread>

#include "soak/Attacks.h"
#include "soak/Runner.h"

using namespace twinpath::soak;

int main(int argc, char** argv) {
  // The numbers are rounds, then size. The level campaigns give no size, as their attacks do not
  // read it; the first two have a round for each level.
  const std::vector<Campaign> campaigns = {{"levels", WinNormalLevel, NormalLevelCount()},
                                           {"challenge", WinChallengeLevel, ChallengeLevelCount()},
                                           {"generated", WinGeneratedLevel, 200},
                                           {"kills", SuddenDeath, 40, 5},
                                           {"values", DamagedValues, 30, 30},
                                           {"file", DamagedFile, 10, 20},
                                           {"disk", BadDisk, 10, 200},
                                           {"tables", MutatedTables, 100, 5},
                                           {"replies", MutatedReplies, 20, 10},
                                           {"play", RandomPlay, 500, 2000}};
  std::vector<std::string> names, chosen;
  for (const Campaign& campaign : campaigns) names.push_back(campaign.name);
  // Left empty unless given, so that each campaign can keep its own default.
  std::optional<int> rounds, size;
  int seed = 1;
  // The library may answer 0 when it cannot tell, hence the floor of 1.
  int jobs = std::max(1u, std::thread::hardware_concurrency());
  bool verbose = false;

  CLI::App command("Attacks Twinpath for a long time, and reports what it reached and what broke.",
                   "twinpath-soak");
  command.add_option("attacks", chosen, "The attacks to run; all, if none is named")
      ->check(CLI::IsMember(names));
  command.add_option("--seed", seed, "The first round's seed")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command.add_option("--rounds", rounds, "How many rounds of each attack")->check(CLI::PositiveNumber);
  command.add_option("--size", size, "The inputs, kills or launches in a round")->check(CLI::PositiveNumber);
  command.add_option("--jobs", jobs, "How many rounds at a time")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command.add_flag("--verbose", verbose, "Print each step, and the game's log");
  CLI11_PARSE(command, argc, argv);

  bool stood = true;
  // A copy, since the options overwrite fields and the table is const.
  for (Campaign campaign : campaigns) {
    if (!chosen.empty() && std::ranges::count(chosen, campaign.name) == 0) continue;
    campaign.firstSeed = seed;
    campaign.rounds = rounds.value_or(campaign.rounds);
    campaign.size = size.value_or(campaign.size);
    // Run comes first and `&=` does not short-circuit, so a failed campaign does not stop the
    // later ones.
    stood &= Run(campaign, jobs, verbose);
  }
  return stood ? EXIT_SUCCESS : EXIT_FAILURE;
}
