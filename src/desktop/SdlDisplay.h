#pragma once

#include <filesystem>
#include <memory>

#include "desktop/Viewport.h"
#include "engine/host/Display.h"

namespace twinpath {

/// A window that SDL draws in with OpenGL.
class SdlDisplay : public Display {
 public:
  enum class Kind {
    OnScreen,
    /// Needs no display. It is opened only when something is first drawn, since most runs never look.
    Offscreen,
  };

  /// A size of zero fits the window to the display. Throws, with a sentence for the player, when there is
  /// none.
  SdlDisplay(Kind kind, Vec2Int size);
  ~SdlDisplay() override;

  void SetTitle(const std::string& title, const std::filesystem::path& iconFile);
  /// The canvas in the window's points, which pointer events are given in.
  Viewport Points() const;
  void SaveScreenshot(const DrawList& frame, const std::filesystem::path& file);

  float PixelsPerUnit() const override { return Pixels().Scale(); }
  TextureId CreateTexture(Vec2Int size) override;
  void Upload(TextureId texture, Vec2Int topLeft, const Bitmap& pixels) override;
  void DestroyTexture(TextureId texture) override;
  void Present(const DrawList& frame) override;
  void SetTextInput(std::optional<Rect> field) override;

 private:
  struct Window;

  Window& Opened();
  Viewport Pixels() const;
  void Draw(const DrawList& frame);

  Kind kind_;
  Vec2Int size_;
  Vec2 canvas_{};
  std::unique_ptr<Window> window_;
};

}  // namespace twinpath
