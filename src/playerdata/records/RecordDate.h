#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

namespace twinpath {

/// The moment that a record's date field holds. An empty or unreadable one lies long in the past, so whatever
/// waits for it is due.
inline DateTime RecordDate(std::string_view field) { return DateTime::Parse(field).value_or(DateTime()); }

/// Calendar days from a record's date to today: 1 or more means that a new day has begun.
inline int DaysSinceRecordDate(std::string_view field) {
  return DateTime::Today().DaysSince(RecordDate(field).Date());
}

}  // namespace twinpath
