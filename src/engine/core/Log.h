#pragma once

#include <string_view>

/// The engine's log. The host decides where it goes; a host that was asked to be verbose keeps it on.
namespace twinpath::Log {

enum class Level { Info, Error };

void SetEnabled(bool enabled);
/// Lets a caller skip composing a long message that nobody would read.
bool IsEnabled();

void Info(std::string_view message);
void Error(std::string_view message);

}  // namespace twinpath::Log
