/*
 * Walks the asset folders and turns what it finds into one plan. Most reading and checking of
 * sources happens here, while drawing, sound making and the writing of files wait in the jobs. The
 * helpers share the plan, so two sources that claim one output path collide there, whichever
 * helpers they came through.
 */
#include "bake/Sources.h"

#include <fmt/core.h>

#include "bake/Emoji.h"
#include "bake/Fonts.h"
#include "bake/Json.h"
#include "bake/Process.h"
#include "bake/Sprites.h"
#include "bake/TilePacks.h"

namespace twinpath::bake {
namespace {

using nlohmann::json;

// Each text must have a string for each of these, and each gets a file of its own.
constexpr const char* kLanguages[] = {"English", "ChineseSimplified"};

void AddSprites(Plan& plan, const fs::path& assets) {
  Sprites sprites(plan);
  ForEachSource(assets / "pictures", ".svg", [&](const fs::path& file, const std::string& name) {
    sprites.AddSvg(name, file, ReadFile(file));
  });
  ForEachSource(assets / "icons", ".json", [&](const fs::path& file, const std::string&) {
    const json icons = ReadJson(file);
    for (const auto& [name, emoji] : icons.items()) sprites.AddEmoji(name, file, PlainEmoji(emoji));
  });
  // Tiles come after the pictures, so that their SVGs can embed any of them. The index comes last
  // because it lists what has been added by then.
  AddTilePacks(sprites, assets / "tiles");
  sprites.AddIndex(assets / "pictures");
}

/// Texts are written a feature to a file, and read by the game a language to a file.
void AddTexts(Plan& plan, const fs::path& folder) {
  std::map<std::string, fs::path> defined_in;
  std::map<std::string, json::object_t> tables;
  ForEachSource(folder, ".json", [&](const fs::path& file, const std::string&) {
    const json texts = ReadJson(file);
    for (const auto& [key, text] : texts.items()) {
      // emplace keeps the earlier entry when the key is taken, so `first` still names the file
      // that defined it.
      if (const auto [first, added] = defined_in.emplace(key, file); !added) {
        throw std::runtime_error(fmt::format("\"{}\" is already defined in {}", key, first->second.string()));
      }
      for (const char* language : kLanguages) {
        // contains() is false for anything but an object, so a bare string is refused here too.
        if (!text.contains(language) || !text[language].is_string()) {
          throw std::runtime_error(fmt::format("\"{}\" has no {} text", key, language));
        }
        // A source entry "play": {"English": "Play", ...} becomes "play": {"value": "Play"} in
        // English.json.
        tables[language][key]["value"] = text[language];
      }
    }
  });
  for (const char* language : kLanguages) {
    // Each table mixes texts of many files, so the folder stands as its source. With no texts at
    // all, operator[] still gives an empty table, and the file holds {}.
    plan.AddFile(fmt::format("data/Language/Jsons/{}.json", language), folder,
                 json(tables[language]).dump(1));
  }
}

/// Copies a file, after making sure that it parses if it is JSON.
void AddCopy(Plan& plan, const std::string& output, const fs::path& source) {
  const auto copy = [source](const fs::path& file) {
    const std::string content = ReadFile(source);
    // This parse runs in the job, so broken JSON shows up when the file is made, not while
    // planning.
    if (source.extension() == ".json") std::ignore = json::parse(content);
    WriteFile(file, content);
  };
  plan.Add(output, {source, FingerprintOf({ReadFile(source)}), copy});
}

void AddCopies(Plan& plan, const fs::path& assets, const char* folder, const char* extension) {
  ForEachSource(assets / folder, extension, [&](const fs::path& file, const std::string&) {
    // The path below `assets` is kept: assets/layouts/a.json goes to layouts/a.json.
    AddCopy(plan, file.lexically_relative(assets).generic_string(), file);
  });
}

void AddSounds(Plan& plan, const fs::path& folder, const fs::path& script) {
  const auto add = [&](const char* kind, const char* from, const char* to) {
    ForEachSource(folder / kind, from, [&](const fs::path& file, const std::string& key) {
      plan.Add("sounds/" + key + to,
               {file, FingerprintOf({ReadFile(script), ReadFile(file), from}), [=](const fs::path& output) {
                  RunProgram({script, file, output});
                }});
    });
  };
  add("music", ".abc", ".ogg");
  add("effects", ".abc", ".wav");
  // Both kinds of effect end in .wav, so an .abc and a .sox with the same key claim one output,
  // and Plan::Add throws.
  add("effects", ".sox", ".wav");
}

}  // namespace

Plan PlanAssets(const fs::path& checkout) {
  const fs::path assets = checkout / "assets";
  Plan plan;
  AddSprites(plan, assets);
  AddTexts(plan, assets / "texts");
  AddSounds(plan, assets / "sounds", checkout / "tools/bake/sound.sh");
  AddCopies(plan, assets, "data", ".json");
  AddCopies(plan, assets, "data", ".txt");
  AddCopies(plan, assets, "layouts", ".json");
  if (fs::exists(assets / "settings.json")) AddCopy(plan, "settings.json", assets / "settings.json");
  for (const fs::path font : kTextFonts) AddCopy(plan, "fonts" / font.filename(), font);
  return plan;
}

}  // namespace twinpath::bake
