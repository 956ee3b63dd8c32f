#pragma once

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/MButton.h"

namespace twinpath {
struct cfbt_ChallengeChest;
}  // namespace twinpath

namespace twinpath::Challenge {

/// The chest at the end of the challenge map. Once it is earned it opens by itself.
class ChestItem : public Component {
 public:
  enum class State { Locked, Ready, Received };

  /// `afterReward` runs when the player has closed the reward popup.
  void Init(std::shared_ptr<const cfbt_ChallengeChest> row, State newState, Vec2 position,
            Callback<> afterReward);

  void Bind(Fields& fields) override;

 private:
  void play();
  void Click();
  void receive();
  void OnRewardClosed();

  Ref<Animation> anim;
  Callback<> unLockOperation;
  State state = State::Locked;
  std::shared_ptr<const cfbt_ChallengeChest> cfg;
  Tween opening_;
};

}  // namespace twinpath::Challenge
