#pragma once

#include <any>
#include <string>

/// Reads an untyped value, such as what one screen hands to the next. It must be empty or of the type asked
/// for.
namespace twinpath::Util::Object {

inline bool AsBool(const std::any& data) { return data.has_value() && std::any_cast<bool>(data); }

inline std::string AsString(const std::any& data) {
  if (const auto* literal = std::any_cast<const char*>(&data)) return *literal;
  return data.has_value() ? std::any_cast<std::string>(data) : "";
}

}  // namespace twinpath::Util::Object
