/*
 * Picks attributes and numbers out of markup by plain text search, without building a tree.
 * `Elements` returns views that run from an opening tag to the end of the markup, and `Attribute`
 * reads just the first tag of such a view. The views point into the caller's text, which must
 * outlive them.
 */
#include "bake/Markup.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace twinpath::bake {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr char kNameEnd[] = " \t\r\n/>";

std::string_view Trim(std::string_view text) {
  constexpr char kSpace[] = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    // The last piece has no separator behind it; its end becomes the text's size, which also ends
    // the loop.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.emplace_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again. `from`
  // must not be empty, as it would be found forever.
  for (size_t at = text.find(from); at != kNowhere; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string_view> Elements(std::string_view markup, std::string_view tag) {
  const std::string opening = '<' + std::string(tag);
  std::vector<std::string_view> elements;
  for (size_t at = markup.find(opening); at != kNowhere; at = markup.find(opening, at + 1)) {
    const std::string_view element = markup.substr(at);
    // The name must end right after `tag`: for "g", "<g>" ends at 2 and is taken, "<glyph>" ends
    // at 6 and is not.
    if (element.find_first_of(kNameEnd) == opening.size()) elements.push_back(element);
  }
  return elements;
}

std::optional<std::string> Attribute(std::string_view element, std::string_view name) {
  size_t at = element.find_first_of(kNameEnd);
  while (true) {
    // A '>' before the next '=' closes the tag, so attributes of later elements are not seen. One
    // inside a quoted value does no harm, as `at` moves past the closing quote.
    const size_t equals = element.find_first_of("=>", at);
    if (equals == kNowhere || element[equals] == '>') return std::nullopt;
    const size_t open = element.find_first_of("\"'", equals);
    const size_t close = open == kNowhere ? kNowhere : element.find(element[open], open + 1);
    if (close == kNowhere) throw std::runtime_error("an attribute lacks a quote");
    if (Trim(element.substr(at, equals - at)) == name)
      return std::string(element.substr(open + 1, close - open - 1));
    at = close + 1;
  }
}

std::optional<std::string> RootAttribute(std::string_view svg, std::string_view name) {
  const auto roots = Elements(svg, "svg");
  if (roots.empty()) throw std::runtime_error("it has no <svg> element");
  return Attribute(roots.front(), name);
}

double ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing "12px" succeeds with 12 but stops at the "p", so the end must be checked too.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error('"' + std::string(text) + "\" is not a plain number");
  }
  return number;
}

}  // namespace twinpath::bake
