#include "framework/loading/Helper.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/data/Serial.h"
#include "engine/host/Host.h"
#include "engine/host/PictureDecoder.h"
#include "framework/logging/MDebug.h"

namespace twinpath::Util::Helper {

std::string FormatTimer(int seconds) { return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60); }

Color ColorFromHex(std::string_view hex) { return hex.empty() ? kBlack : FromJson<Color>(hex); }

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
