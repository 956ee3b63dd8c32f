/*
 * Pictures the store, its purchases and the reward and rating popups. The first tour buys a bundle
 * through the store itself, then shows the store as the purchase leaves it. The second adds the
 * popups directly over the main screen, with made-up rewards.
 */
#include "drive/Navigation.h"
#include "framework/dialogs/SceneMgr.h"
#include "gallery/Tour.h"
#include "mainscreen/rating/RateUsDialog.h"
#include "mainscreen/rewards/CurrencyRewardDialog.h"
#include "mainscreen/store/PigBankEndDialog.h"
#include "playerdata/records/DB.h"

namespace twinpath {

TOUR(Store) {
  Driver& game = tour.Game();
  game.Set("Prop_Money", 1250);
  // The savings are written before the start, so that the main screen already shows the pig bank
  // with them.
  game.Set("PigBankGold", 2110);
  StartAtMainScreen(game, 26);
  tour.Picture("MainScene-PigBank");
  game.Tap("PigBtn");
  tour.Picture("PigBankDialog");
  game.Tap("Close");
  game.Tap("ExeAdBtn");
  tour.Picture("RemoveAdvDialog");
  game.Tap("Close");

  game.Tap("StoreBtn");
  tour.Picture("StoreDialog");
  game.Tap("PropsTab");
  game.Tap("Hint/Buy");
  tour.Picture("StoreDialog-Props", 0.3f);
  game.Tap("OffersTab");
  game.Tap("Master/Buy");
  tour.Picture("PurchaseConfirmation");
  game.Tap("PurchaseConfirm");
  tour.Picture("CurrencyRewardDialog-Bundle", 2);
  game.Tap("ReceiveBtn");
  tour.Picture("StoreDialog-NoAds", 1.5f);
}

TOUR(RewardPopups) {
  Driver& game = tour.Game();
  StartAtMainScreen(game, 26);
  // Shows one reward popup, pictures it and closes it, with a pause so that the next one does not
  // overlap it. The list holds entries of a prop's id and its amount, divided by commas.
  const auto present = [&](const std::string& name, std::string_view list, REWARD_PLACE place,
                           bool isChallenge) {
    const Rewards rewards = ParseRewards(list);
    auto& popup = AddRequired<CurrencyRewardDialog>(CurrencyRewardDialog::kLayout);
    // The first argument gets one zero per reward, so "0|150,2|2" gives two. The first reward
    // alone decides whether the popup is about removing ads, so the list must not be empty.
    popup.Show(std::vector<int>(rewards.size()), rewards, place, rewards[0].id == PropID::ExeAd, isChallenge);
    tour.Picture(name, 2);
    popup.Close();
    game.Wait(1);
  };
  present("CurrencyRewardDialog", "0|150,2|2", REWARD_PLACE::AdBoxDouble, false);
  present("CurrencyRewardDialog-NoAds", "4|1", REWARD_PLACE::None, false);
  present("CurrencyRewardDialog-Challenge", "0|300,1|2,2|2", REWARD_PLACE::None, true);
  // Switches the loaded record to hell mode just before the popup that needs it; it stays on for
  // the rest of the tour.
  DB::Challenge().D().bHellMode = true;
  present("CurrencyRewardDialog-Hell", "0|600,1|3,2|3,3|2,6|1", REWARD_PLACE::None, true);

  AddRequired<PigBankEndDialog>("Prefab/PigBankEndDialog").Show({});
  tour.Picture("PigBankEndDialog", 0.85f);
  // No tap closes this dialog: it goes away by itself, and the rating dialog waits for that.
  AwaitClosed(game, "PigBankEndDialog");
  AddRequired<RateUsDialog>("Prefab/RateUsDialog").Show({});
  game.Tap("Star4");
  tour.Picture("RateUsDialog");
}

}  // namespace twinpath
