#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/EnumNames.h"

namespace twinpath {

class Node;
class Sprite;

/// The device languages that `Lang` tells apart.
enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Other };

/// The older, two-language texts: rows by number, and texts that carry their own translations.
/// It follows `LanguageManager`.
namespace Lang {

/// `Chinese` or `English`.
SystemLanguage L();
/// Either script of Chinese gives `Chinese`, and all else `English`.
void SetL(SystemLanguage language);
bool IsNowChinese();
/// Has `refresh` run whenever `L` is set anew.
void AddTag(Callback<> refresh);

/// The row's text. A row that lacks the current language switches `L` to English.
std::string Get(int id);
/// Picks from a text such as "English=Hello|Chinese=你好".
std::string GetStringLang(std::string_view strLang);
/// The picture in the current language. In English, nothing unless `force`: the usual pictures are English.
const Sprite* GetLangImage(std::string_view fileName, bool force = false);
/// Builds the animated figure of the current language, or else the English one, under `parent`.
Node* GetLangSpine(std::string_view fileName, Node& parent);

template <class Enum>
std::string ConvertEnumToString(Enum value) {
  return std::string(NameOf(value));
}

}  // namespace Lang
}  // namespace twinpath
