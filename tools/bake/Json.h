#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/Files.h"

namespace twinpath::bake {

/// Reads a JSON file. A key that stands twice in one object is an error, as the first would be lost.
inline nlohmann::json ReadJson(const fs::path& file) {
  using Event = nlohmann::json::parse_event_t;
  std::vector<std::set<std::string>> open_objects;
  return nlohmann::json::parse(ReadFile(file), [&](int, Event event, nlohmann::json& parsed) {
    if (event == Event::object_start) open_objects.emplace_back();
    if (event == Event::object_end) open_objects.pop_back();
    if (event == Event::key && !open_objects.back().insert(parsed.get<std::string>()).second) {
      throw std::runtime_error("the key " + parsed.dump() + " is defined twice");
    }
    return true;
  });
}

}  // namespace twinpath::bake
