/*
 * Copies the game's textures into a second SDL window and replays a composed frame there, one
 * geometry call for each batch. Texture calls go to the real display first and then to the copy
 * under the same id, so the ids in a frame are valid in both. `Prepare` turns the batches into
 * finished vertex lists and `Draw` only submits them, so each new frame must be prepared before it
 * is drawn. The lists hold raw texture pointers, so destroying a texture they use makes them stale
 * until the next `Prepare`.
 */
#include "bench/BareRenderer.h"

#include <stdexcept>

namespace twinpath::bench {

BareRenderer::BareRenderer(SdlDisplay& display) : display_(display) {
  SDL_InitSubSystem(SDL_INIT_VIDEO);  // the host may close `display` first
  const Vec2Int size(display.Points().window);
  window_.reset(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL));
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) throw std::runtime_error(SDL_GetError());
}

BareRenderer::~BareRenderer() {
  // Textures must go before their renderer, since SDL frees a renderer's textures with it and
  // would leave these pointers dangling.
  textures_.clear();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareRenderer::Prepare(const DrawList& frame) {
  const Viewport viewport = display_.Points();
  calls_.clear();
  for (const DrawList::Batch& batch : frame.batches) {
    Call& call = calls_.emplace_back(Call{textures_.at(batch.texture).get()});
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      // No index list is passed to SDL, so the four corners are spelt out as two triangles. Quad 3
      // reads vertices 12 to 15 and yields six.
      for (const int corner : {0, 1, 2, 2, 3, 0}) {
        const auto& [position, rgba, uv] = frame.vertices[4 * quad + corner];
        const Vec2 at = viewport.ToWindow(position);
        call.vertices.push_back({{at.x, at.y}, {rgba[0], rgba[1], rgba[2], rgba[3]}, {uv.x, uv.y}});
      }
    }
  }
}

void BareRenderer::Draw() {
  SDL_RenderClear(renderer_.get());
  for (const auto& [texture, vertices] : calls_) {
    SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), std::ssize(vertices), nullptr, 0);
  }
  SDL_RenderPresent(renderer_.get());
}

TextureId BareRenderer::CreateTexture(Vec2Int size) {
  const TextureId id = display_.CreateTexture(size);
  textures_[id].reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  SDL_SetTextureBlendMode(textures_[id].get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(textures_[id].get(), SDL_ScaleModeLinear);
  return id;
}

void BareRenderer::Upload(TextureId texture, Vec2Int topLeft, const Bitmap& pixels) {
  display_.Upload(texture, topLeft, pixels);
  const SDL_Rect area{topLeft.x, topLeft.y, pixels.width, pixels.height};
  SDL_UpdateTexture(textures_.at(texture).get(), &area, pixels.pixels.data(), 4 * pixels.width);
}

void BareRenderer::DestroyTexture(TextureId texture) {
  display_.DestroyTexture(texture);
  textures_.erase(texture);
}

}  // namespace twinpath::bench
