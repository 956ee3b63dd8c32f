#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/localisation/FontManager.h"

namespace twinpath {

class Template;

/// A language that the player may choose.
struct ConfigurationData {
  int index = 0;
  /// The device's name for it, and the file name of its table.
  std::string name;
  /// What the list of languages shows.
  std::string describe;

  void Describe(auto&& field) { field("index", index), field("name", name), field("describe", describe); }
};

/// One entry of a language table.
struct LanguageData {
  /// As a size or a font: the text keeps its own.
  static constexpr int kKeep = -1;

  /// A text, or the file name of a picture or a template.
  std::string value;
  int fontSize = kKeep;
  int fontIndex = kKeep;

  void Describe(auto&& field) {
    field("value", value), field("fontSize", fontSize), field("fontIndex", fontIndex);
  }
};

namespace Language {

/// Holds the table of the current language, and tells its subscribers when another is chosen.
class LanguageManager {
 public:
  using EventFunc = Callback<>;

  /// The store's key for the player's choice.
  static constexpr std::string_view LanguageIdentify = "LanguageIdentify";

  /// Starts in the stored language, else the device's, else the list's default.
  static LanguageManager& Instance();

  const std::string& Language() const { return curLanguage_; }
  /// A language that is not in the list gives English. Storing the choice is up to the caller.
  void SetLanguage(std::string name);
  bool IsEnglish() const;

  /// Valid until the language changes; nothing for an unknown key.
  const LanguageData* GetLanguageDataByKey(std::string_view key) const;
  std::vector<std::string> GetLanguageDataKeys() const;
  /// The template that the key's entry names.
  const Template* GetPrefab(std::string_view key) const;

  void AddEventHandler(EventFunc handler) { handler_.Add(std::move(handler)); }
  void RemoveEventHandler(const Object* owner) { handler_.Remove(owner); }

  /// Each language once, in the order of the list.
  const std::vector<ConfigurationData>& Cfgs() const { return cfgs; }
  std::vector<std::string> GetLanguagesName() const;
  std::vector<std::string> GetLanguagesDescribe() const;
  /// Empty when no language has that index.
  std::string GetLanguageName(int index) const;

  /// Forgets everything, the subscribers too, and reads the files again.
  void Clear();

  FontManager font;
  std::vector<ConfigurationData> cfgs;

 private:
  void Load();
  /// Fills `cfgs`, and gives the name of the default language if the list has one.
  std::string ReadLanguageList();
  bool IsConfigured(std::string_view name) const;

  bool loaded_ = false;
  std::string curLanguage_;
  std::map<std::string, LanguageData, std::less<>> languagesData;
  Signal<> handler_;
};

}  // namespace Language

using Language::LanguageManager;

}  // namespace twinpath
