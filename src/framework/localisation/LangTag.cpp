/*
 * Puts the translated text or picture on a node, once at creation and again at each run of the
 * tags in `Lang`. `tp` chooses the component to change; `id` matters only for texts, as pictures
 * are found by the name of the sprite they show.
 */
#include "framework/localisation/LangTag.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/localisation/Lang.h"

namespace twinpath {
namespace {

// Without a translation, as in English, the sprite is given back unchanged.
const Sprite* Translated(const Sprite* sprite) {
  const Sprite* translated = sprite ? Lang::GetLangImage(sprite->Name()) : nullptr;
  return translated ? translated : sprite;
}

}  // namespace

void LangTag::Bind(Fields& fields) {
  fields.Optional("id", id);
  fields.Optional("tp", tp);
}

void LangTag::OnCreate() {
  // Registered first, because `Init` may itself switch the language through `Lang::Get`.
  Lang::AddTag({this, &LangTag::Init});
  Init();
}

void LangTag::Init() {
  switch (tp) {
    case TagType::Text:
      if (auto* text = GetNode().Find<Text>()) return text->SetText(Lang::Get(id));
      return Log::Error("LangTag myText is null");
    case TagType::Image:
      if (auto* image = GetNode().Find<Image>()) return image->SetSprite(Translated(image->GetSprite()));
      return Log::Error("LangTag image is null");
    case TagType::RawImage:
      if (auto* image = GetNode().Find<RawImage>()) return image->SetTexture(Translated(image->Texture()));
      return Log::Error("LangTag rawImage is null");
  }
}

}  // namespace twinpath
