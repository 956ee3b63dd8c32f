/*
 * Runs each attack from soak/Attacks.h briefly as an ordinary test. Every row of the table becomes
 * one test, which builds a Round from the row's seed and size, hands it to the attack function and
 * then looks at the tally.
 */
#include <gtest/gtest.h>

#include "soak/Attacks.h"

namespace twinpath::soak {
namespace {

/// A short round of an attack. `./dev soak` runs the long ones.
struct ShortRound {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest demands.
  const char* name;
  void (*attack)(Round&);
  int seed;
  // What it measures is up to the attack, so sizes of different attacks can't be compared.
  int size;
};

class AttackTest : public testing::TestWithParam<ShortRound> {};

TEST_P(AttackTest, TheGameStandsIt) {
  Round round(GetParam().seed, GetParam().size);
  GetParam().attack(round);
  // An attack that recorded nothing has tested nothing, so an empty tally fails.
  EXPECT_FALSE(round.tally.empty());
}

INSTANTIATE_TEST_SUITE_P(Soak, AttackTest,
                         testing::ValuesIn<std::vector<ShortRound>>({{"RandomPlay1", RandomPlay, 1, 400},
                                                                     {"RandomPlay2", RandomPlay, 2, 400},
                                                                     {"RandomPlay3", RandomPlay, 3, 400},
                                                                     {"SuddenDeath", SuddenDeath, 1, 2},
                                                                     {"DamagedValues", DamagedValues, 1, 4},
                                                                     {"DamagedFile", DamagedFile, 1, 4},
                                                                     {"BadDisk", BadDisk, 1, 60},
                                                                     {"MutatedTables", MutatedTables, 1, 2},
                                                                     {"MutatedReplies", MutatedReplies, 1, 4},
                                                                     {"NormalLevel", WinNormalLevel, 40, 1},
                                                                     {"HellLevel", WinChallengeLevel, 49, 1},
                                                                     {"GeneratedLevel", WinGeneratedLevel, 1,
                                                                      1}}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace twinpath::soak
