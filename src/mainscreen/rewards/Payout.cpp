/*
 * Grants a prize to the backpack first and only then starts its show. The counts from before the
 * grant go along to the popup or the flight, so that the display can start from the old number.
 */
#include "mainscreen/rewards/Payout.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/rewards/CurrencyRewardDialog.h"

namespace twinpath::Payout {

void InPopup(const Rewards& rewards, REWARD_PLACE place, Callback<> onClose) {
  const std::vector<int> before = Global::pProp().Modifys(rewards, false, true);
  CurrencyRewardDialog* popup = SceneMgr::AddNode<CurrencyRewardDialog>(CurrencyRewardDialog::kLayout);
  // The rewards are the player's already; without the popup only its count-up is missed.
  if (!popup) return onClose();
  popup->closeCallback = std::move(onClose);
  popup->Show(before, rewards, place, false, false);
}

void ByFlight(Reward reward, const Node& source, Node& counter, Callback<> onLanded) {
  const int before = Global::pProp().Modify(reward.id, reward.count, false, false);
  Global::AniFlyer(counter.Child("Icon"), source.WorldPosition(), reward.id, before, reward.count,
                   std::move(onLanded));
}

Node& ShowGoldCounter(Node& dialog) {
  // A scene counts as a level when its name contains "Game"; the lookup then goes to GoldL instead
  // of Gold, so renaming a scene can switch counters.
  const bool inGame = SceneMgr::sCurSceneName().find("Game") != std::string::npos;
  Node& counter = dialog.Child(inGame ? "Node/GoldL" : "Node/Gold");
  counter.SetActive(true);
  return counter;
}

}  // namespace twinpath::Payout
