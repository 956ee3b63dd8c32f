#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace twinpath {

class IdentityPopDialog;

/// Whether a minor's play time is being counted.
enum class IdentityState { Time, Lock };

/// Asks for the player's identity at the start, and ends a minor's play at night and when the day's time is
/// used up.
class IdentityManager : public Component {
 public:
  static constexpr std::string_view kWeekdayLimitMessage =
      "根据《关于防止未成年沉迷网络游戏的通知》规定，"
      "您每日体验游戏的时间已达到上限1.5小时，请放松休息，次日再来。";

  static IdentityManager& ins();

  void StartCheck();
  void changeState(IdentityState next) { state = next; }
  /// Ends the play when a limit for minors has been reached.
  void checkTime();
  /// Covers the game with a message, and quits when that is closed; once, however often it is asked.
  void showGameEndPop(std::string_view msg);
  /// Says why the identity is needed, and then asks for it.
  void showVerifyHintDialog();
  void showVerifyDialog();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnAppQuit() override;

 private:
  void ReportLogin();
  Routine StartCheckLater();

  /// Seconds of play that are not in the record yet.
  float playTimer = 0;
  IdentityState state = IdentityState::Lock;
  /// The message that ends the play, while it is up.
  Ref<IdentityPopDialog> pop_;
};

}  // namespace twinpath
