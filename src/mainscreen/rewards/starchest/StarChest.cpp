/*
 * Mirrors the star chest manager's state on the main screen. Init redraws everything at creation,
 * after each user data event and after a payout, so the widget keeps no star count of its own.
 */
#include "mainscreen/rewards/starchest/StarChest.h"

#include <fmt/core.h>

#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "mainscreen/rewards/Attention.h"
#include "mainscreen/rewards/starchest/StarChestMgr.h"

namespace twinpath {

void StarChest::Bind(Fields& fields) {
  fields.Required("receiveBtn", receiveBtn);
  fields.Required("valueTex", valueTex);
  fields.Required("bar", bar);
  fields.Required("anim", anim);
  fields.Required("tip", tip);
}

void StarChest::OnCreate() {
  receiveBtn->onClick.Add(this, &StarChest::ReceiveReward);
  DispatcherMgr::On(Events::kUpdateUserData, this, &StarChest::Init);
  Init();
}

void StarChest::Init() {
  StarChestMgr& chest = Global::pStarChest();
  cfg = chest.Get();
  valueTex->SetText(fmt::format("{}/{}", chest.Star(), cfg->cNum));
  // The cast keeps the fraction: 10 of 40 stars fill 0.25 of the bar.
  bar->SetFillAmount(static_cast<float>(chest.Star()) / cfg->cNum);

  const bool full = chest.IsCanReceive();
  receiveBtn->SetInteractable(full);
  tip->SetActive(full);
  CallForAttention(*anim, full);
}

void StarChest::ReceiveReward() {
  receiveBtn->SetInteractable(false);
  Global::pStarChest().OpenRewardDialog(cfg, {});
  // The payout has already cleared the stars and chosen the next chest, so this draws the new one
  // and sets the button to match.
  Init();
}

}  // namespace twinpath
