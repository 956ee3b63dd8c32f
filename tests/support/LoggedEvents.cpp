/*
 * Reads back the events that the running game has logged, one JSON object to a line. Lines parses
 * a whole file, and the public functions pick names or properties from it.
 */
#include "support/LoggedEvents.h"

#include <fstream>

#include "desktop/EventLog.h"
#include "engine/Application.h"

namespace twinpath {
namespace {

std::vector<Json> Lines(std::string_view file) {
  // The path comes from the running game, so one must be launched. A log that doesn't exist yet
  // gives no lines, not an error.
  std::ifstream log(App().GetHost().Info().saveFile.parent_path() / file);
  std::vector<Json> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(Json::Parse(line));
  return lines;
}

std::vector<std::string> Names(std::string_view file) {
  std::vector<std::string> names;
  for (const Json& line : Lines(file)) names.push_back(line["event"].AsString());
  return names;
}

}  // namespace

std::vector<Json> AnalyticsEvents(std::string_view name) {
  std::vector<Json> events;
  for (const Json& line : Lines(EventLog::kAnalyticsFile)) {
    if (line["event"] == name) events.push_back(line["properties"]);
  }
  return events;
}

std::vector<std::string> AnalyticsEventNames() { return Names(EventLog::kAnalyticsFile); }
std::vector<std::string> AttributionEventNames() { return Names(EventLog::kAttributionFile); }

}  // namespace twinpath
