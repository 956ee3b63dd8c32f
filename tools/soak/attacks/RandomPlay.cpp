/*
 * Plays at random on a device drawn by the dice, with an Auditor set up beside the Monkey. The
 * device must be chosen before Launch, because it consists only of options for it.
 */
#include "soak/Attacks.h"
#include "soak/Auditor.h"
#include "soak/Monkey.h"

namespace twinpath::soak {
namespace {

constexpr int kInputsBetweenWaysHome = 500;

void ChooseDevice(Session& session, Dice& dice) {
  DriverOptions& options = session.options;
  options.now = options.now.AddDays(dice.Between(0, 365));
  if (dice.Percent(30)) options.host.windowSize = {540, 1200};
  for (const auto& [setting, percent] : {std::pair("rewardedAds", 90),
                                         {"interstitialAds", 50},
                                         {"bannerAds", 50},
                                         {"testPurchases", 90},
                                         {"needIdentityVerify", 10}}) {
    options.host.settings.Set(setting, dice.Percent(percent));
  }
  // A device that must verify identity stays online, as the form needs its service. About 9 in 100
  // devices are offline (0.9 × 0.1).
  if (options.host.settings["needIdentityVerify"] == false && dice.Percent(10))
    options.host.settings.Set("network", "offline");
  if (dice.Percent(50)) session.UsePhoneServices();
}

}  // namespace

void RandomPlay(Round& round) {
  Session session(round);
  ChooseDevice(session, round.dice);
  Driver& game = session.Launch(SaveAtAnyStage(round.dice));
  Auditor auditor(game, round);
  Monkey monkey(game, round);
  // A size of 1200 gives stretches of 500, 500 and 200 inputs.
  for (int left = round.size; left > 0; left -= kInputsBetweenWaysHome) {
    monkey.Play(std::min(left, kInputsBetweenWaysHome));
    monkey.GoHome();
  }
}

}  // namespace twinpath::soak
