/*
 * Loads the reminder tables and works out what a reminder says and when it is due. A row draws its
 * wording at random from the messages of its group, and `GetMessageLang` must do so before `title`
 * and `message` can return the drawn text. The due time depends on the moment the player leaves.
 */
#include "playerdata/notifications/NotificationCfg.h"

#include <algorithm>
#include <iterator>

#include "engine/core/RunScoped.h"
#include "framework/extend/ListExtend.h"
#include "framework/extend/StringExtend.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/Lang.h"
#include "framework/registry/Global.h"

namespace twinpath {
namespace {

/// The repeating row with this id comes just once, soon after leaving.
constexpr int kEarlyReminderId = 3;
constexpr double kEarlyReminderSeconds = 1000;
constexpr double kSecondsPerMinute = 60;

// An id that is not a number is looked up as row 0.
std::string TextOf(const std::string& row) { return Lang::Get(StringExtend::TryParseInt(row).value_or(0)); }

template <class Row>
void Load(std::vector<Row>& table, std::string_view file) {
  // A file that cannot be loaded leaves an empty table, not the old rows.
  table = LoadMgr::LoadJson<std::vector<Row>>(file).value_or(std::vector<Row>());
}

}  // namespace

std::vector<NotificationMessageCfg>& NotificationMessageCfg::nmlist() {
  return RunScoped<std::vector<NotificationMessageCfg>>();
}

std::optional<NotificationMessageCfg> NotificationMessageCfg::RandomMessageWithGroupId(int groupId) {
  std::vector<NotificationMessageCfg> group;
  std::ranges::copy_if(nmlist(), std::back_inserter(group),
                       [groupId](const NotificationMessageCfg& row) { return row.groupId == groupId; });
  if (group.empty()) return std::nullopt;
  return ListExtend::Random(group);
}

bool NotificationCfg::GetMessageLang() {
  const auto drawn = NotificationMessageCfg::RandomMessageWithGroupId(groupId);
  if (!drawn) return false;
  titleLang = drawn->titleLang;
  messageLang = drawn->messageLang;
  // A message without a picture leaves the row's current one in place.
  bg = drawn->bg.value_or(bg);
  return true;
}

std::string NotificationCfg::title() const { return TextOf(titleLang); }
std::string NotificationCfg::message() const { return TextOf(messageLang); }

std::optional<NotificationCfg::Delivery> NotificationCfg::DeliveryAfter(DateTime now) const {
  if (isRepeat) {
    if (id == kEarlyReminderId) return Delivery{now.AddSeconds(kEarlyReminderSeconds)};
    // With `startTime` 1200 the reminder is due at 20:00: leaving at 19:00 gives today, leaving at
    // 20:00 or later gives tomorrow.
    const DateTime today = now.Date().AddSeconds(startTime * kSecondsPerMinute);
    return Delivery{today > now ? today : today.AddDays(1), true};
  }
  if (date.empty()) return Delivery{now.AddSeconds(startTime * kSecondsPerMinute)};
  const std::optional<DateTime> time = DateTime::Parse(date);
  // A date that cannot be parsed is treated like one that has passed.
  if (!time || *time <= now) return std::nullopt;
  return Delivery{*time};
}

void LoadNotificationTables() {
  Load(Global::ltNotifications(), "Json/cfbt_notification");
  Load(NotificationMessageCfg::nmlist(), "Json/cfbt_notificationMessage");
}

}  // namespace twinpath
