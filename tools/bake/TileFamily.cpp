/*
 * Expands one family document into finished SVGs, by filling a shared frame with each combination
 * of form, pattern and palette that the family lists. Expand reads the pack numbers from the first
 * <defs>, Looks parses and checks the lists, and Draw fills in the frame for each look. The frame
 * and palettes are read once, in the constructor, and stay unchanged, so one expander serves many
 * families.
 */
#include "bake/TileFamily.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "bake/BakeError.h"
#include "bake/Emoji.h"
#include "bake/Json.h"
#include "bake/Markup.h"

namespace twinpath::bake {

FamilyExpander::FamilyExpander(const fs::path& folder) : frame_(ReadFile(folder / "frame.svg")) {
  const fs::path palettes = folder / "palettes.json";
  Blaming(palettes, [&] { ReadJson(palettes).get_to(palettes_); });
}

FamilyPictures FamilyExpander::Expand(const std::string& family) const {
  const auto roots = Elements(family, "defs");
  const auto numbers = roots.empty() ? std::nullopt : Attribute(roots.front(), "data-packs");
  if (!numbers) throw std::runtime_error("it must start with a <defs> that has data-packs");

  // Emoji are optional; without the attribute the list is split from an empty string.
  FamilyPictures pictures{.emoji = SplitEmoji(Attribute(roots.front(), "data-emoji").value_or(""))};
  for (const std::string& number : Split(*numbers, ' ')) {
    const int pack = static_cast<int>(ParseNumber(number));
    if (std::find(pictures.packs.begin(), pictures.packs.end(), pack) != pictures.packs.end()) {
      throw std::runtime_error(fmt::format("it names pack {} twice, so a form would come twice in it", pack));
    }
    pictures.packs.push_back(pack);
  }
  if (pictures.packs.empty()) throw std::runtime_error("its data-packs names no pack");
  for (const Look& look : Looks(family, pictures.packs.size())) {
    // look.pack is an index, turned into the real pack number here. With data-packs="5 6", a
    // form's first look goes to pack 5 and its second to pack 6.
    pictures.drawings.push_back({pictures.packs[look.pack], look.place, Draw(family, look)});
  }
  return pictures;
}

// A form's looks go one to each of the family's packs, so that no pack has one shape twice.
std::vector<FamilyExpander::Look> FamilyExpander::Looks(std::string_view family, size_t packs) {
  std::vector<Look> looks;
  size_t place = 0;
  for (const std::string_view group : Elements(family, "g")) {
    const std::string form = Attribute(group, "id").value_or("");
    const auto listed = Attribute(group, "data-looks");
    // Groups without looks are skipped before `place` is raised, so helper groups leave no gaps in
    // the numbering.
    if (!listed) continue;
    const auto listed_looks = Split(*listed, ',');
    if (form.empty() || listed_looks.size() != packs) {
      throw std::runtime_error(fmt::format("\"{}\" must be a <g> with an id and a look for each of {} packs",
                                           form.empty() ? *listed : form, packs));
    }
    std::set<std::string> patterns;
    for (const std::string& look : listed_looks) {
      const auto words = Split(look, ' ');
      if (words.size() != 2)
        throw std::runtime_error(fmt::format("\"{}\" must be a pattern and a palette", look));
      // Patterns must differ within a form; a new palette alone is not enough. Other forms may use
      // the same pattern, as the set starts empty for each.
      if (!patterns.insert(words[0]).second) {
        throw std::runtime_error(fmt::format("two pictures of \"{}\" differ in colour alone", form));
      }
      // Repeated patterns have thrown by now, so the set has grown by one per look and its size
      // less one is the look's index: 2 for the third.
      looks.push_back({form, place, patterns.size() - 1, words[0], words[1]});
    }
    ++place;
  }
  return looks;
}

std::string FamilyExpander::Draw(const std::string& family, const Look& look) const {
  const auto palette = palettes_.find(look.palette);
  if (palette == palettes_.end()) throw std::runtime_error("there is no palette \"" + look.palette + '"');
  // The frame must write the id as the first attribute of <pattern>, exactly in this form, to be
  // found.
  if (frame_.find("<pattern id=\"" + look.pattern + '"') == std::string::npos) {
    throw std::runtime_error("there is no pattern \"" + look.pattern + '"');
  }
  // The family goes in first, because its text may itself hold {form}, {pattern} or palette roles,
  // which the later replacements then fill in.
  std::string svg = ReplaceAll(frame_, "{family}", family);
  svg = ReplaceAll(std::move(svg), "{form}", look.form);
  svg = ReplaceAll(std::move(svg), "{pattern}", look.pattern);
  for (const auto& [role, colour] : palette->second)
    svg = ReplaceAll(std::move(svg), '{' + role + '}', colour);
  return svg;
}

}  // namespace twinpath::bake
