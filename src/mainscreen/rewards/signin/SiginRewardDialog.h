#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "framework/dialogs/DialogBase.h"
#include "mainscreen/rewards/RewardItem.h"
#include "playerdata/records/Reward.h"

namespace twinpath {

/// Shows the sign-in gift, which is in the backpack already, and offers to double it for a video.
class SiginRewardDialog : public DialogBase {
 public:
  /// `countsBefore` has one entry for each reward.
  void Show(std::vector<int> countsBefore, Rewards rewards, Callback<> onClosed);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Take();
  void AskForVideo();
  /// Replaces the video button by a short countdown.
  void RestVideoButton();

  Ref<MButton> receiveBtn, adBtn;
  std::vector<Ref<RewardItem>> items;
  Ref<Node> adCountdownObj;
  Ref<Text> adCountdownTex;
  Rewards rews;
  std::vector<int> iNums;
  Callback<> cback;
};

}  // namespace twinpath
