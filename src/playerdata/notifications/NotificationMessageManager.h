#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace twinpath {

/// Schedules the reminders when the player leaves, and takes them back when the player returns.
class NotificationMessageManager : public Component {
 public:
  static constexpr char ChannelId[] = "GameChannel";

  /// "push" when the game was opened through one of its notifications, else "app".
  static const std::string& sEnterType();

  /// Does nothing while the last ones have not been cleaned.
  void SetAllNotificationMessage();
  void GetLastNotification();
  /// Cancels them all, in the next frame.
  void CleanNotification() { StartRoutine(WaitOneFrameClear()); }

 protected:
  void OnCreate() override;
  void OnStart() override { GetLastNotification(); }
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  Routine WaitOneFrameClear();

  bool isSetNotificaiton = false;
};

}  // namespace twinpath
