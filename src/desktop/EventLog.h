#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/host/Host.h"
#include "engine/host/Tracking.h"

namespace twinpath {

/// Stands in for the analytics or the attribution service: writes each event as a line of JSON to a local
/// file, and sends nothing anywhere. A full file becomes "<name>.old", replacing the one before.
class EventLog final : public AnalyticsService, public AttributionService {
 public:
  static constexpr char kAnalyticsFile[] = "analytics.jsonl";
  static constexpr char kAttributionFile[] = "attribution.jsonl";
  static constexpr uintmax_t kFullSize = 512 * 1024;

  EventLog(const Host& host, std::filesystem::path file) : host_(host), file_(std::move(file)) {}

  void Track(std::string_view event, const Json& properties) override;
  void TimeEvent(std::string_view event) override;
  void SendEvent(std::string_view event, const Json& parameters) override { Track(event, parameters); }

 private:
  const Host& host_;
  std::filesystem::path file_;
  std::map<std::string, DateTime> timers_;
};

}  // namespace twinpath
