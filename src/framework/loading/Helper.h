#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "engine/render/Bitmap.h"

namespace twinpath::Util::Helper {

/// "mm:ss"; whole hours are dropped.
std::string FormatTimer(int seconds);
/// "RRGGBB" or "RRGGBBAA", with or without "#". Only eight digits give an alpha; an empty text is black.
Color ColorFromHex(std::string_view hex);
/// Monday is 1 and Sunday 7.
int GetWeekDay(DateTime time);
bool IsNetworkReachability();

// These take any path, not only those in the data folder.
std::optional<Bitmap> LoadImage(const std::filesystem::path& file);
std::optional<Json> LoadJson(const std::filesystem::path& file);
void WriteJson(const std::filesystem::path& file, const Json& json);

}  // namespace twinpath::Util::Helper
