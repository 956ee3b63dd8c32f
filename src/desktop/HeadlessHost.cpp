/*
 * Completes the shared host with an offscreen display and silent audio, and takes the canvas size
 * from that display.
 */
#include "desktop/HeadlessHost.h"

namespace twinpath {

HeadlessHost::HeadlessHost(const HostOptions& options, DateTime now, uint32_t seed)
    : DesktopHost(options), now_(now), seed_(seed) {
  // A zero size falls back to the canvas size already in info_.
  const Vec2Int size = options.windowSize == Vec2Int(0) ? Vec2Int(info_.canvasSize) : options.windowSize;
  display_ = std::make_shared<SdlDisplay>(SdlDisplay::Kind::Offscreen, size);
  info_.canvasSize = display_->Points().canvas;
  Provide<Display>(display_);
  Provide<AudioDevice>(audio_);
}

}  // namespace twinpath
