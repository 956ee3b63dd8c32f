#include "desktop/StandInBilling.h"

#include "desktop/StandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace twinpath {

void StandInBilling::Purchase(const Offer& offer, Callback<Result> done) {
  if (!StandIn::IsOn("testPurchases") || confirmation_) return done(Result::Failed);

  Node& sheet = StandIn::Show("Desktop/PurchaseConfirmation");
  confirmation_ = sheet;
  sheet.Child("Panel/Offer").Get<Text>().SetText(offer.title);
  sheet.Child("Panel/Price").Get<Text>().SetText(offer.price);
  const auto answerWith = [&](std::string_view button, Result result) {
    sheet.Child(button).Get<Button>().onClick.Add(&sheet, [&sheet, done, result] {
      if (sheet.IsDoomed()) return;
      sheet.Destroy();
      done(result);
    });
  };
  answerWith("Panel/PurchaseConfirm", Result::Paid);
  answerWith("Panel/PurchaseCancel", Result::Cancelled);
}

}  // namespace twinpath
