#include "desktop/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace twinpath {
namespace {

/// A computer that wakes from a long sleep is spared the reminders that it slept through.
constexpr double kMostSecondsLate = 60 * 60;

/// Desktops read a notification's body as markup.
std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    switch (letter) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += letter;
    }
  }
  return escaped;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string appName, std::string iconFile, std::string program)
    : appName_(std::move(appName)), iconFile_(std::move(iconFile)), program_(std::move(program)) {}

void DesktopNotifications::DeliverDue(DateTime now) {
  std::erase_if(running_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  for (Notification& notification : std::exchange(pending_, {})) {
    DateTime& time = notification.deliveryTime;
    if (time <= now) {
      if (notification.repeatsDaily) time = time.AddDays(now.DaysSince(time));  // its latest turn
      const bool shown = now.SecondsSince(time) <= kMostSecondsLate && Show(notification);
      (shown ? onDelivered : onExpired)(notification);
      if (!notification.repeatsDaily) continue;
      time = time.AddDays(1);
    }
    pending_.push_back(std::move(notification));
  }
}

bool DesktopNotifications::Show(const Notification& notification) {
  // No shell is involved, and after "--" no text can be taken for an option.
  std::string words[] = {program_, "--app-name=" + appName_, "--icon=" + iconFile_,
                         "--",     notification.title,       EscapeMarkup(notification.body)};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, program_.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  running_.push_back(child);
  return true;
}

}  // namespace twinpath
