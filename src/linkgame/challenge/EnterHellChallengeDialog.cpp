/*
 * Offers hell mode and carries out the choice. Declining, by button or back key, answers false and
 * closes; the video offer and the buy button lead to `jump`, which answers, switches the challenge
 * and loads the hell map. The caller sets `cback` before Show, since both ways out call it.
 */
#include "linkgame/challenge/EnterHellChallengeDialog.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/props/PropMng.h"

namespace twinpath::Challenge {

void EnterHellChallengeDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("buyBtn", buyBtn);
  fields.Required("adBtn", adBtn);
  fields.Required("closeBtn", closeBtn);
}

void EnterHellChallengeDialog::OnCreate() {
  DialogBase::OnCreate();
  buyBtn->onClick.Add(this, &EnterHellChallengeDialog::buy);
  adBtn->onClick.Add(this, &EnterHellChallengeDialog::ad);
  closeBtn->onClick.Add(this, &EnterHellChallengeDialog::Decline);
}

void EnterHellChallengeDialog::OnUpdate(float) {
  // `close` disables this button, so a back press during closing does not decline again.
  if (BackPressed() && closeBtn->Interactable()) Decline();
}

void EnterHellChallengeDialog::Show() {
  buyBtn->GetNode().SetActive(false);
  adBtn->GetNode().SetActive(true);
  Open();
}

void EnterHellChallengeDialog::Decline() {
  cback(false);
  close(*closeBtn);
}

void EnterHellChallengeDialog::close(MButton& button) {
  button.SetInteractable(false);
  Close();
}

void EnterHellChallengeDialog::buy(MButton& button) {
  constexpr int kPrice = 0;
  button.SetInteractable(false);
  Global::pProp().Modify(PropID::Money, -kPrice, true, false);
  jump();
}

void EnterHellChallengeDialog::ad() {
  OfferVideo(REWARD_PLACE::AdUnlockHellMode, {adBtn, closeBtn}, {this, &EnterHellChallengeDialog::jump});
}

void EnterHellChallengeDialog::jump() {
  // Without the hard map the challenge stays as it was, on this map, which takes taps again.
  const bool opens = SceneMgr::HasScreen(ChallengeMgr::kHellMapScreen);
  cback(opens);
  if (opens) {
    // The mode changes before the load, because the map reads the mode, the challenge and the
    // chest when it starts.
    Global::pChallenge().BecomeHellMode();
    SceneMgr::LoadScene(ChallengeMgr::kHellMapScreen);
  }
  close(*closeBtn);
}

}  // namespace twinpath::Challenge
