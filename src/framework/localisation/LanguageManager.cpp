/*
 * Chooses the language at first use, loads its table and tells the subscribers. `Instance`
 * triggers `Load`, which reads the list of languages before `SetLanguage` checks a name against
 * it. `SetLanguage` updates `Lang`, then replaces the table, then runs the handlers, so these find
 * the new entries.
 */
#include "framework/localisation/LanguageManager.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"
#include "framework/extend/StringExtend.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/Lang.h"
#include "framework/storage/StorageMgr.h"

namespace twinpath::Language {
namespace {

constexpr char kEnglish[] = "English";

std::string PathOf(std::string_view table) { return std::string("Language/Jsons/").append(table); }

// Turns escapes spelled out in the table into the characters they stand for: a backslash followed
// by "n" becomes one line break.
std::string Unescaped(std::string value) {
  return StringExtend::Replace(StringExtend::Replace(std::move(value), "\\u3000", "\u3000"), "\\n", "\n");
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
  // Loading sets the language, and those who hear of that come back here.
  LanguageManager& manager = RunScoped<LanguageManager>();
  // The flag is set before `Load` runs, so a nested call returns the manager instead of loading
  // again.
  if (!std::exchange(manager.loaded_, true)) manager.Load();
  return manager;
}

void LanguageManager::Load() {
  const std::string fallback = ReadLanguageList();
  const std::string& device = App().GetHost().Info().language;
  std::string name = StorageMgr::GetString(LanguageIdentify, "");
  // The device's language counts only if it is in the list; a stored name is checked later, in
  // `SetLanguage`.
  if (name.empty()) name = IsConfigured(device) ? device : fallback;
  if (name.empty()) {
    Log::Info("语言种类配置文件中，没有Default标识!");
    name = kEnglish;
  }
  SetLanguage(name);
}

std::string LanguageManager::ReadLanguageList() {
  std::string fallback;
  LoadMgr::ReadTable(PathOf("LanguageConfig"), [&](const Json& list) {
    // The reader may run twice, when a downloaded list is refused partway and the shipped one
    // follows, so what the first run left is dropped.
    cfgs.clear();
    fallback.clear();
    for (const auto& [member, json] : list.Members()) {
      const auto language = FromJson<ConfigurationData>(json);
      if (member == "Default") fallback = language.name;
      // A language listed again overwrites its entry in place. "Default" and another member both
      // naming English thus give one row, at the place of the first.
      const auto known = std::ranges::find(cfgs, language.name, &ConfigurationData::name);
      (known == cfgs.end() ? cfgs.emplace_back() : *known) = language;
    }
  });
  return fallback;
}

bool LanguageManager::IsConfigured(std::string_view name) const {
  return std::ranges::find(cfgs, name, &ConfigurationData::name) != cfgs.end();
}

void LanguageManager::SetLanguage(std::string name) {
  // An empty name goes on, to be logged and replaced by English.
  if (!name.empty() && name == curLanguage_) return;
  if (!IsConfigured(name)) {
    Log::Error("不支持该语言 " + name);
    name = kEnglish;
  }
  curLanguage_ = name;
  // A name that is no member of `SystemLanguage` becomes `Other`, which `Lang` treats as English.
  // Its tags run here, before the new table is in.
  Lang::SetL(MemberNamed<SystemLanguage>(name).value_or(SystemLanguage::Other));
  using Table = decltype(languagesData);
  // A downloaded table may come from an older build: what it lacks, the shipped one says.
  languagesData = LoadMgr::LoadJsonEntries<Table>(PathOf(name)).value_or(Table());
  for (auto& [key, entry] : languagesData) entry.value = Unescaped(std::move(entry.value));
  handler_();
}

bool LanguageManager::IsEnglish() const { return curLanguage_ == kEnglish || curLanguage_ == "en"; }

const LanguageData* LanguageManager::GetLanguageDataByKey(std::string_view key) const {
  const auto found = languagesData.find(key);
  return found == languagesData.end() ? nullptr : &found->second;
}

std::vector<std::string> LanguageManager::GetLanguageDataKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : languagesData) keys.push_back(key);
  return keys;
}

const Template* LanguageManager::GetPrefab(std::string_view key) const {
  const LanguageData* entry = GetLanguageDataByKey(key);
  const Template* prefab =
      entry ? App().GetResources().FindTemplate("Language/Prefab/" + entry->value) : nullptr;
  if (!prefab) Log::Error(std::string("没有找到预制体 ").append(entry ? entry->value : key));
  return prefab;
}

std::vector<std::string> LanguageManager::GetLanguagesName() const {
  std::vector<std::string> names;
  for (const ConfigurationData& language : cfgs) names.push_back(language.name);
  return names;
}

std::vector<std::string> LanguageManager::GetLanguagesDescribe() const {
  std::vector<std::string> descriptions;
  for (const ConfigurationData& language : cfgs) descriptions.push_back(language.describe);
  return descriptions;
}

std::string LanguageManager::GetLanguageName(int index) const {
  // Matches the `index` field, not the position in `cfgs`.
  const auto found = std::ranges::find(cfgs, index, &ConfigurationData::index);
  return found == cfgs.end() ? "" : found->name;
}

void LanguageManager::Clear() {
  handler_.Clear();
  // Otherwise choosing the same language again would return early and leave the old table in
  // place.
  curLanguage_.clear();
  Load();
}

}  // namespace twinpath::Language
