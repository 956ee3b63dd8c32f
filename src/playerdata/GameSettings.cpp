/*
 * Fills the settings from the host over their built-in defaults, one field at a time as Describe
 * names them. A null value keeps the default.
 */
#include "playerdata/GameSettings.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/data/Serial.h"
#include "engine/host/Host.h"

namespace twinpath {
namespace {

struct HostSettings : GameSettings {
  HostSettings() {
    Describe([](std::string_view name, auto& setting) {
      // Caught per field, so one bad value does not stop the rest.
      try {
        if (const Json value = App().GetHost().Info().settings[name]; !value.IsNull())
          ReadJson(value, setting);
      } catch (const DataError& error) {
        Log::Error(fmt::format("The setting \"{}\" is ignored: {}", name, error.what()));
      }
    });
  }
};

}  // namespace

const GameSettings& Settings() { return RunScoped<HostSettings>(); }

}  // namespace twinpath
