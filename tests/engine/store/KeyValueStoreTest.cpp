/*
 * Checks a persistent key-value store against reopening, killed processes, damaged bytes and a
 * full disk. The tests share one save path in a temporary folder. They write through one store,
 * close it by ending its scope, and judge the outcome through a fresh one, because a save that is
 * open refuses a second store. Commit takes its time from the caller, so retry delays are tested
 * without waiting for them.
 */
#include "engine/store/KeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <random>

#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Trouble = KeyValueStore::Trouble;

class KeyValueStoreTest : public testing::Test {
 protected:
  static constexpr int kKeys = 600;

  static std::string Key(int number) { return "level." + std::to_string(number); }

  /// The bytes of a save that spans many pages.
  std::string LargeSave() {
    {
      // No Commit is called: closing the store at the end of this block writes the values, so the
      // file must be read after it.
      KeyValueStore store(file_);
      for (int i = 0; i < kKeys; ++i) store.Set(Key(i), std::string(40, 'x'));
    }
    return folder_.Read("save.db");
  }

  // Declared before file_, whose initialiser uses it.
  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "save.db";
};

TEST_F(KeyValueStoreTest, KeepsValuesAndTheirTypesAcrossAReopen) {
  // The explicit length carries the string past its zero byte, where conversion from a plain
  // literal would stop.
  const std::string awkward("金币'; --\0end", 14);
  {
    KeyValueStore store(file_);
    store.Set("old", 1);
    store.Commit(0);
    store.DeleteAll();
    store.Set("int", -7);
    store.Set("float", 2.0f);
    store.Set("digits", "12");
    store.Set("empty", "");
    store.Set(awkward, awkward);
    store.Set("gone", 1);
    store.Commit(0);
    // This comes after the last commit, so the key stays away after reopening only if closing the
    // store writes the change.
    store.Delete("gone");
  }
  KeyValueStore store(file_);
  EXPECT_THAT(store.Keys(), ElementsAre("digits", "empty", "float", "int", awkward));
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("float"), 2.0f);
  EXPECT_EQ(store.GetString("empty", "missing"), "");
  EXPECT_EQ(store.GetString(awkward), awkward);
  // Values are not converted between types: the text "12" and the float 2.0 both give the caller's
  // default of 5.
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_EQ(store.GetInt("float", 5), 5);
  EXPECT_EQ(store.GetString("int", "missing"), "missing");
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
}

TEST_F(KeyValueStoreTest, RefusesASaveInUseAndAnUnwritableFolder) {
  KeyValueStore first(file_);
  // Braces make a temporary here. With parentheses the statement would declare a new variable
  // called file_.
  EXPECT_THAT([&] { KeyValueStore{file_}; }, ThrowsMessage<StoreError>(HasSubstr("Another copy")));
  EXPECT_THAT([&] { KeyValueStore{file_ / "below-a-file" / "save.db"}; },
              ThrowsMessage<StoreError>(HasSubstr("cannot be written")));
}

TEST_F(KeyValueStoreTest, AKilledProcessLeavesWholeCommitsOnly) {
  std::mt19937 random(1);
  int bought = 0;
  for (int round = 0; round < 25; ++round) {
    // Every other kill may land while the file is still being opened; the rest come in the middle of writing.
    const bool awaitCommit = round % 2 == 1;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Ends the child after 30 seconds should the parent never get to kill it.
      alarm(30);
      KeyValueStore store(file_);
      // The loop has no exit, so the child never runs the parent's code below. It carries on from
      // the saved count: with 40 saved, its first commit is 41, which is bought + 1.
      for (int count = store.GetInt("hints") + 1;; ++count) {
        store.Set("hints", count);
        store.Set("receipt", std::string(count % 5000, 'r'));
        store.Set("gold", -count);
        store.Commit(count);
        if (awaitCommit && count == bought + 1) raise(SIGSTOP);
      }
    }
    if (awaitCommit) {
      // Returns once the child has stopped itself after its first commit, which guarantees
      // progress in the odd rounds.
      waitpid(child, nullptr, WUNTRACED);
      kill(child, SIGCONT);
    }
    usleep(round * 1000 + random() % 2000);
    kill(child, SIGKILL);
    // Waits until the child is really gone, since the save cannot be opened while another process
    // holds it.
    waitpid(child, nullptr, 0);

    KeyValueStore store(file_);
    ASSERT_EQ(store.TakeTrouble(), std::nullopt);
    ASSERT_GE(store.GetInt("hints"), bought);
    bought = store.GetInt("hints");
    // All three values are set before the same Commit, so they must agree: 5003 hints go with
    // -5003 gold and a receipt of 3 bytes.
    ASSERT_EQ(store.GetInt("gold"), -bought);
    ASSERT_EQ(store.GetString("receipt").size(), bought % 5000u);
  }
  EXPECT_GT(bought, 0);
}

