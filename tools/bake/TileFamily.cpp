#include "bake/TileFamily.h"

#include <fmt/core.h>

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

TilePack FamilyExpander::Expand(const std::string& family) const {
  const auto roots = Elements(family, "defs");
  const auto number = roots.empty() ? std::nullopt : Attribute(roots.front(), "data-pack");
  if (!number) throw std::runtime_error("it must start with a <defs> that has a data-pack");

  TilePack pack{.number = static_cast<int>(ParseNumber(*number)),
                .emoji = SplitEmoji(Attribute(roots.front(), "data-emoji").value_or(""))};
  for (const Look& look : Looks(family)) pack.drawings.push_back(Draw(family, look));
  return pack;
}

std::vector<FamilyExpander::Look> FamilyExpander::Looks(std::string_view family) {
  // Every form comes once before any comes again, so that the start of a pack is its most varied part.
  std::map<size_t, std::vector<Look>> rounds;
  for (const std::string_view group : Elements(family, "g")) {
    const std::string form = Attribute(group, "id").value_or("");
    std::set<std::string> patterns;
    for (const std::string& look : Split(Attribute(group, "data-looks").value_or(""), ',')) {
      const auto words = Split(look, ' ');
      if (form.empty() || words.size() != 2) {
        throw std::runtime_error(
            fmt::format("\"{}\" must be a pattern and a palette, on a <g> with an id", look));
      }
      if (!patterns.insert(words[0]).second) {
        throw std::runtime_error(fmt::format("two pictures of \"{}\" differ in colour alone", form));
      }
      rounds[patterns.size()].push_back({form, words[0], words[1]});
    }
  }
  std::vector<Look> looks;
  for (const auto& [number, round] : rounds) looks.insert(looks.end(), round.begin(), round.end());
  return looks;
}

std::string FamilyExpander::Draw(const std::string& family, const Look& look) const {
  const auto palette = palettes_.find(look.palette);
  if (palette == palettes_.end()) throw std::runtime_error("there is no palette \"" + look.palette + '"');
  if (frame_.find("<pattern id=\"" + look.pattern + '"') == std::string::npos) {
    throw std::runtime_error("there is no pattern \"" + look.pattern + '"');
  }
  std::string svg = ReplaceAll(frame_, "{family}", family);
  svg = ReplaceAll(std::move(svg), "{form}", look.form);
  svg = ReplaceAll(std::move(svg), "{pattern}", look.pattern);
  for (const auto& [role, colour] : palette->second)
    svg = ReplaceAll(std::move(svg), '{' + role + '}', colour);
  return svg;
}

}  // namespace twinpath::bake
