#pragma once

#include <string_view>

#include "engine/data/Json.h"

namespace twinpath {

/// The event-analytics service.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void Track(std::string_view event, const Json& properties) = 0;
  /// The next event of that name will carry the time since this call.
  virtual void TimeEvent(std::string_view event) = 0;
};

/// The install-attribution service.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void SendEvent(std::string_view event, const Json& parameters) = 0;
};

}  // namespace twinpath