TEST_F(KeyValueStoreTest, SetsADamagedFileAsideAndKeepsWhatCanBeRead) {
  const std::string good = LargeSave();
  const struct {
    const char* damage;
    std::string bytes;
    // A lower bound on the keys recovered out of 600, for example 200 for half a file and 540 when
    // 100 bytes are missing.
    size_t keptAtLeast;
  } cases[] = {
      {"emptied", "", 0},
      {"overwritten", std::string(good.size(), '?'), 0},
      {"cut in half", good.substr(0, good.size() / 2), kKeys / 3},
      {"cut by a little", good.substr(0, good.size() - 100), kKeys * 9 / 10},
      {"a hole near the start", std::string(good).replace(4096, 3072, 3072, '?'), kKeys * 8 / 10},
      {"marked as read-only", std::string(good).replace(18, 1, "?"), kKeys},
  };
  int number = 0;
  for (const auto& [damage, bytes, keptAtLeast] : cases) {
    SCOPED_TRACE(damage);
    folder_.Write("save.db", bytes);
    size_t kept = 0;
    {
      KeyValueStore store(file_);
      EXPECT_EQ(store.TakeTrouble(), Trouble::DamagedSave);
      // Taking a trouble clears it, so it is told once.
      EXPECT_EQ(store.TakeTrouble(), std::nullopt);
      kept = store.Keys().size();
      EXPECT_GE(kept, keptAtLeast);
      store.Set("later", 1);
    }
    // The suffix counts up with each damaged save, so earlier copies in the same folder are kept.
    const std::string aside = "save.db.damaged-" + std::to_string(++number);
    EXPECT_TRUE(exists(folder_ / aside) && folder_.Read(aside) == bytes);
    KeyValueStore repaired(file_);
    EXPECT_EQ(repaired.TakeTrouble(), std::nullopt);
    EXPECT_EQ(repaired.Keys().size(), kept + 1);
  }
}

TEST_F(KeyValueStoreTest, StartsAndSavesWhicheverBytesAreChanged) {
  const std::string good = LargeSave();
  std::mt19937 random(2);
  for (int round = 0; round < 12; ++round) {
    std::string bytes = good;
    // Even rounds put all eight changes into the first 1024 bytes; odd rounds spread them over the
    // whole file.
    const size_t reach = round % 2 ? bytes.size() : 1024;
    for (int i = 0; i < 8; ++i) bytes[random() % reach] = static_cast<char>(random());
    folder_.Write("save.db", bytes);
    // The temporary store closes at the end of the statement, which writes the value and frees the
    // file for the next line.
    KeyValueStore(file_).Set("round", round);
    ASSERT_EQ(KeyValueStore(file_).GetInt("round", -1), round);
  }
}

TEST_F(KeyValueStoreTest, AFullDiskLeavesTheLastGoodSave) {
  KeyValueStore(file_).Set("gold", 10);
  {
    // Declared before the store and so destroyed after it: the write on closing meets the full
    // disk too.
    FullDisk full;
    KeyValueStore store(file_);
    store.Set("gold", store.GetInt("gold") + 1);
    store.Commit(1);
    EXPECT_EQ(store.GetInt("gold"), 11);
    EXPECT_EQ(store.TakeTrouble(), Trouble::CannotSave);
    EXPECT_EQ(store.NextCommit(), 1 + KeyValueStore::kRetrySeconds);
    // Both retries fall due and fail again, yet the same trouble is not reported a second time.
    for (int retry = 1; retry <= 2; ++retry) store.Commit(1 + retry * KeyValueStore::kRetrySeconds);
    EXPECT_EQ(store.TakeTrouble(), std::nullopt);
  }
  KeyValueStore store(file_);
  EXPECT_EQ(store.GetInt("gold"), 10);
  EXPECT_EQ(store.TakeTrouble(), std::nullopt);
}

TEST_F(KeyValueStoreTest, SavingResumesWhenTheDiskHasRoomAgain) {
  // The first round has no save yet, the second has one.
  for (const int gold : {1, 2}) {
    std::optional<FullDisk> full(std::in_place);
    KeyValueStore store(file_);
    store.Set("gold", gold);
    store.Commit(0);
    full.reset();
    EXPECT_TRUE(store.HasTroubleToTell());
    EXPECT_EQ(store.TakeTrouble(), Trouble::CannotSave);
    EXPECT_FALSE(store.HasTroubleToTell());

    // Reads a copy of the folder, because the store under test still holds the original open.
    const auto saved = [this] {
      TempFolder snapshot;
      std::filesystem::copy(folder_.Path(), snapshot.Path());
      return KeyValueStore(snapshot / "save.db").GetInt("gold");
    };
    store.Commit(KeyValueStore::kRetrySeconds / 2);
    // The file still has the previous round's value here: nothing in the first round, 1 in the
    // second.
    EXPECT_NE(saved(), gold) << "the disk is tried again only after a while";
    store.Commit(KeyValueStore::kRetrySeconds);
    EXPECT_EQ(saved(), gold);
    EXPECT_TRUE(std::isinf(store.NextCommit()));
  }
}

}  // namespace
}  // namespace twinpath
