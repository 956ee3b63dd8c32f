/*
 * Shows rewards that were granted beforehand and brings the counters up to date only when the
 * player takes them. Both buttons end in Take; the video's path first grants the rewards a second
 * time. When no video is available, the video button gives way to a countdown and then returns.
 */
#include "mainscreen/rewards/signin/SiginRewardDialog.h"

#include <fmt/core.h>

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/props/PropMng.h"

namespace twinpath {
namespace {

constexpr int kRetrySeconds = 3;

}  // namespace

void SiginRewardDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("receiveBtn", receiveBtn);
  fields.Required("adBtn", adBtn);
  fields.Required("items", items);
  fields.Required("adCountdownObj", adCountdownObj);
  fields.Required("adCountdownTex", adCountdownTex);
}

void SiginRewardDialog::OnCreate() {
  DialogBase::OnCreate();
  adCountdownObj->SetActive(false);
  receiveBtn->onClick.Add(this, &SiginRewardDialog::Take);
  adBtn->onClick.Add(this, &SiginRewardDialog::AskForVideo);
}

void SiginRewardDialog::Show(std::vector<int> countsBefore, Rewards rewards, Callback<> onClosed) {
  AudioMgr::I().PlaySound("clickRew");
  iNums = std::move(countsBefore);
  rews = std::move(rewards);
  cback = std::move(onClosed);
  // The layout fixes the number of cells, and spare ones are hidden. A reward beyond the last cell
  // is not drawn, but Take still counts it.
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->GetNode().SetActive(i < rews.size());
    if (i < rews.size()) items[i]->Init(rews[i].id, rews[i].count);
  }
  Open();
}

void SiginRewardDialog::Take() {
  AudioMgr::I().PlaySound("getRew");
  receiveBtn->SetInteractable(false);
  adBtn->SetInteractable(false);
  // The backpack already holds the rewards, so this passes on only the old count and the amount.
  // iNums needs an entry for each reward, or at() throws.
  for (size_t i = 0; i < rews.size(); ++i) Global::pProp().ModifyShow(rews[i].id, iNums.at(i), rews[i].count);
  // Hidden cells are asked too; one that Init never reached keeps isGold_ false and sends no
  // coins.
  for (const Ref<RewardItem>& item : items) item->FlyCoins();
  Close(cback);
}

void SiginRewardDialog::AskForVideo() {
  const auto takeDouble = [this] {
    // The first gift is in the backpack by now, so the old counts are replaced. With 100 coins and
    // a gift of 50, the second grant starts from 150, and Take then passes on 150 and 50.
    iNums = Global::pProp().Modifys(rews, false, true);
    Take();
  };
  OfferVideo(REWARD_PLACE::AdDailyDouble, {receiveBtn, adBtn}, {this, takeDouble},
             {.onUnavailable = {this, &SiginRewardDialog::RestVideoButton}});
}

void SiginRewardDialog::RestVideoButton() {
  const auto setResting = [this](bool resting) {
    adBtn->GetNode().SetActive(!resting);
    adCountdownObj->SetActive(resting);
  };
  const auto showSeconds = [this](int seconds) { adCountdownTex->SetText(fmt::format("{}s", seconds)); };
  setResting(true);
  showSeconds(kRetrySeconds);
  // The number runs from 3 to 0 in 3 seconds, and linear easing makes each unit last one second.
  TweenMgr::NumberTo(kRetrySeconds, kRetrySeconds, 0, {this, showSeconds})
      .SetEase(Ease::Linear)
      .OnComplete(this, [setResting] { setResting(false); });
}

}  // namespace twinpath
