/*
 * Pictures the identity check and the update screens. The first tour fills in the form and then
 * moves the clock to bring up a further dialog; the second creates its screens directly and feeds
 * the progress bar itself.
 */
#include "drive/Navigation.h"
#include "gallery/Tour.h"
#include "playerdata/update/UpdateDialog.h"
#include "playerdata/update/UpdateScene.h"

namespace twinpath {

TOUR(Identity) {
  tour.options.host.settings.Set("needIdentityVerify", true);
  Driver& game = tour.Game();
  tour.Picture("IdentityVerifyHintDialog");
  game.Tap("Continue");
  AwaitDialog(game, "IdentityVerifyDialog");
  game.Tap("Name/Input");
  game.Type("林小满");
  tour.Picture("IdentityVerifyDialog");
  game.Tap("Number/Input");
  game.Type("910000201409020011");
  game.Tap("Verify");
  game.Wait(2);
  // The clock moves to 22:30 only after the check has had time to finish. The late hour, not a
  // tap, is what leads to the dialog awaited next.
  game.SetClock(DateTime(2026, 3, 4, 22, 30));
  AwaitDialog(game, "IdentityPopDialog");
  tour.Picture("IdentityPopDialog");
}

// There is no version server here, so these are opened by hand.
TOUR(Update) {
  tour.Game().Wait(0.5f);
  UpdateScene& screen = Opened(UpdateScene::CreateUpdateScene(), "Update/UpdateScene");
  screen.AddProgressCur(0.62f);
  tour.Picture("UpdateScene");
  screen.AddProgressCur(1);
  tour.Picture("UpdateScene-Done");
  tour.Game().Tap("KeepPlaying");
  Opened(UpdateDialog::CreateUpdateDialog("Language163", true, {}), "Update/UpdateDialog");
  tour.Picture("UpdateDialog");
}

}  // namespace twinpath
