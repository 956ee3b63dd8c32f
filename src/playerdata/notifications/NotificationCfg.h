#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace twinpath {

/// A row of "Json/cfbt_notificationMessage": one wording of a reminder.
struct NotificationMessageCfg {
  int id = 0;
  int groupId = 0;
  /// Ids of `Lang`'s rows.
  std::string titleLang, messageLang;
  std::string titleLangIOS, messageLangIOS;
  std::optional<std::string> bg;

  static std::vector<NotificationMessageCfg>& nmlist();
  /// Nothing for a group without rows.
  static std::optional<NotificationMessageCfg> RandomMessageWithGroupId(int groupId);

  void Describe(auto&& field) {
    field("id", id), field("groupId", groupId), field("bg", bg);
    field("titleLang", titleLang), field("titleLangIOS", titleLangIOS);
    field("messageLang", messageLang), field("messageLangIOS", messageLangIOS);
  }
};

/// A row of "Json/cfbt_notification": when to remind a player who has left.
struct NotificationCfg {
  struct Delivery {
    DateTime time;
    bool daily = false;
  };

  int id = 0;
  bool isRepeat = false;
  /// Minutes: after midnight for a repeating row, else after leaving.
  int startTime = 0;
  int repeatTime = 0;
  int groupId = 0;
  /// A row that does not repeat may name its date and time instead.
  std::string date;
  std::string titleLang, messageLang;
  /// The address of a large picture.
  std::string bg;

  /// Takes over a random message of its group; false when there is none.
  bool GetMessageLang();
  std::string title() const;
  std::string message() const;
  /// For a player who leaves at `now`; nothing when its date has passed.
  std::optional<Delivery> DeliveryAfter(DateTime now) const;

  void Describe(auto&& field) {
    field("id", id), field("isRepeat", isRepeat), field("startTime", startTime);
    field("repeatTime", repeatTime), field("groupId", groupId), field("date", date);
    field("titleLang", titleLang), field("messageLang", messageLang), field("bg", bg);
  }
};

/// Fills `Global::ltNotifications` and `NotificationMessageCfg::nmlist`.
void LoadNotificationTables();

}  // namespace twinpath
