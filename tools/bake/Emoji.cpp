/*
 * Turns emoji into PNG pictures and embeds them in SVG text. `EmbedEmoji` finds each quoted
 * address, `EmojiPng` draws its glyph in the middle of a square canvas, and the PNG bytes return
 * to the markup as Base64. The font is opened once and shared, so rendering takes a lock, while
 * canvas and encoding belong to each call.
 */
#include "bake/Emoji.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <openssl/evp.h>
#include <utf8.h>

#include <algorithm>
#include <mutex>
#include <span>

#include "bake/BakeError.h"
#include "bake/Fonts.h"
#include "bake/Markup.h"
#include "bake/Surface.h"

namespace twinpath::bake {
namespace {

/// Asks for a character's coloured form, the only one that the font has.
constexpr std::string_view kColourSelector = "\uFE0F";

Surface RenderGlyph(const std::string& emoji) {
  static std::mutex mutex;
  // Taken before the font is first opened, so `TTF_Init` is covered too. A font that failed to
  // open stays null, and later calls throw as well.
  const std::scoped_lock lock(mutex);
  constexpr int kOnlySize = 109;
  static TTF_Font* const font = TTF_Init() == 0 ? TTF_OpenFont(kEmojiFont, kOnlySize) : nullptr;
  if (!font) throw BakeError(kEmojiFont, "it cannot be opened as a font");

  const std::string text = PlainEmoji(emoji);
  if (text.empty() || !TTF_GlyphIsProvided32(font, utf8::peek_next(text.begin(), text.end()))) {
    throw std::runtime_error("the emoji font has no \"" + emoji + '"');
  }
  Surface glyph = Adopt(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  // A sequence that the font cannot join is drawn side by side; beyond 136 * 3 / 2 = 204 pixels it
  // is refused.
  if (glyph->w > kEmojiPixels * 3 / 2) throw std::runtime_error('"' + emoji + "\" is more than one emoji");
  return glyph;
}

/// The font's colours come multiplied by their opacity, which in a PNG would show as a dark fringe.
void Unpremultiply(SDL_Surface& canvas) {
  for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(canvas.pixels), canvas.w * canvas.h)) {
    if (pixel.a == 0) continue;
    // A channel of 64 at opacity 128 becomes 64 * 255 / 128 = 127. The limit of 255 catches a
    // channel that is larger than its opacity, which would otherwise wrap round.
    for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
  }
}

std::string Base64(std::string_view bytes) {
  // Each begun group of three bytes takes four characters: 4 bytes give 6 / 3 * 4 = 8. The zero
  // that `EVP_EncodeBlock` adds falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return text;
}

}  // namespace

std::string PlainEmoji(const std::string& emoji) { return ReplaceAll(emoji, kColourSelector, ""); }

std::string EmojiPng(const std::string& emoji) {
  const Surface glyph = RenderGlyph(emoji);
  const Surface canvas =
      Adopt(SDL_CreateRGBSurfaceWithFormat(0, kEmojiPixels, kEmojiPixels, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Rect place{(kEmojiPixels - glyph->w) / 2, (kEmojiPixels - glyph->h) / 2};
  // Copies colour and opacity unchanged; blending would multiply the colours by the opacity once
  // more.
  SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(glyph.get(), nullptr, canvas.get(), &place);
  Unpremultiply(*canvas);

  // Twice the raw pixels is more than any PNG of them takes.
  std::string png(2 * canvas->pitch * canvas->h, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool saved = IMG_SavePNG_RW(canvas.get(), stream, 0) == 0;
  // The stream's position is the length of the PNG, so it must be read before the stream is
  // closed.
  png.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) throw std::runtime_error(SDL_GetError());
  return png;
}

std::string EmbedEmoji(std::string svg) {
  constexpr std::string_view kScheme = "emoji:";
  for (const char quote : {'"', '\''}) {
    const std::string opening = quote + std::string(kScheme);
    // Searching from the start again still ends, because a replaced address begins with "data:"
    // and no longer matches.
    for (size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening)) {
      const size_t start = at + opening.size();
      const std::string emoji = svg.substr(start, svg.find(quote, start) - start);
      svg.replace(at + 1, kScheme.size() + emoji.size(), "data:image/png;base64," + Base64(EmojiPng(emoji)));
    }
  }
  return svg;
}

std::vector<std::string> SplitEmoji(std::string_view run) {
  std::vector<std::string> pieces;
  for (auto at = run.begin(); at != run.end();) {
    const auto start = at;
    utf8::next(at, run.end());
    if (std::string_view(start, at) != kColourSelector) pieces.emplace_back(start, at);
  }
  return pieces;
}

}  // namespace twinpath::bake
