/*
 * Turns SVG documents and emoji into PNG jobs, and remembers each sprite's size, slice and source
 * in an index. An SVG goes through variants, then embedded pictures, then measuring, all while
 * planning; the job itself embeds the emoji and calls rsvg-convert. Because embedding looks
 * sprites up in the index, a picture must be added before those that use it, and AddIndex must
 * follow them all.
 */
#include "bake/Sprites.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/Emoji.h"
#include "bake/Markup.h"
#include "bake/Process.h"

namespace twinpath::bake {
namespace {

// The scale of a drawing that has no data-scale.
constexpr double kPixelsPerUnit = 2;

double Measure(const std::string& svg, const std::string& attribute) {
  const auto text = RootAttribute(svg, attribute);
  // A missing attribute counts as 0, so it meets the same error as a zero or negative one.
  const double value = text ? ParseNumber(*text) : 0;
  if (value <= 0) throw std::runtime_error("its <svg> element needs a positive " + attribute);
  return value;
}

std::vector<double> Slice(const std::string& svg, double width, double height) {
  const auto text = RootAttribute(svg, "data-slice");
  if (!text) return {};
  std::vector<double> slice;
  for (const std::string& border : Split(*text, ' ')) slice.push_back(ParseNumber(border));
  // The order is left, top, right, bottom, so 0 and 2 share the width while 1 and 3 share the
  // height.
  if (slice.size() != 4 || slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
    throw std::runtime_error("data-slice must be \"left top right bottom\" and fit within the picture");
  }
  return slice;
}

/// `svg` with the placeholders filled in from a list such as "top=#7ED957,lip=#27701F".
std::string FillIn(std::string svg, std::string_view values) {
  for (const std::string& value : Split(values, ',')) {
    const size_t equals = value.find('=');
    if (equals == std::string::npos) throw std::runtime_error('"' + value + "\" in data-variants lacks a =");
    // "lip=#27701F" turns each {lip} into #27701F. The split is at the first =, so the value may
    // hold more of them.
    svg = ReplaceAll(std::move(svg), '{' + value.substr(0, equals) + '}', value.substr(equals + 1));
  }
  return svg;
}

}  // namespace

void Sprites::AddSvg(const std::string& name, const fs::path& source, const std::string& svg) {
  const auto variants = RootAttribute(svg, "data-variants");
  if (!variants) return AddDrawing(name, source, EmbedPictures(svg));
  for (const std::string& variant : Split(*variants, ';')) {
    const size_t colon = variant.find(':');
    if (colon == std::string::npos) throw std::runtime_error("the variant \"" + variant + "\" has no name");
    // For the name "Kit/Slab", the variant "Green:top=#7ED957" makes the sprite "Kit/SlabGreen".
    AddDrawing(name + variant.substr(0, colon), source,
               EmbedPictures(FillIn(svg, variant.substr(colon + 1))));
  }
}

std::string Sprites::EmbedPictures(std::string svg) const {
  constexpr std::string_view kOpening = "<image href=\"picture:";
  constexpr std::string_view kClosing = "\"/>";
  // The search goes on from the start of the inserted source. That source had its own pictures
  // embedded before it was indexed, so nothing is expanded twice.
  for (size_t at = svg.find(kOpening); at != std::string::npos; at = svg.find(kOpening, at)) {
    const size_t start = at + kOpening.size();
    // Without the closing, the name runs on to the end of the document, and the lookup below
    // refuses it.
    const std::string name = svg.substr(start, svg.find(kClosing, start) - start);
    const auto known = index_.find(name);
    // Emoji sprites are in the index too, but with an empty svg, so they cannot be embedded.
    if (known == index_.end() || known->second.svg.empty()) {
      throw std::runtime_error("it embeds \"" + name + "\", which is not a drawing that comes before it");
    }
    svg.replace(at, kOpening.size() + name.size() + kClosing.size(), known->second.svg);
  }
  return svg;
}

void Sprites::AddDrawing(const std::string& name, const fs::path& source, const std::string& svg) {
  const double width = Measure(svg, "width");
  const double height = Measure(svg, "height");
  const double scale = RootAttribute(svg, "data-scale") ? Measure(svg, "data-scale") : kPixelsPerUnit;
  // Rounds up, so that a part of a pixel still gets a whole one: 33.3 units at scale 2 are 66.6,
  // which gives "67".
  const auto pixels = [scale](double units) { return std::to_string(std::lround(std::ceil(units * scale))); };
  const auto draw = [=](const fs::path& output) {
    RunProgram({"rsvg-convert", "--width", pixels(width), "--height", pixels(height), "--output", output},
               EmbedEmoji(svg));
  };
  // The hash of the SVG covers its size and scale as well, since they are attributes within it.
  Add(name, {width, height, Slice(svg, width, height), {}, svg}, {source, FingerprintOf({svg}), draw});
}

void Sprites::AddEmoji(const std::string& name, const fs::path& source, const std::string& emoji) {
  // A repeat with another emoji, or the name of a drawing, goes on to Add and fails there.
  if (const auto known = index_.find(name); known != index_.end() && known->second.emoji == emoji) return;
  constexpr double kSide = kEmojiPixels / kPixelsPerUnit;
  const auto draw = [emoji](const fs::path& output) { WriteFile(output, EmojiPng(emoji)); };
  Add(name, {kSide, kSide, {}, emoji, {}}, {source, FingerprintOf({emoji}), draw});
}

void Sprites::Add(const std::string& name, Entry entry, Job job) {
  // The plan comes first: it throws on a taken path, which leaves the index unchanged.
  plan_.Add("pictures/" + name + ".png", std::move(job));
  index_.emplace(name, std::move(entry));
}

void Sprites::AddIndex(const fs::path& source) {
  auto index = nlohmann::json::object();
  for (const auto& [name, entry] : index_) {
    // Sizes are in units, not pixels, so a higher data-scale sharpens a sprite without changing
    // its size here.
    index[name]["size"] = {entry.width, entry.height};
    if (!entry.slice.empty()) index[name]["slice"] = entry.slice;
  }
  plan_.AddFile("pictures.json", source, index.dump());
}

}  // namespace twinpath::bake
