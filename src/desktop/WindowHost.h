#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/QuitSignals.h"
#include "desktop/SdlDisplay.h"

union SDL_Event;

namespace twinpath {

class Application;

/// The host that a person plays on: a window, the mouse and the keyboard, the real clock.
class WindowHost : public DesktopHost {
 public:
  explicit WindowHost(const HostOptions& options);

  /// Runs frames until the window is closed, a signal arrives or the game quits.
  void Run(Application& app);

  DateTime Now() const override;
  double UnixTime() const override;
  uint32_t Seed() const override;
  void Wake() override;
  void OpenUrl(const std::string& url) override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;

 private:
  bool IsConnected() const override;
  void Handle(const SDL_Event& event, Application& app);

  std::shared_ptr<SdlDisplay> display_;
  /// Heard for as long as the display lives, which SDL's events need.
  QuitSignals signals_;
  bool mustRedraw_ = true;
};

}  // namespace twinpath
