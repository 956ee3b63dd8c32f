/*
 * Looks up keys in `LanguageManager` and puts the entries on texts and images. Texts end in
 * `SetLanguageText_`, whether the key comes from the caller or from the label on the node. The
 * label components call back into `SetLBy` when the language changes.
 */
#include "framework/localisation/LanguageExtend.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageManager.h"
#include "framework/localisation/LanguageText.h"
#include "framework/logging/MDebug.h"

namespace twinpath::LanguageExtend {
namespace {

const LanguageData* Require(std::string_view key, std::string_view complaint) {
  const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(key);
  if (!entry) MDebug::LogError(std::string(complaint).append(key));
  return entry;
}

}  // namespace

// An unknown key is not logged here, since plain text is equally welcome.
std::string Localise(std::string_view keyOrText, const TextArguments& arguments) {
  const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(keyOrText);
  return arguments.Fill(entry ? entry->value : keyOrText);
}

void SetLBy(Text& text, const TextArguments& arguments) {
  auto* label = text.GetNode().Find<LanguageBase>();
  if (!label || label->key.empty()) return;
  // Kept on the label so that its `OnSet` can fill the text again in another language. When called
  // from there, this assigns the arguments to themselves.
  label->arguments = arguments;
  SetLKey(text, label->key, arguments);
}

void SetLBy(Image& image) {
  const auto* label = image.GetNode().Find<LanguageBase>();
  if (!label || label->key.empty()) return;
  const LanguageData* entry = Require(label->key, "Image键值不存在:");
  // With no entry or no sprite, the image keeps its picture and size.
  if (const Sprite* sprite = entry ? LoadMgr::LoadSprite("Language/Picture/" + entry->value) : nullptr) {
    image.SetSprite(sprite);
    image.SetNativeSize();
  }
}

void SetLKey(Text& text, std::string_view key, const TextArguments& arguments) {
  if (const LanguageData* entry = Require(key, "Text键值不存在:")) SetLanguageText_(text, *entry, arguments);
}

void SetLanguageText_(Text& text, const LanguageData& data, const TextArguments& arguments) {
  text.SetText(arguments.Fill(data.value));
  if (data.fontSize != LanguageData::kKeep) text.SetFontSize(data.fontSize);
  if (data.fontIndex == LanguageData::kKeep) return;
  // An index without a font is logged by `GetFont`, and the text keeps its font.
  if (const Font* font = LanguageManager::Instance().font.GetFont(data.fontIndex)) text.SetFont(font);
}

// Adds the label if the node has none. The arguments stay as they were.
void SetLBaseKey(Text& text, std::string_view key) { text.GetNode().GetOrAdd<LanguageText>().key = key; }

void SetLEvent(Text& text, Callback<> rebuild) {
  text.GetNode().GetOrAdd<LanguageText>().SetEventFunc(std::move(rebuild));
}

void ExecuteLEvent(Text& text) {
  if (const auto* label = text.GetNode().Find<LanguageBase>()) label->ExecuteEventFunc();
}

}  // namespace twinpath::LanguageExtend
