/*
 * Draws the challenge chest and hands out its rewards. Init takes the state from the map and, for
 * a Ready chest, starts a timer that calls `receive`; a tap may get there first. `receive` records
 * the chest as opened, gives the rewards and shows the popup, whose closing runs the map's
 * callback and changes the chest to its open look.
 */
#include "linkgame/challenge/ChestItem.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/rewards/CurrencyRewardDialog.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/analytics/SDKAnalytics.h"

namespace twinpath::Challenge {
namespace {

constexpr float kSecondsBeforeOpening = 0.5f;

}  // namespace

void ChestItem::Bind(Fields& fields) {
  fields.Required("anim", anim);
  BindClick(fields, "Click", this, &ChestItem::Click);
}

void ChestItem::Init(std::shared_ptr<const cfbt_ChallengeChest> row, State newState, Vec2 position,
                     Callback<> afterReward) {
  cfg = std::move(row);
  state = newState;
  unLockOperation = std::move(afterReward);
  GetNode().SetLocalPosition(position);
  play();
  if (state == State::Ready)
    opening_ = TweenMgr::DelayCall(kSecondsBeforeOpening, {this, &ChestItem::receive});
}

void ChestItem::play() {
  // Ready looks like Locked: the open animation is for Received alone.
  const bool isOpen = state == State::Received;
  if (Global::pChallenge().IsHellMode()) {
    anim->Play(isOpen ? "boxidle2" : "boxidle");
  } else {
    anim->Play(isOpen ? "bag4idle2" : "bag4idle");
  }
}

void ChestItem::Click() {
  // The state only changes when the popup has closed, which is too late to stop a second tap.
  if (state == State::Ready && !Global::pChallenge().IsReceived()) receive();
}

void ChestItem::receive() {
  // A tap within the first half second comes before the timer, which would otherwise give the
  // rewards a second time.
  opening_.Kill();
  // Set before the popup appears, as Click relies on it while `state` is still Ready.
  Global::pChallenge().SetIsReceived(true);
  const Rewards rewards = ParseRewards(cfg->rews);
  const std::vector<int> countsBefore = Global::pProp().Modifys(rewards, false, true);
  SDKAnalytics::I().Track("").Add("ChallengeSuc", 1).UserAdd();

  CurrencyRewardDialog* popup = SceneMgr::AddNode<CurrencyRewardDialog>(CurrencyRewardDialog::kLayout);
  // Without the popup the chest is opened at once.
  if (!popup) return OnRewardClosed();
  popup->closeCallback = {this, &ChestItem::OnRewardClosed};
  popup->Show(countsBefore, rewards, REWARD_PLACE::None, /*isExeAd=*/false, /*isChallenge=*/true);
}

void ChestItem::OnRewardClosed() {
  unLockOperation();
  state = State::Received;
  play();
}

}  // namespace twinpath::Challenge
