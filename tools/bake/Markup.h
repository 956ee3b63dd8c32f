#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twinpath::bake {

/// The pieces of `text` between separators, trimmed, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The text from the start of each element named `tag` onwards, in order.
std::vector<std::string_view> Elements(std::string_view markup, std::string_view tag);

/// The value of an attribute of the element that `element` starts with.
std::optional<std::string> Attribute(std::string_view element, std::string_view name);

/// The value of an attribute on the root element of an SVG document.
std::optional<std::string> RootAttribute(std::string_view svg, std::string_view name);

/// Throws unless all of `text` is a number.
double ParseNumber(std::string_view text);

}  // namespace twinpath::bake
