/*
 * Compares the save before and after each commit, and throws when something was used up or claimed
 * without its counterpart arriving in the same commit. Auditor hooks itself into the driver and
 * keeps the last save it saw. RequireWholeBookings judges the difference between the two.
 */
#include "soak/Auditor.h"

#include "engine/host/Cloud.h"
#include "playerdata/records/GEnum.h"

namespace twinpath::soak {
namespace {

void RequireWholeBookings(const Save& before, const Save& after, Round& round) {
  using namespace GEnum;
  const auto change = [&](std::string_view key) {
    // Widened first, so that the difference of two ints cannot overflow.
    return int64_t{NumberIn(after, key)} - NumberIn(before, key);
  };
  const auto rose = [&](std::string_view key) { return change(key) > 0; };
  const auto fell = [&](std::string_view key) { return change(key) < 0; };
  const auto anyRose = [&](std::string_view prefix) {
    // The save is sorted by key, so all keys with the prefix stand together from lower_bound on.
    for (auto entry = after.lower_bound(prefix); entry != after.end() && entry->first.starts_with(prefix);
         ++entry) {
      if (rose(entry->first)) return true;
    }
    return false;
  };
  const auto book = [&round](const char* what, bool given, bool received) {
    // Checks one way only: when the wheel's spins fall from 3 to 2, some prop must rise, but a
    // prop may rise without any spin.
    if (!given) return;
    Require(received, "{} is half booked", what);
    round.Count("bookings", what);
  };

  const std::string gold = Backpack::Prop("Money");
  const bool goods = anyRose("Prop_");
  book("a sign-in reward", rose(User::SIRECEIVED), goods);
  book("a spin of the wheel", fell(User::TUNUM), goods);
  book("a star chest", fell(User::SCSTAR), goods);
  book("a task's reward", rose("tasks.detail.sumCompleteNum"), goods);
  book("a free-gold video", rose(Other::FGNUM), goods);
  book("the free-gold chest", rose(Other::FGCHEST), goods);
  book("the challenge's chest", rose(Challenge::CHEST), goods);
  book("the pig bank", fell(User::PigBankGold), rose(gold));
  book("a purchase with gold", fell(gold),
       goods || anyRose("Background_Owned_") || anyRose("Theme_Owned_") || anyRose("AmusementPark") ||
           rose("achievement_users.resurgenceNum") || rose("achievement_challenges.resurgenceNum"));
  // The star entry is looked up for the new highest level, and only has to exist.
  book("a won level", rose(User::MaxLevel),
       after.contains(StarMap::LevelStar(NumberIn(after, User::MaxLevel))));
  Require(!fell(User::MaxLevel) && !fell(User::NONCONSUMABLE), "progress was taken back");
}

}  // namespace

Auditor::Auditor(Driver& game, Round& round) : game_(game), round_(round), last_(CurrentSave()) {
  game.afterCommit = [this] { Audit(); };
}

void Auditor::Audit() {
  if (CurrentSave() == last_) return;
  // last_ moves on before the checks, so each change is judged once.
  const Save before = std::exchange(last_, CurrentSave());
  if (round_.verbose) {
    for (const auto& [key, value] : last_) {
      if (!before.contains(key) || before.at(key) != value)
        fmt::print(stderr, "   saved {} {:.60}\n", key, game_.Get(key).Dump());
    }
  }
  // Signing in or out replaces the progress, and the cloud keeps it meanwhile.
  hasSignedIn_ |= game_.GetHost().Service<Cloud>().Account().has_value();
  // Once an account has been seen, the checks stay off for the rest of this auditor's life.
  // onChange still hears each change.
  if (!hasSignedIn_) RequireWholeBookings(before, last_, round_);
  if (onChange) onChange(last_);
}

}  // namespace twinpath::soak
