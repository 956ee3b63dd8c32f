#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The game's log: coloured rich text, all of it written to the engine's information log.
/// `MDebugData.h` adds the writers of objects and lists.
namespace twinpath::MDebug {

/// A member's name is what the colour tag says.
enum class Color { green, black, blue, cyan, white, yellow, red };

/// False while nothing would be written, so that composing a long text can be skipped.
bool IsEnabled();

std::string Message(std::string_view message, Color color, bool bold = false, bool italic = false);
/// The title between two rows of "=", which get shorter as the level indents them.
std::string Title(std::string_view title, int level = 0, Color color = Color::green);
std::string Space(int number);
std::string Character(int number);

void Log(std::string_view message, Color color = Color::cyan);
void LogError(std::string_view message);
void LogWarning(std::string_view message);
void LogBold(std::string_view message, Color color = Color::cyan);
void LogItalic(std::string_view message, Color color = Color::cyan);
void LogBoldItalic(std::string_view message, Color color = Color::cyan);
/// Numbers its messages from 1.
void LogOne(std::string_view message, Color color = Color::cyan);
void LogTitle(std::string_view title, int level = 0, Color color = Color::green);

/// A stopwatch: restart it, then ask for the whole milliseconds.
void WatchRStart();
int64_t WatchEnd();

}  // namespace twinpath::MDebug
