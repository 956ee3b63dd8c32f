#pragma once

#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "desktop/SdlDisplay.h"
#include "desktop/SilentAudioDevice.h"

namespace twinpath {

/// The host without a window, whose clock and chance are set from outside, so that a run repeats exactly.
class HeadlessHost : public DesktopHost {
 public:
  HeadlessHost(const HostOptions& options, DateTime now, uint32_t seed);

  SdlDisplay& GetDisplay() const { return *display_; }
  SilentAudioDevice& Audio() const { return *audio_; }
  void SetNow(DateTime now) { now_ = now; }
  void SetLanguage(std::string language) { info_.language = std::move(language); }
  /// What the game asked to have opened; nothing is.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  DateTime Now() const override { return now_; }
  double UnixTime() const override { return now_.SecondsSince(DateTime()); }
  uint32_t Seed() const override { return seed_; }
  void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }
  std::string Clipboard() const override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }

 private:
  bool IsConnected() const override { return true; }

  std::shared_ptr<SdlDisplay> display_;
  std::shared_ptr<SilentAudioDevice> audio_ = std::make_shared<SilentAudioDevice>();
  DateTime now_;
  uint32_t seed_;
  std::vector<std::string> openedUrls_;
  std::string clipboard_;
};

}  // namespace twinpath
