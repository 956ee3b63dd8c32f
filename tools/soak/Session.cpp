/*
 * Builds saves and launches the game on them in a folder of its own. The helpers make a save as a
 * map of keys and values, and WriteSave puts it into save.db, where the next launch finds it. A
 * Session fills options when it is made, and Launch reads them, so changes, UsePhoneServices among
 * them, take effect only at the next launch.
 */
#include "soak/Session.h"

#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Milestones.h"
#include "soak/FickleServices.h"
#include "support/MemoryCloud.h"

namespace twinpath::soak {

const Save& CurrentSave() { return App().Store().All(); }

Save ReadSave(const std::filesystem::path& dataFolder) {
  KeyValueStore store(dataFolder / "save.db");
  Require(!store.TakeTrouble(), "the save does not load cleanly");
  return store.All();
}

void WriteSave(const std::filesystem::path& dataFolder, const Save& save) {
  KeyValueStore store(dataFolder / "save.db");
  // Without this, keys that the new save lacks would live on from the old one.
  store.DeleteAll();
  for (const auto& [key, value] : save) store.Set(key, value);
}

int NumberIn(const Save& save, std::string_view key) {
  const auto entry = save.find(key);
  const int* number = entry == save.end() ? nullptr : std::get_if<int>(&entry->second);
  return number ? *number : 0;
}

Save SaveAtLevel(int levelsPassed) {
  return {{"termsAgree", 1},
          {GEnum::User::MaxLevel, levelsPassed},
          {GEnum::User::NewLevel, levelsPassed},
          {GEnum::AmuPark::DIALOG, int{levelsPassed >= kParkFrom}},
          {GEnum::Challenge::DIALOG, int{levelsPassed >= kChallengeFrom}}};
}

void EnterChallenge(Save& save, int id, bool isHell, int levelsCleared) {
  namespace Key = GEnum::Challenge;
  // Because insert leaves existing keys alone, a save that is already in a challenge keeps its old
  // values.
  save.insert({{Key::ID, id},
               {Key::MAXLV, levelsCleared},
               {Key::HELLMODE, int{isHell}},
               {Key::POSID, 1},
               {Key::CHESTID, 1},
               {Key::TIME, DriverOptions().now.Date().AddDays(1000).ToString()}});
}

Save SaveAtAnyStage(Dice& dice) {
  // An empty save stands for the first start.
  if (dice.Percent(8)) return {};
  Save save = SaveAtLevel(dice.Percent(40) ? dice.Between(1, 30) : dice.Between(31, 320));
  save[GEnum::Backpack::Prop("Money")] = dice.OneOf<int>({0, 500, 20'000});
  for (const char* prop : {"Refresh", "Hint", "Atlas", "MagicStick"}) {
    save[GEnum::Backpack::Prop(prop)] = dice.OneOf<int>({0, 1, 30});
  }
  save[GEnum::User::PigBankGold] = 100 * dice.Between(0, 24);
  if (dice.Percent(70)) EnterChallenge(save, dice.Between(1, 8), false, dice.Between(5, 6));
  if (dice.Percent(30)) save[GEnum::Device::Language] = "ChineseSimplified";
  return save;
}

Session::Session(Round& round) : round_(round) {
  options.host.dataFolder = folder.Path();
  options.host.settings = ReadSettings(Folders::Assets(), {});
  options.host.verbose = round.verbose;
  options.seed = round.seed;
}

// The old game is destroyed before the new one is built, so the two never share the folder.
Driver& Session::Launch() { return game_.emplace(options); }

Driver& Session::Launch(const Save& save) {
  // Comes first, so that a running game cannot write its own values over the new save.
  Close();
  WriteSave(folder.Path(), save);
  return Launch();
}

void Session::UsePhoneServices() {
  // One object serves both interfaces, and the callback keeps it alive for later launches. It
  // refers to the round, which must therefore outlive it.
  options.prepareHost = [services = std::make_shared<FickleServices>(round_)](HeadlessHost& host) {
    host.Provide<NativeBridge>(services);
    host.Provide<Billing>(services);
  };
  if (round_.dice.Percent(50)) MemoryCloud::Install(options);
}

}  // namespace twinpath::soak
