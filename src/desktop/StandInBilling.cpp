/*
 * Shows a confirmation sheet with the offer's title and price, and passes the player's answer to
 * `done`. The cancel button and the back key both cancel. A purchase asked for while a sheet is
 * still open fails at once.
 */
#include "desktop/StandInBilling.h"

#include "desktop/StandIn.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace twinpath {

void StandInBilling::Purchase(const Offer& offer, Callback<Result> done) {
  if (!StandIn::IsOn("testPurchases") || confirmation_) return done(Result::Failed);

  Node& sheet = StandIn::Show("Desktop/PurchaseConfirmation");
  confirmation_ = sheet;
  sheet.Child("Panel/Offer").Get<Text>().SetText(offer.title);
  sheet.Child("Panel/Price").Get<Text>().SetText(offer.price);
  const auto answer = [&](Result result) {
    return Callback<>(&sheet, [&sheet, done, result] {
      // The first answer dooms the sheet, so a second one, from the other button or the back key,
      // cannot call `done` again.
      if (sheet.IsDoomed()) return;
      sheet.Destroy();
      done(result);
    });
  };
  sheet.Child("Panel/PurchaseConfirm").Get<Button>().onClick.Add(answer(Result::Paid));
  sheet.Child("Panel/PurchaseCancel").Get<Button>().onClick.Add(answer(Result::Cancelled));
  App().GetInput().CaptureBack(answer(Result::Cancelled));
}

}  // namespace twinpath
