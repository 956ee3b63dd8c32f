/*
 * Attacks the stored save: single values, the bytes of its file, and the disk below it. Each
 * attack first gets a sound save from LivedInSave and later compares the game's state or files
 * with it. The attacks on values and bytes launch again and again from that same save, so damage
 * does not add up. BadDisk runs its three steps on one Session, and each step takes over the
 * folder as the last one left it.
 */
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <regex>

#include "drive/LinkBot.h"
#include "drive/Navigation.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "soak/Attacks.h"
#include "soak/DriveProcess.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "support/FullDisk.h"

namespace twinpath::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kInputsAfterDamage = 40;
const std::string kGold = GEnum::Backpack::Prop("Money");

/// Plays for a while and closes the game in the middle of a level, so that the save has all sorts of keys.
Save LivedInSave(Session& session, Round& round, int inputs) {
  Driver& game = session.Launch(SaveAtLevel(round.dice.Between(26, 310)));
  Monkey monkey(game, round);
  monkey.Play(inputs);
  monkey.GoHome();
  game.Tap("LvBtn");
  if (game.WaitUntil(IsBoardReady)) LinkBot(game).LinkPairs(3);
  // The next launch takes its clock from the options, so it carries on from here and the save does
  // not lie in its future. This must come before Close, while there is a game to ask.
  session.options.now = game.GetHost().Now();
  session.Close();
  return ReadSave(session.folder.Path());
}

/// Adds the keys that a short spell of play seldom writes.
Save WithRareKeys(Save save) {
  using namespace GEnum;
  // An insert leaves keys that exist alone: the 900 goes in only if play has stored no such
  // amount.
  save.insert({{User::HeadID, 2},
               {User::BackgroundOwned(3), 1},
               {User::ThemeOwned(5), 1},
               {User::TETIP, 1},
               {User::PigBankGold, 900},
               {Other::WatchAdvMagicStick, 4},
               {Device::Language, "ChineseSimplified"},
               {"User_LoginPlatform", ""},
               {"User_AppleName", ""},
               {"achievement_users.resurgenceNum", 1},
               {"achievement_challenges.resurgenceNum", 1}});
  return save;
}

KeyValueStore::Value Damage(const KeyValueStore::Value& value, Dice& dice) {
  using Floats = std::numeric_limits<float>;
  // A quarter of the values may change type; otherwise a text stays a text and anything else
  // becomes an integer. All six candidates are made before one is picked, so the dice are used
  // alike whichever it is.
  if (dice.Percent(25)) {
    return dice.OneOf<KeyValueStore::Value>(
        {WildInt(dice), -0.5f, Floats::max(), Floats::infinity(), WildText(dice), WildValue(dice).Dump()});
  }
  if (const auto* text = std::get_if<std::string>(&value)) return MutateDocument(*text, dice);
  return WildInt(dice);
}

void PlayOn(Driver& game, Round& round) {
  Monkey monkey(game, round);
  monkey.GoHome();
  if (round.dice.Percent(50)) game.Tap("LvBtn");
  monkey.Play(kInputsAfterDamage);
  monkey.GoHome();
}

bool IsToldThat(Driver& game, std::string_view words) {
  return game.WaitUntil([words] { return IsTextVisible(words); }, 5);
}

/// Makes root heed file modes, or not. For any other user it changes nothing.
void SetRootMayWriteAnything(bool may) {
  // A pid of 0 means the calling thread. Capabilities belong to a thread, so others that already
  // run keep theirs.
  __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &thisThread, rights) != 0) return;
  constexpr unsigned kRight = CAP_TO_MASK(CAP_DAC_OVERRIDE);
  // Only the effective set changes. The right stays in the permitted set, which is what lets a
  // later call raise it again; a user who was never permitted it gets 0 either way.
  rights[0].effective = (rights[0].effective & ~kRight) | (may ? rights[0].permitted & kRight : 0);
  syscall(SYS_capset, &thisThread, rights);
}

/// While it lives, this process may read a folder but not write to it.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    // The mode alone would not stop root, who may override it, so the right to do so is dropped as
    // well.
    fs::permissions(folder_, fs::perms(0555));
    SetRootMayWriteAnything(false);
  }
  ~ReadOnlyFolder() {
    SetRootMayWriteAnything(true);
    // The folder ends up with mode 0700, whatever it had before.
    fs::permissions(folder_, fs::perms::owner_all);
  }

 private:
  fs::path folder_;
};

void FillTheDisk(Session& session, Round& round) {
  const Save before = LivedInSave(session, round, 0);
  // An optional, so that the disk can be freed halfway through while the game runs on.
  std::optional<FullDisk> full(std::in_place);
  Driver& game = session.Launch();
  // Any change will do: it gives the game something that it must try to save.
  game.Set(kGold, NumberIn(before, kGold) + 1);
  Require(IsToldThat(game, "cannot be saved"), "nobody is told that the disk is full");
  Require(game.WaitUntil([] { return !IsTextVisible("cannot be saved"); }) || IsOpen("TipDialog"),
          "the notice stays");
  // The first notice has been given, so from here on trouble reported by the store fails the
  // round.
  game.afterCommit = [] { Require(!App().Store().TakeTrouble(), "the player is told twice"); };
  Monkey monkey(game, round);
  monkey.mayRestart = false;
  monkey.Play(round.size);
  game.afterCommit = nullptr;
  full.reset();

  // The game is still running on this folder, so a copy is read and its own files are left alone.
  const auto onDisk = [&session] {
    const TempFolder copy;
    fs::copy(session.folder.Path(), copy.Path());
    return ReadSave(copy.Path());
  };
  Require(onDisk() == before, "the last good save is not intact");
  // Play may have made the game quit, and then nothing is left to try the save again.
  if (App().IsQuitting()) return;
  // One frame more than the retry interval, so that a retry is due within the wait.
  game.Wait(KeyValueStore::kRetrySeconds + Driver::kFrameSeconds);
  Require(onDisk() == CurrentSave(), "saving has not resumed");
  round.Count("disks", "full");
}

