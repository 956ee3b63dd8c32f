/*
 * Passes messages to the host's log through one gate that both levels share.
 */
#include "engine/core/Log.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"

namespace twinpath::Log {
namespace {

// Kept through `RunScoped`, so the log is on again when a new run starts.
struct Switch {
  bool on = true;
};

void Write(Level level, std::string_view message) {
  if (IsEnabled()) App().GetHost().WriteLog(level, message);
}

}  // namespace

void SetEnabled(bool enabled) { RunScoped<Switch>().on = enabled; }
bool IsEnabled() { return RunScoped<Switch>().on || App().GetHost().IsVerbose(); }

void Info(std::string_view message) { Write(Level::Info, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

}  // namespace twinpath::Log
