#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

namespace twinpath {

/// How one kind of notification announces itself, on platforms that let the game say.
struct NotificationChannel {
  enum class Style { Quiet, Popup };
  enum class Privacy { Private, Public };

  std::string id, name, description;
  bool showsBadge = false;
  bool lights = false;
  bool vibrates = false;
  bool highPriority = false;
  Style style = Style::Quiet;
  Privacy privacy = Privacy::Private;
  /// Milliseconds; empty for the platform's own.
  std::vector<int> vibrationPattern;
};

struct Notification {
  int id = 0;
  std::string title, body;
  /// The channel's id.
  std::string group;
  /// A picture's address, or "_no".
  std::string largeIcon;
  int badgeNumber = 0;
  bool cancelsWhenTapped = false;
  DateTime deliveryTime;
  bool repeatsDaily = false;
  /// The service is to schedule it anew if the platform drops it, as at a reboot.
  bool reschedule = false;
};

/// Shows messages at set times, while the game is in the background.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  Signal<const Notification&> onDelivered;
  /// Its time passed without it being shown.
  Signal<const Notification&> onExpired;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// A blank one to fill in; nothing where notifications cannot be shown.
  virtual std::optional<Notification> Create() = 0;
  virtual void Schedule(Notification notification) = 0;
  virtual void CancelAll() = 0;
  /// The id of the notification through which the player last opened the game, if they did.
  virtual std::optional<int> LastAnswered() const = 0;
};

}  // namespace twinpath
