/*
 * Books local reminders when the app is paused and cancels them when it resumes, and records
 * whether the player came in through one of them. `isSetNotificaiton` ties this together: it is
 * set when booking starts and cleared with the cancelling, a frame after the return. Pausing and
 * quitting also bring the total play time up to date and flush the records.
 */
#include "playerdata/notifications/NotificationMessageManager.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/host/Notifications.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/notifications/NotificationCfg.h"
#include "playerdata/records/DB.h"

namespace twinpath {
namespace {

struct State {
  std::string sEnterType = "app";
};

NotificationService& Service() { return App().GetHost().Service<NotificationService>(); }

/// The version makes the platform fetch the picture anew, at most once a minute.
std::string LargeIcon(const std::string& address, DateTime now) {
  if (address.empty()) return "_no";
  // Leaving on 5 March 2024 at 14:07 gives "?version=2403051407"; a second pause within that
  // minute gives the same address.
  return fmt::format("{}?version={:02}{:02}{:02}{:02}{:02}", address, now.Year() % 100, now.Month(),
                     now.Day(), now.Hour(), now.Minute());
}

void LogOutcome(std::string_view outcome, const Notification& notification) {
  MDebug::Log(fmt::format("Notification {} {}, due {}: {}", notification.id, outcome,
                          notification.deliveryTime.ToString(), notification.body));
}

void BookPlayTime() {
  // The records are left alone until the database has finished its start.
  if (!DBMgr::I().bInitEnd) return;
  // The total is updated before the flush so that the flush can include it.
  DB::User().D().UpdateGameTotalTime();
  // No frame may follow in which a batch could go out.
  for (IDBAssembleBase* assembly : DB::All()) assembly->Flush();
}

}  // namespace

const std::string& NotificationMessageManager::sEnterType() { return RunScoped<State>().sEnterType; }

void NotificationMessageManager::OnCreate() {
  Service().RegisterChannel({.id = ChannelId,
                             .name = "Notifications",
                             .description = "Generic notifications",
                             .showsBadge = true,
                             .lights = false,
                             .vibrates = true,
                             .highPriority = false,
                             .style = NotificationChannel::Style::Popup,
                             .privacy = NotificationChannel::Privacy::Public,
                             .vibrationPattern = {}});
  Service().onDelivered.Add(this, [](const Notification& shown) { LogOutcome("delivered", shown); });
  Service().onExpired.Add(this, [](const Notification& missed) { LogOutcome("expired", missed); });
  // Reminders booked in an earlier run are cancelled too, since the flag starts as false and says
  // nothing about them.
  CleanNotification();
}

void NotificationMessageManager::OnAppPause(bool paused) {
  if (paused) {
    MDebug::Log("NotificationMessageManager paused");
    SetAllNotificationMessage();
    BookPlayTime();
  } else {
    // Only a return that follows a booking is reported; `OnStart` covers the launch itself.
    if (isSetNotificaiton) GetLastNotification();
    CleanNotification();
  }
}

void NotificationMessageManager::OnAppQuit() { BookPlayTime(); }

void NotificationMessageManager::SetAllNotificationMessage() {
  // The flag is tested and set in one step, so a repeated call before the cleaning cannot book the
  // reminders twice.
  if (std::exchange(isSetNotificaiton, true)) return;
  const DateTime now = DateTime::Now();
  for (NotificationCfg& row : Global::ltNotifications()) {
    // The draw writes into the shared table row, so each booking can bring a new wording.
    if (!row.GetMessageLang()) continue;
    std::optional<Notification> notification = Service().Create();
    // Without a notification object the whole booking ends, whereas a row without a message or a
    // due time skips only itself.
    if (!notification) return;
    const auto delivery = row.DeliveryAfter(now);
    if (!delivery) continue;

    notification->id = row.id;
    notification->title = row.title();
    notification->body = row.message();
    notification->group = ChannelId;
    notification->largeIcon = LargeIcon(row.bg, now);
    notification->badgeNumber = 1;
    notification->cancelsWhenTapped = true;
    notification->deliveryTime = delivery->time;
    notification->repeatsDaily = delivery->daily;
    notification->reschedule = true;
    Service().Schedule(std::move(*notification));
    MDebug::Log(fmt::format("NotificationMessageManager ScheduleNotification:  {}", row.id));
  }
}

void NotificationMessageManager::GetLastNotification() {
  // The value is set anew on each call, so a later return without a tapped notification changes
  // "push" back to "app".
  RunScoped<State>().sEnterType = Service().LastAnswered() ? "push" : "app";
  SDKAnalytics::I().Track("").Add("LoginType", sEnterType()).UserSet();
}

Routine NotificationMessageManager::WaitOneFrameClear() {
  co_await kNextFrame;
  // Clearing the flag together with the cancelling lets the next pause book again.
  isSetNotificaiton = false;
  Service().CancelAll();
}

}  // namespace twinpath
