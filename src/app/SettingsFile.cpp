/*
 * Reads the shipped settings and lays the player's file over them, one member at a time. The
 * shipped file defines which names exist and, but for the network setting, what kind each value
 * has.
 */
#include "app/SettingsFile.h"

#include <fmt/core.h>

#include "engine/core/Files.h"

namespace twinpath {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view why) {
  throw DataError(fmt::format("The settings file {} {}.", file.string(), why));
}

Json ReadObject(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) Refuse(file, "cannot be read");
  const std::optional<Json> json = Json::TryParse(*text);
  // Valid JSON is not enough: a file holding just [] parses but is refused here.
  if (!json || !json->IsObject()) Refuse(file, "is not a JSON object");
  return *json;
}

// For network, "offline" fits but true does not. A setting shipped as true accepts false but not
// the string "false".
bool Fits(std::string_view name, const Json& value, const Json& standard) {
  if (name == "network") return value == "auto" || value == "online" || value == "offline";
  return standard.IsBool() ? value.IsBool() : value.IsString();
}

}  // namespace

Json ReadSettings(const std::filesystem::path& assetsFolder, const std::filesystem::path& overrides) {
  Json settings = ReadObject(assetsFolder / "settings.json");
  if (overrides.empty()) return settings;
  for (const auto& [name, value] : ReadObject(overrides).Members()) {
    // This must precede the kind check, which looks up the shipped value by the same name.
    if (!settings.Has(name)) Refuse(overrides, fmt::format("has the unknown setting \"{}\"", name));
    if (!Fits(name, value, settings[name]))
      Refuse(overrides, fmt::format("has a wrong value for \"{}\"", name));
    settings.Set(name, value);
  }
  return settings;
}

}  // namespace twinpath
