/*
 * Pictures the daily rewards: sign-in, wheel, free gold and tasks. Saved values and options are
 * set before the main screen opens, and taps then lead to the dialogs.
 */
#include "drive/Navigation.h"
#include "gallery/Tour.h"

namespace twinpath {

TOUR(SignIn) {
  tour.options.host.settings.Set("rewardedAds", false);
  Driver& game = tour.Game();
  game.Set("MaxLevel", 7);
  game.Set("SignIn_Day", 3);
  // Yesterday's date makes a new sign-in due, so the dialog comes up without a tap.
  game.Set("SignIn_Time", DateTime::Today().AddDays(-1).ToString());
  EnterMainScreen(game);
  tour.Picture("SignInDialog");
  game.Tap("Claim");
  tour.Picture("SiginRewardDialog", 1);
  game.Tap("Double");
  game.Tap("Yes");
  tour.Picture("SiginRewardDialog-NoVideo");
}

TOUR(Wheel) {
  Driver& game = tour.Game();
  StartAtMainScreen(game, 12);
  game.Tap("LuckBtn");
  tour.Picture("TurntableDialog");
  game.Tap("FreeSpin");
  // The saved count drops to 1 after the free spin and to 0 after the video spin, so both pictures
  // follow the spin itself.
  game.WaitUntil([&] { return game.Get("Turntable_Num") == 1; });
  tour.Picture("TurntableDialog-Prize", 0.5f);
  game.Wait(2);
  game.Tap("VideoSpin");
  game.WaitUntil([&] { return game.Get("Turntable_Num") == 0; });
  tour.Picture("TurntableDialog-Spent", 2.5f);
}

TOUR(FreeGold) {
  Driver& game = tour.Game();
  // Dated today, so that the two watched videos belong to the current day.
  game.Set("FreeGold_Refresh_Time", DateTime::Today().ToString());
  game.Set("FreeGold_Watched_Num", 2);
  StartAtMainScreen(game, 18);
  game.Tap("FreeGoldBtn");
  tour.Picture("FreeGoldDialog");
}

TOUR(Tasks) {
  Driver& game = tour.Game();
  game.Set("NewTask_Block", 96);
  game.Set("NewTask_Lv", 3);
  StartAtMainScreen(game, 8);
  game.Tap("TaskBtn");
  tour.Picture("TaskDialog");
}

}  // namespace twinpath
