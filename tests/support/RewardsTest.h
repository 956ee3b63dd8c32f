#pragma once

#include <map>

#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "support/GameTest.h"
#include "support/ScriptedAds.h"

namespace twinpath {

/// The whole game, with videos that answer at once and an eye on the backpack.
class RewardsTest : public GameTest {
 protected:
  /// Props by kind, without the kinds of which there are none.
  using Props = std::map<PropID, int>;

  /// What a table's reward text is worth, taken that many times.
  static Props Worth(std::string_view rewards, int times = 1) {
    Props props;
    for (const Reward& reward : ParseRewards(rewards)) props[reward.id] += reward.count * times;
    return props;
  }

  /// What has come into the backpack since the last call.
  Props Gained() {
    Props gained;
    for (PropID id : MembersOf<PropID>()) {
      const int count = Global::pProp().GetProp(id);
      if (const int before = std::exchange(seen_[id], count); before != count) gained[id] = count - before;
    }
    return gained;
  }

  void Start(int levelsPassed) {
    StartAtMainScreen(game(), levelsPassed);
    Gained();
  }

  void Relaunch(DateTime when = DateTime::Now()) {
    game().SetClock(when);
    game().Restart();
    EnterMainScreen(game());
  }

  void Open(std::string_view button, std::string_view dialog) {
    game().Tap(button);
    AwaitDialog(game(), dialog);
  }

  void DoubleTap(std::string_view button) {
    ASSERT_TRUE(game().WaitUntil([&] { return game().FindControl(button).has_value(); })) << button;
    const Vec2 point = *game().FindControl(button);
    game().Tap(point);
    game().Tap(point);
  }

  void TakeFromPopup() {
    AwaitDialog(game(), "CurrencyRewardDialog");
    game().Tap(game().FindNode("SmallReceiveBtn") ? "SmallReceiveBtn" : "ReceiveBtn");
    AwaitClosed(game(), "CurrencyRewardDialog");
  }

  /// Taps a video button twice: once with a video that is abandoned, and once with none to show.
  void TryVideosThatPayNothing(std::string_view button) {
    ads.result = "close";
    game().Tap(button);
    game().Wait(0.2f);
    EXPECT_FALSE(IsOpen("TipDialog"));

    ads.result = "succ";
    ads.rewardReady = false;
    Open(button, "TipDialog");
    game().Tap("Yes");
    AwaitClosed(game(), "TipDialog");
    ads.rewardReady = true;
    EXPECT_EQ(Gained(), Props());
  }

  ScriptedAds& ads = ScriptedAds::Install(options);

 private:
  Props seen_;
};

}  // namespace twinpath
