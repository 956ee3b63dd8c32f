/*
 * Builds coloured rich-text messages and sends them to the engine's information log. All the
 * `Log...` functions except `LogOne` pass through `Write`, which adds the tags only while the log
 * is enabled. `Message` and `Title` return their text, for callers that write it themselves. The
 * counter of `LogOne` and the stopwatch share one `State`, which `RunScoped` hands out.
 */
#include "framework/logging/MDebug.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"

namespace twinpath::MDebug {
namespace {

constexpr int kTitleRule = 16;
constexpr int kIndentPerLevel = 2;

struct State {
  int index = 0;
  std::optional<double> watchStart;
  int64_t watchMilliseconds = 0;
};

void Write(std::string_view message, Color color, bool bold, bool italic) {
  if (IsEnabled()) Log::Info(Message(message, color, bold, italic));
}

}  // namespace

// Before `::` the compiler looks only for namespaces and types, so `Log::` is the engine's log
// although this namespace has a function `Log` too.
bool IsEnabled() { return Log::IsEnabled(); }

std::string Message(std::string_view message, Color color, bool bold, bool italic) {
  std::string text = fmt::format("<color={0}>{1}</color>", NameOf(color), message);
  if (bold) text = fmt::format("<b>{0}</b>", text);
  if (italic) text = fmt::format("<i>{0}</i>", text);
  return text;
}

// The indent comes off both rows: level 1 gives 2 spaces and 14 signs on each side. From level 8
// on no signs are left, and `Character` turns the negative counts into an empty text.
std::string Title(std::string_view title, int level, Color color) {
  const int indent = kIndentPerLevel * level;
  return Message(fmt::format("{0}{1}{2}{1}", Space(indent), Character(kTitleRule - indent), title), color);
}

std::string Space(int number) { return std::string(std::max(number, 0), ' '); }
std::string Character(int number) { return std::string(std::max(number, 0), '='); }

void Log(std::string_view message, Color color) { Write(message, color, false, false); }
void LogError(std::string_view message) { Log(message, Color::red); }
void LogWarning(std::string_view message) { Log(message, Color::yellow); }
void LogBold(std::string_view message, Color color) { Write(message, color, true, false); }
void LogItalic(std::string_view message, Color color) { Write(message, color, false, true); }
void LogBoldItalic(std::string_view message, Color color) { Write(message, color, true, true); }

// The number advances only while the log is enabled, so skipped messages leave no gaps.
void LogOne(std::string_view message, Color color) {
  if (IsEnabled()) Log::Info(fmt::format("{}  {}", ++RunScoped<State>().index, Message(message, color)));
}

// The title brings its own colour tag, which ends up inside the cyan one that `LogBold` adds.
void LogTitle(std::string_view title, int level, Color color) {
  if (IsEnabled()) LogBold(Title(title, level, color), Color::cyan);
}

void WatchRStart() { RunScoped<State>().watchStart = App().GetHost().UnixTime(); }

// Taking the start time also clears it, so a second call without a restart returns the same
// measurement again, and 0 if the watch never ran. Fractions of a millisecond are cut off.
int64_t WatchEnd() {
  State& state = RunScoped<State>();
  if (const auto start = std::exchange(state.watchStart, std::nullopt)) {
    state.watchMilliseconds = static_cast<int64_t>((App().GetHost().UnixTime() - *start) * 1000);
  }
  return state.watchMilliseconds;
}

}  // namespace twinpath::MDebug
