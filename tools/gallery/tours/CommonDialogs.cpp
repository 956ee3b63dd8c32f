/*
 * Pictures the shared dialogs in one running game. A dialog is opened, pictured and closed before
 * the next, first over the main screen, then inside a level for the banner and the tooltip.
 */
#include "drive/Navigation.h"
#include "framework/dialogs/MsgBoxDialog.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "gallery/Tour.h"

namespace twinpath {

TOUR(CommonDialogs) {
  constexpr char kMessage[] = "Language68";
  // Options go in ahead of the first tour.Game() call, so the game is obtained with the setting
  // already in place.
  tour.options.host.settings.Set("bannerAds", true);
  Driver& game = tour.Game();
  StartAtMainScreen(game, 30);

  Opened(Global::CreateTipDialog(kMessage, true), "Prefab/TipDialog");
  tour.Picture("TipDialog-TwoButtons");
  game.Tap("No");

  auto& box = AddRequired<MsgBoxDialog>("Prefab/MsgBoxDialog");
  box.Show(LanguageExtend::Localise(kMessage));
  tour.Picture("MsgBoxDialog");
  box.ClickClose();

  SceneMgr::OpenWaiting(-1, 0);
  tour.Picture("WaitingDialog");
  SceneMgr::CloseWaiting();

  Global::ShowRewardedVideo({}, REWARD_PLACE::AdGiveCoin);
  tour.Picture("AdPlacard", 1.2f);
  game.Back();

  game.Tap("LvBtn");
  AwaitScreen(game, "GameScene");
  tour.Picture("AdBanner", 2);
  Opened(Global::CreateToolTipDialog(kMessage), "Prefab/TooltipDialog");
  tour.Picture("TooltipDialog");
}

}  // namespace twinpath
