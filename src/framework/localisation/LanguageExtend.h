#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/localisation/TextArguments.h"

namespace twinpath {
class Image;
class Text;
struct LanguageData;
}  // namespace twinpath

/// Puts the current language's entries on texts and images. An unknown key is logged and changes nothing.
namespace twinpath::LanguageExtend {

std::string Localise(std::string_view keyOrText, const TextArguments& arguments);
void SetLBy(Text& text, const TextArguments& arguments);
void SetLKey(Text& text, std::string_view key, const TextArguments& arguments);
void SetLanguageText_(Text& text, const LanguageData& data, const TextArguments& arguments);

/// The table's value when it has that key and else the text itself, filled with the arguments.
template <class... Args>
std::string Localise(std::string_view keyOrText, const Args&... args) {
  return Localise(keyOrText, TextArguments::Of(args...));
}

/// Shows the key of the node's `LanguageText`, which keeps the arguments for a change of language.
template <class... Args>
void SetLBy(Text& text, const Args&... args) {
  SetLBy(text, TextArguments::Of(args...));
}

/// Shows the picture that the key of the node's `LanguageImage` names, at its own size.
void SetLBy(Image& image);

/// Shows `key`, this once.
template <class... Args>
void SetLKey(Text& text, std::string_view key, const Args&... args) {
  SetLKey(text, key, TextArguments::Of(args...));
}

/// Changes the key of the node's `LanguageText` without showing it.
void SetLBaseKey(Text& text, std::string_view key);
/// Has `rebuild` run at each change of language, for a text that code composes.
void SetLEvent(Text& text, Callback<> rebuild);
/// Runs the latest such callback now.
void ExecuteLEvent(Text& text);

}  // namespace twinpath::LanguageExtend