void StartSecondCopy(Session& session, Round& round) {
  Driver& game = session.Launch();
  DriveProcess second(session.folder.Path(), round.seed);
  // No answer at all becomes an empty text, which fails the check below. The second copy must also
  // exit by itself with an error; death by a signal does not count as refusing.
  const std::string said = second.ReadLine().value_or("");
  const int status = second.Finish();
  Require(said.starts_with("Another copy") && WIFEXITED(status) && WEXITSTATUS(status) != 0,
          "a second copy said \"{}\"", said);
  Monkey(game, round).GoHome();
  round.Count("disks", "in use");
}

void ForbidWriting(Session& session, Round& round) {
  session.Close();
  const Save before = ReadSave(session.folder.Path());
  std::string said;
  try {
    // Lives inside the try block, so the folder is writable again before the handler and the
    // checks run. If Launch does not throw, `said` stays empty and the first check fails.
    const ReadOnlyFolder readOnly(session.folder.Path());
    session.Launch();
  } catch (const std::runtime_error& error) {
    said = error.what();
  }
  Require(said.find("cannot be written") != said.npos, "on a read-only disk the game said \"{}\"", said);
  Require(ReadSave(session.folder.Path()) == before, "the last good save is not intact");
  round.Count("disks", "read-only");
}

}  // namespace

void DamagedValues(Round& round) {
  Dice& dice = round.dice;
  Session session(round);
  // At a size of 30 this is 450 inputs, all before the first damage.
  const Save sound = WithRareKeys(LivedInSave(session, round, 15 * round.size));
  for (int launch = 0; launch < round.size; ++launch) {
    // Damage to one key can hide that to another, as when a broken record makes the game drop the level.
    const int percent = dice.OneOf<int>({5, 15, 50, 100});
    Save save = sound;
    for (auto& [key, value] : save) {
      if (!dice.Percent(percent)) continue;
      value = Damage(value, dice);
      // Numbered keys are counted together: one that ends in "_12" is counted with the ending
      // "_N".
      round.Count("keys damaged", std::regex_replace(key, std::regex("_[0-9]+$"), "_N"));
    }
    Driver& game = session.Launch(save);
    if (round.verbose) {
      for (const auto& [key, value] : save) {
        if (value != sound.at(key)) fmt::print(stderr, "damaged {} {:.2000}\n", key, game.Get(key).Dump());
      }
    }
    round.Count("launches", "on damaged values");
    EnterMainScreen(game);
    // This comes before PlayOn, since play may change both numbers. A value counts as sound if it
    // equals the original, even when the dice chose it for damage.
    for (const auto& [key, loaded] :
         {std::pair<std::string, int>(kGold, DB::Backpack().D().Count(PropID::Money)),
          {GEnum::User::MaxLevel, DB::User().D().maxlv}}) {
      const bool isSound = sound.contains(key) && save.at(key) == sound.at(key);
      Require(!isSound || loaded == NumberIn(sound, key), "{} was sound, but is lost", key);
    }
    PlayOn(game, round);
  }
}

void DamagedFile(Round& round) {
  Session lived(round);
  const Save sound = LivedInSave(lived, round, 0);
  for (int launch = 0; launch < round.size; ++launch) {
    Session session(round);
    const std::string damaged = MutateBytes(lived.folder.Read("save.db"), round.dice);
    session.folder.Write("save.db", damaged);
    Driver& game = session.Launch();
    // Two outcomes pass. Either the file was set aside byte for byte and an English player is
    // told, or it still reads and at most eight keys fewer are there, such as 52 of 60.
    if (fs::exists(session.folder / "save.db.damaged-1")) {
      Require(session.folder.Read("save.db.damaged-1") == damaged, "the damaged file was not kept as it was");
      const bool isEnglish =
          !CurrentSave().contains(GEnum::Device::Language) || game.Get(GEnum::Device::Language) == "English";
      Require(!isEnglish || IsToldThat(game, "save was damaged"), "nobody is told of the damage");
      round.Count("launches", "on a file that was set aside");
    } else {
      // The damage lies in unused space, or within a value, where nothing can tell.
      Require(CurrentSave().size() + 8 >= sound.size(), "keys are gone, and nobody is told");
      round.Count("launches", "on a file that still reads");
    }
    PlayOn(game, round);
    session.Close();
    ReadSave(session.folder.Path());
  }
}

void BadDisk(Round& round) {
  Session session(round);
  FillTheDisk(session, round);
  StartSecondCopy(session, round);
  ForbidWriting(session, round);
}

}  // namespace twinpath::soak
