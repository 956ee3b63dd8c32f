#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/host/Notifications.h"

namespace twinpath {

/// Shows notifications through the desktop's `notify-send`, or not at all where that is missing. They wait in
/// this process, so they end with the game.
class DesktopNotifications final : public NotificationService {
 public:
  DesktopNotifications(std::string appName, std::string iconFile, std::string program = "notify-send");

  /// The host calls this now and then while the game is minimised.
  void DeliverDue(DateTime now);
  const std::vector<Notification>& Pending() const { return pending_; }

  /// How notifications look and sound is the desktop's own setting.
  void RegisterChannel(const NotificationChannel&) override {}
  std::optional<Notification> Create() override { return Notification{}; }
  void Schedule(Notification notification) override { pending_.push_back(std::move(notification)); }
  void CancelAll() override { pending_.clear(); }
  /// The desktop does not say what brought the window back.
  std::optional<int> LastAnswered() const override { return std::nullopt; }

 private:
  /// False when the program cannot be started.
  bool Show(const Notification& notification);

  std::string appName_, iconFile_, program_;
  std::vector<Notification> pending_;
  /// The programs that were started and have not been seen to end.
  std::vector<pid_t> running_;
};

}  // namespace twinpath
