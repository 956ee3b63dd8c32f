#pragma once

#include <map>
#include <vector>

#include "desktop/SdlDisplay.h"
#include "desktop/SdlPointer.h"

namespace twinpath::bench {

/// Stands between the game and its display and copies each texture into a second window, where it can draw
/// the game's frames with nothing but SDL calls.
class BareRenderer : public Display {
 public:
  /// `display` is open already.
  explicit BareRenderer(SdlDisplay& display);
  ~BareRenderer() override;

  /// Converts a frame ahead of time, so that `Draw` has no work of its own.
  void Prepare(const DrawList& frame);
  void Draw();

  float PixelsPerUnit() const override { return display_.PixelsPerUnit(); }
  TextureId CreateTexture(Vec2Int size) override;
  void Upload(TextureId texture, Vec2Int topLeft, const Bitmap& pixels) override;
  void DestroyTexture(TextureId texture) override;
  void Present(const DrawList& frame) override { display_.Present(frame); }
  void SetTextInput(std::optional<Rect> field) override { display_.SetTextInput(field); }

 private:
  struct Call {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
  };

  SdlDisplay& display_;
  SdlPointer<SDL_Window> window_;
  SdlPointer<SDL_Renderer> renderer_;
  std::map<TextureId, SdlPointer<SDL_Texture>> textures_;
  std::vector<Call> calls_;
};

}  // namespace twinpath::bench
