/*
 * Draws one day's cell from its table row and state. It keeps the row and the parsed rewards in
 * public fields, from which the dialog grants and tracks the gift, so Init has to run before those
 * are read.
 */
#include "mainscreen/rewards/signin/SignInItem.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "framework/localisation/LanguageExtend.h"
#include "mainscreen/rewards/RewardItem.h"

namespace twinpath {

void SignInItem::Item::Bind(Fields& fields) {
  fields.Required("node", node);
  fields.Required("icon", icon);
  fields.Required("valueTex", valueTex);
}

void SignInItem::Bind(Fields& fields) {
  fields.Required("nameTex", nameTex);
  fields.Required("unlockObj", unlockObj);
  fields.Required("lockedObj", lockedObj);
  fields.Required("selectedObj", selectedObj);
  fields.Required("receivedObj", receivedObj);
  fields.Required("items", items);
}

void SignInItem::Init(Row<cfbt_SignIn> row, State state) {
  cfg = std::move(row);
  lockedObj->SetActive(state == State::Locked);
  // Today and Taken share the unlocked look, and each adds its own mark below.
  unlockObj->SetActive(state != State::Locked);
  selectedObj->SetActive(state == State::Today);
  receivedObj->SetActive(state == State::Taken);
  LanguageExtend::SetLBy(*nameTex, cfg->id);

  rews = ParseRewards(cfg->rew);
  for (size_t i = 0; i < items.size(); ++i) {
    // With three places and two rewards, the third place is hidden and skipped, as rews has no
    // entry for it. Rewards beyond the last place are not drawn but stay in rews.
    items[i].node->SetActive(i < rews.size());
    if (i >= rews.size()) continue;
    ShowPropIcon(*items[i].icon, rews[i].id);
    items[i].valueTex->SetText(fmt::format("X{}", rews[i].count));
  }
}

}  // namespace twinpath
