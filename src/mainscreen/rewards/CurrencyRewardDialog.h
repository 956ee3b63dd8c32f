#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "framework/dialogs/DialogBase.h"
#include "mainscreen/rewards/RewardItem.h"
#include "playerdata/ads/AdPlaces.h"
#include "playerdata/records/Reward.h"

namespace twinpath {

/// Presents rewards that the player has just been given: a bag or a box opens and they jump out.
///
/// The caller grants them first, without telling the counters, so that nothing is lost if the game ends here.
class CurrencyRewardDialog : public DialogBase {
 public:
  static constexpr std::string_view kLayout = "Prefab/CurrencyRewardDialog";

  /// Runs after the popup has closed.
  Callback<> closeCallback;

  /// `countsBefore` has an entry for each reward. With a `videoPlace` other than `None`, a video pays the
  /// rewards once more. `isExeAd` has the ads-removed badge jump out in place of the cells.
  void Show(std::vector<int> countsBefore, Rewards rewards, REWARD_PLACE videoPlace, bool isExeAd,
            bool isChallenge);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  /// What the rewards come out of, and the names of its clips.
  struct Chest {
    Ref<Animation> animation;
    std::string_view closed, opening, open;
    /// From the start of the opening until the rewards jump.
    float seconds = 0;
  };

  void FillCells();
  Chest ChooseChest(bool isChallenge) const;
  void OpenChest(const Chest& chest, bool isExeAd, bool withBadge);
  void SpreadCells(float progress);

  void _receive();
  void _ad();
  void GrantAgain();
  void _close();

  Ref<MButton> adBtn, receiveBtn, smallReceiveBtn;
  Ref<Node> objLight, itemsTar;
  Ref<GridLayout> itemsGL;
  Ref<HorizontalLayout> item1HL, item2HL;
  std::vector<Ref<RewardItem>> items;
  /// The ads-removed badge.
  Ref<Node> ads;
  Ref<Animation> ordinaryAnim, challengeAnim, hellChallengeAnim;

  Rewards rews;
  std::vector<int> iNums;
  REWARD_PLACE place = REWARD_PLACE::None;
};

}  // namespace twinpath
