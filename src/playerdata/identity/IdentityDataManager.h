#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"

/// The rules on age and play time.
namespace twinpath::IdentityDataManager {

constexpr int kAdultAge = 18;

/// By the birth date in an identity number. One that is no date counts as a minor's.
bool checkAdult(std::string_view card, DateTime today);
/// The first 8 bytes of the device's id as a little-endian number; bytes that are missing are 0.
int64_t getUserId(std::string_view deviceId);

/// Whether minors may play at that hour.
bool IsGameTime(DateTime now);
bool IsWeekend(DateTime today);
/// Whether that many seconds use up a minor's allowance for the day.
bool IsTimeOver(float playtime, DateTime today);

}  // namespace twinpath::IdentityDataManager
