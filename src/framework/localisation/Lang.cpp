/*
 * Serves texts, pictures and figures in Chinese or English. Lookups read the language through
 * `Current`, which first has `LanguageManager` choose one, and that choice comes back in through
 * `SetL`. `SetL` stores the language and then runs the tags, whose owners ask again for their
 * content.
 */
#include "framework/localisation/Lang.h"

#include <fmt/core.h>

#include <map>
#include <vector>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunScoped.h"
#include "engine/data/Serial.h"
#include "engine/resources/Resources.h"
#include "framework/extend/StringExtend.h"
#include "framework/localisation/LanguageManager.h"
#include "framework/registry/Global.h"

namespace twinpath::Lang {
namespace {

constexpr std::string_view kPath = "Json/cf_lang";
constexpr std::string_view kDefaultName = "English";

struct State {
  SystemLanguage l = SystemLanguage::English;
  Signal<> langTags;
};

/// The table, read at its first use.
struct Rows {
  /// Texts by the name of their language.
  using Row = std::map<std::string, std::string, std::less<>>;

  Rows() {
    // Without the file the text is "[]", which gives an empty table.
    const std::string text = App().GetResources().FindText(kPath).value_or("[]");
    for (Row& row : FromJson<std::vector<Row>>(Json::Parse(text))) {
      // A row whose id is no number is dropped; of two rows with the same id, the later stays.
      if (const auto id = StringExtend::TryParseInt(row["id"])) byId[*id] = std::move(row);
    }
  }

  std::map<int, Row> byId;
};

State& Current() {
  LanguageManager::Instance();  // its first use chooses the language
  return RunScoped<State>();
}

std::string_view CurrentName() { return NameOf(L()); }

}  // namespace

SystemLanguage L() { return Current().l; }

// The comparison takes the argument before it is mapped, so `Other` passed while `l` is English
// still runs the tags. `l` is stored before they run, since they read it.
void SetL(SystemLanguage language) {
  using enum SystemLanguage;
  State& state = Current();
  if (language == state.l) return;
  const bool chinese = language == ChineseSimplified || language == ChineseTraditional;
  state.l = chinese && Global::CanUseChinese() ? Chinese : English;
  state.langTags();
}

bool IsNowChinese() { return L() == SystemLanguage::Chinese; }

void AddTag(Callback<> refresh) { Current().langTags.Add(std::move(refresh)); }

// A row without the current language switches the whole game, not just this text. Tags that come
// back here during the switch already find English, so it is not repeated. An unknown id 7 gives
// "CFG NO ID:7".
std::string Get(int id) {
  const auto& rows = RunScoped<Rows>().byId;
  if (const auto row = rows.find(id); row != rows.end()) {
    if (!row->second.contains(CurrentName())) SetL(SystemLanguage::English);
    if (const auto text = row->second.find(CurrentName()); text != row->second.end()) return text->second;
  }
  return fmt::format("CFG NO ID:{}", id);
}

std::string GetStringLang(std::string_view strLang) {
  const std::vector<std::string> parts = StringExtend::Split(strLang, '|');
  // The current language is sought in all parts before English is tried. In Chinese,
  // "English=Hello|Chinese=你好" matches the second part, and cutting the 8 characters of "Chinese="
  // leaves "你好".
  for (std::string_view name : {CurrentName(), kDefaultName}) {
    const std::string prefix = fmt::format("{}=", name);
    for (const std::string& part : parts) {
      if (part.starts_with(prefix)) return part.substr(prefix.size());
    }
  }
  const std::string complaint = fmt::format("GetStringLang: no cfg:{}", strLang);
  Log::Error(complaint);
  return complaint;
}

const Sprite* GetLangImage(std::string_view fileName, bool force) {
  if (L() == SystemLanguage::English && !force) return nullptr;
  const auto find = [fileName](std::string_view name) {
    return App().GetResources().FindSprite(fmt::format("_LangImages/{}/{}", name, fileName));
  };
  // A picture missing in the current language is logged even when the English one then stands in;
  // the result is null if both are missing.
  if (const Sprite* sprite = find(CurrentName())) return sprite;
  Log::Error(fmt::format("Lang GetLangImage is null,{}", fileName));
  return find(kDefaultName);
}

Node* GetLangSpine(std::string_view fileName, Node& parent) {
  for (std::string_view name : {CurrentName(), kDefaultName}) {
    const Template* figure =
        App().GetResources().FindTemplate(fmt::format("_LangSpines/{}/{}", name, fileName));
    if (figure) return &figure->Instantiate(parent);
    Log::Error(fmt::format("Lang GetLangSpine is null,{},langString{}", fileName, name));
  }
  return nullptr;
}

}  // namespace twinpath::Lang
