#include "desktop/WindowHost.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "desktop/DesktopNotifications.h"
#include "desktop/SdlAudioDevice.h"
#include "desktop/SdlInput.h"
#include "desktop/SdlPointer.h"
#include "desktop/WallClock.h"
#include "engine/Application.h"
#include "engine/render/Renderer.h"

namespace twinpath {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::microseconds(16'667);
/// After a stall the game slows down rather than jumps, so the player loses no time on the level's clock.
constexpr float kLongestStep = 0.1f;
constexpr int kBackgroundWaitMilliseconds = 500;
/// The longest that one wait for input lasts; a game left alone for longer wakes to look again.
constexpr double kLongestWaitSeconds = 3600;

/// Waits for an event until `seconds` after `since`, or for ever when the time is infinite. True with one.
bool WaitForEvent(SDL_Event& event, Clock::time_point since, double seconds) {
  if (std::isinf(seconds)) return SDL_WaitEvent(&event) != 0;
  const auto until = since + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(std::min(seconds, kLongestWaitSeconds)));
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
  return SDL_WaitEventTimeout(&event, static_cast<int>(std::max<int64_t>(left, 0))) != 0;
}

std::string DeviceLanguage() {
  const SdlPointer<SDL_Locale> locales(SDL_GetPreferredLocales());
  return locales && locales->language && std::string_view(locales->language) == "zh" ? "ChineseSimplified"
                                                                                     : "English";
}

}  // namespace

WindowHost::WindowHost(const HostOptions& options)
    : DesktopHost(options),
      display_(std::make_shared<SdlDisplay>(SdlDisplay::Kind::OnScreen, options.windowSize)) {
  display_->SetTitle(info_.productName, IconFile());
  info_.canvasSize = display_->Points().canvas;
  info_.language = DeviceLanguage();
  Provide<Display>(display_);
  Provide<AudioDevice>(std::make_shared<SdlAudioDevice>());
}

void WindowHost::Run(Application& app) {
  Clock::time_point lastFrame = Clock::now();
  // Game time that the game was left to itself after the last frame, as it had nothing to do until then.
  double idle = 0;
  // Until its first frame is shown the game is starting, and a frame with nothing to show is no still screen.
  bool hasShown = false;
  while (!app.IsQuitting()) {
    SDL_Event event;
    if (app.IsPaused()) {
      Notifications().DeliverDue(Now());
      if (SDL_WaitEventTimeout(&event, kBackgroundWaitMilliseconds)) Handle(event, app);
      lastFrame = Clock::now();
      idle = 0;
      continue;
    }
    if (idle > 0 && WaitForEvent(event, lastFrame, idle)) Handle(event, app);
    while (SDL_PollEvent(&event)) Handle(event, app);
    if (app.IsPaused()) continue;

    const Clock::time_point now = Clock::now();
    // The time that the game was left to itself is game time like any other: a wait is no stall.
    const double elapsed = std::chrono::duration<double>(now - lastFrame).count();
    app.Step(static_cast<float>(std::min(elapsed, idle + kLongestStep)));
    lastFrame = now;

    Renderer& renderer = app.GetRenderer();
    const bool draw = renderer.Compose(app.Root()) || mustRedraw_;
    mustRedraw_ = false;
    if (draw) display_->Present(renderer.Frame());
    hasShown = hasShown || draw;
    // After a frame that showed nothing new, a game with nothing due for a while waits for input until the
    // next thing is due, rather than step a still screen sixty times a second.
    idle = draw || !hasShown ? 0 : app.IdleSeconds();
    if (idle > std::chrono::duration<double>(kFrame).count()) continue;
    idle = 0;
    // A drawn frame stops short of its time, so that the display's own beat, where there is one, sets the
    // pace.
    std::this_thread::sleep_until(now + (draw ? kFrame - std::chrono::milliseconds(1) : kFrame));
  }
  app.Close();
}

void WindowHost::Handle(const SDL_Event& event, Application& app) {
  if (event.type == SDL_QUIT) return app.Quit();  // SDL reports SIGINT and SIGTERM this way too
  if (event.type != SDL_WINDOWEVENT) return ForwardInput(event, display_->Points(), app.GetInput());

  mustRedraw_ = true;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return app.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return app.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return app.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return app.SetFocused(false);
  }
}

DateTime WindowHost::Now() const { return WallClockAt(UnixTime()); }

double WindowHost::UnixTime() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

uint32_t WindowHost::Seed() const { return std::random_device()(); }

void WindowHost::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::string WindowHost::Clipboard() const { return SdlPointer<char>(SDL_GetClipboardText()).get(); }

void WindowHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool WindowHost::IsConnected() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool connected = false;
  for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
    const bool hasAddress =
        i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    connected |= hasAddress && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return connected;
}

}  // namespace twinpath
