#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/Serial.h"
#include "framework/logging/MDebug.h"

/// Objects and lists in the log, each as one entry. An object is a struct with a `Describe`.
namespace twinpath::MDebug {
namespace detail {

/// The compiler's signature of this function ends in "T = space::Name]".
template <class T>
auto TypeName() {
  if (std::is_same_v<T, std::string>) return std::string("string");
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  return std::string(text.substr(text.find_last_of(": ") + 1));
}

template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    return ToJson(value).Dump();
  }
}

template <class Items>
std::string Heading(std::string_view title = {}, Color color = Color::green) {
  return Title(title.empty() ? TypeName<typename Items::value_type>() + " List" : title, 0, color) + "\n";
}

/// Writes the heading, what `describe` makes of each index and item, and the closing title.
template <class Items, class Describe>
void LogEach(std::string text, const Items& items, Describe describe, std::string_view tail = {}) {
  int index = 0;
  for (const auto& item : items) text += describe(index++, item);
  Log::Info(text.append(tail) + Title("End"));
}

}  // namespace detail

/// A line for each field.
template <Described T>
std::string ObjectMessage(const T& content) {
  std::string text;
  for (const auto& [name, value] : ToJson(content).Members()) {
    text += fmt::format("    {}{}\n", Message(name + " : ", Color::green, true),
                        value.IsString() ? value.AsString() : value.Dump());
  }
  return text;
}

template <Described T>
void LogObject(const T& content, Color color = Color::cyan) {
  if (IsEnabled()) Log::Info(Message(detail::TypeName<T>(), color, true) + "\n" + ObjectMessage(content));
}

template <class Items>
void LogObjects(const Items& content) {
  if (!IsEnabled() || content.empty()) return;
  detail::LogEach(detail::Heading<Items>(), content, []<class T>(int index, const T& item) {
    return Title(fmt::format("{}_{}", detail::TypeName<T>(), index), 1) + "\n" + ObjectMessage(item) + "\n";
  });
}

/// A numbered line for each element.
template <class Items>
void LogList(const Items& content, std::string_view title = {}) {
  if (!IsEnabled()) return;
  if (content.empty()) return Log::Info(detail::Heading<Items>({}, Color::yellow) + "\n");
  detail::LogEach(detail::Heading<Items>(title) + "\n", content, [](int index, const auto& item) {
    return fmt::format("{}==>{}\n", index, detail::ValueText(item));
  });
}

template <class Items>
void LogArray(const Items& array) {
  LogList(array);
}

/// All elements on one line.
template <class Items>
void LogLine(const Items& content, std::string_view title = {}) {
  if (!IsEnabled() || content.empty()) return;
  const auto describe = [](int, const auto& item) { return detail::ValueText(item) + ","; };
  detail::LogEach(detail::Heading<Items>(title), content, describe, "\n");
}

/// A list of lists.
template <class Rows>
void LogList2(const Rows& content) {
  if (!IsEnabled()) return;
  detail::LogEach(detail::Heading<typename Rows::value_type>() + "\n", content,
                  [](int outer, const auto& row) {
                    std::string text;
                    int inner = 0;
                    for (const auto& item : row)
                      text += fmt::format("{},{}==>{}\n", outer, inner++, ToJson(item).Dump());
                    return text;
                  });
}

}  // namespace twinpath::MDebug
