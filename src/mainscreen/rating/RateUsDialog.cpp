/*
 * Asks the player for a rating and sends high ones on to the store. `ShowRate` decides whether to
 * ask, `Show` opens the dialog, and a tapped star sets the rating. Both the rate and the close
 * button end in `_close`, which reports the rating and runs the caller's callback.
 */
#include "mainscreen/rating/RateUsDialog.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/net/Url.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"
#include "playerdata/GameSettings.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/settings/FeedbackMail.h"

namespace twinpath {
namespace {

constexpr int kFirstLevelIndex = 42;
constexpr int kFewestStarsForStore = 4;
constexpr int kEmptyLinesInMail = 5;

}  // namespace

void RateUsDialog::ShowRate(Callback<> onClose) {
  bool& hasAsked = DB::Other().D().RateUsOpen;
  if (hasAsked || Global::isChallengeLv() || Global::pLevel().nCurLv() < kFirstLevelIndex) return;
  // Recorded before the dialog is created, so the question counts as asked even if no dialog comes
  // up.
  hasAsked = true;
  DB::Other().Set_("RateUsOpen", true, GEnum::Other::RateUsOpen);
  if (RateUsDialog* dialog = SceneMgr::AddNode<RateUsDialog>("Prefab/RateUsDialog"))
    dialog->Show(std::move(onClose));
}

void RateUsDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("normalStar", normalStar);
  fields.Required("shineStar", shineStar);
  fields.Required("stars", stars);
  fields.Required("closeButton", closeButton);
  fields.Required("rateButton", rateButton);
}

void RateUsDialog::OnCreate() {
  DialogBase::OnCreate();
  emailPath = Settings().feedbackMail;
  for (Node& child : stars->Children()) {
    auto& star = child.Get<StarButton>();
    // The order of the children under `stars` sets the rating, from index 0 for one star.
    star.index = child.SiblingIndex();
    star.callback = {this, &RateUsDialog::ChooseStar};
    starButtons.emplace_back(star);
  }
  closeButton->onClick.Add(this, &RateUsDialog::OnCloseClick);
  rateButton->onClick.Add(this, &RateUsDialog::OnRateClick);
  // Until a star is tapped, the initial `starIndex` of 0 must not pass for a one-star rating.
  rateButton->SetInteractable(false);
}

void RateUsDialog::Show(Callback<> onClose) {
  closeCallBack = std::move(onClose);
  subject = FeedbackMail::Subject();
  Open();
}

void RateUsDialog::ChooseStar(int index) {
  rateButton->SetInteractable(true);
  rateButton->GetNode().SetActive(true);
  if (index < 0 || index >= std::ssize(starButtons)) return;
  starIndex = index;
  // Index 2 lights the stars 0, 1 and 2, a rating of three.
  for (const Ref<StarButton>& star : starButtons)
    star->ShowStar(star->index <= index ? shineStar : normalStar);
}

void RateUsDialog::OnRateClick() {
  const int rating = starIndex + 1;
  // The caller's callback runs before the store opens; a rating of 4, from index 3, is the lowest
  // that goes there.
  _close(rating);
  if (rating >= kFewestStarsForStore) GoStore();
}

void RateUsDialog::_close(int rating) {
  SDKAnalytics::I().Track("Rate_Us").Add("RateType", rating).Send();
  Close();
  closeCallBack();
}

void RateUsDialog::GoStore() {
  const std::string& host = Settings().storeHost;
  if (host.empty()) return;
  // A host that brings its own scheme keeps it; a bare one gets https.
  const std::string_view scheme = host.find("://") == std::string::npos ? "https://" : "";
  App().GetHost().OpenUrl(fmt::format("{}{}/store/apps/details?id={}", scheme, host,
                                      PercentEncode(App().GetHost().Info().packageId)));
}

void RateUsDialog::SendMail() const {
  if (emailPath.empty()) return;
  FeedbackMail::Compose(emailPath, subject, FeedbackMail::Form(kEmptyLinesInMail, "平台："));
}

}  // namespace twinpath
