/*
 * Looks characters up through a list of faces and caches each answer: the face and metrics, the
 * kerning of pairs and the glyph pictures. Find comes first in every query, and it opens faces in
 * order only until one has the character.
 */
#include "engine/text/Font.h"

#include "engine/Application.h"
#include "engine/data/Serial.h"
#include "engine/host/Host.h"

namespace twinpath {
namespace {

constexpr char32_t kStandIn = U'?';
/// Outlines that differ by less than this many pixels share a picture.
constexpr float kGrowthStep = 0.25f;

}  // namespace

Font::Font(const Json& definition, std::filesystem::path folder)
    : folder_(std::move(folder)), faces_(FromJson<std::vector<Face>>(definition["faces"])) {}

float Font::Kerning(char32_t left, char32_t right) const {
  // Fall-back faces hold ideographs, which stand on a fixed grid.
  const Face* first = &faces_.front();
  if (Find(left).face != first || Find(right).face != first) return 0;
  const auto [entry, isNew] = kerning_.try_emplace({Find(left).code, Find(right).code});
  if (isNew) entry->second = first->opened->Kerning(entry->first.first, entry->first.second);
  return entry->second;
}

const Glyph* Font::GlyphOf(char32_t code, int pixelsPerEm, float outline) const {
  const auto& [face, drawn, metrics] = Find(code);
  if (metrics.ink.IsEmpty()) return nullptr;
  // With embolden 0.02, no outline and 40 pixels per em, 0.8 rounds to 0.75.
  const float growth = std::round((face->embolden + outline) * pixelsPerEm / kGrowthStep) * kGrowthStep;
  const std::tuple key(drawn, pixelsPerEm, growth);
  // The Glyph is built only for a new key, and map nodes never move, so the pointer outlives later
  // insertions.
  return &glyphs_.try_emplace(key, *face->opened, drawn, metrics.ink, pixelsPerEm, growth).first->second;
}

const Font::Character& Font::Find(char32_t code) const {
  if (const auto known = characters_.find(code); known != characters_.end()) return known->second;
  for (Face& face : faces_) {
    if (const auto metrics = Open(face).Measure(code)) return characters_[code] = {&face, code, *metrics};
  }
  if (code == kStandIn) throw DataError("A font has no letters.");
  return characters_[code] = Find(kStandIn);
}

Typeface& Font::Open(Face& face) const {
  if (!face.opened) face.opened = App().GetHost().Service<FontLoader>().Open(folder_ / face.file);
  if (!face.opened) throw DataError("The font " + (folder_ / face.file).string() + " cannot be read.");
  return *face.opened;
}

}  // namespace twinpath
