#include "framework/loading/Helper.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/host/Host.h"
#include "engine/host/PictureDecoder.h"
#include "framework/logging/MDebug.h"

namespace twinpath::Util::Helper {

std::string FormatTimer(int seconds) { return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60); }

Color ColorFromHex(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // A channel that the text lacks, or that is not written in hexadecimal, is 0.
  const auto channel = [hex](size_t at) {
    unsigned value = 0;
    if (at + 2 > hex.size()) return 0.f;
    const char* end = hex.data() + at + 2;
    // A pair read only in part, such as "FZ", is not hexadecimal either.
    if (std::from_chars(hex.data() + at, end, value, 16).ptr != end) return 0.f;
    return static_cast<float>(value) / 255;
  };
  // Only a text of exactly eight digits has an alpha; any other is opaque.
  return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1};
}

int GetWeekDay(DateTime time) { return time.Weekday(); }

bool IsNetworkReachability() {
  switch (App().GetHost().Network()) {
    case Reachability::Carrier: MDebug::Log("当前使用的是移动网络，是否继续更新？"); return true;
    case Reachability::LocalNetwork: MDebug::Log("当前使用的是：WiFi，请放心更新！"); return true;
    case Reachability::None: break;
  }
  MDebug::Log("当前没有联网，请您先联网后再进行操作！");
  return false;
}

std::optional<Bitmap> LoadImage(const std::filesystem::path& file) {
  return App().GetHost().Service<PictureDecoder>().Decode(file);
}

std::optional<Json> LoadJson(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  return text ? std::optional(Json::Parse(*text)) : std::nullopt;
}

void WriteJson(const std::filesystem::path& file, const Json& json) { WriteWholeFile(file, json.Dump()); }

}  // namespace twinpath::Util::Helper
