/*
 * Drives the game from SDL's event queue and the real clock. While the game is paused the loop
 * looks for events and due notifications at long intervals; otherwise it waits as long as the
 * pacing allows, handles the queued events, steps the game, and presents a frame if something
 * changed. Window events pause, resume or focus the application, and the rest goes to its input.
 * `Wake` ends a wait by pushing an event that carries nothing.
 */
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
#include "engine/Pacing.h"
#include "engine/render/Renderer.h"

namespace twinpath {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::microseconds(16'667);
constexpr int kBackgroundWaitMilliseconds = 500;
/// Says only that the game has something to do: see `Wake`.
constexpr uint32_t kWakeEvent = SDL_USEREVENT;

/// The steady clock in seconds.
double Seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

/// Waits for an event until that time of `Seconds`. True with one.
bool WaitForEvent(SDL_Event& event, double until) {
  // Rounded up, as 0.4 ms cut down to 0 would return at once and keep the loop spinning until the
  // time came.
  const int left = static_cast<int>(std::ceil(std::max(until - Seconds(), 0.0) * 1000));
  return SDL_WaitEventTimeout(&event, left) != 0;
}

std::string DeviceLanguage() {
  const SdlPointer<SDL_Locale> locales(SDL_GetPreferredLocales());
  // The first preferred locale decides, whatever its country; with no locale at all the game is in
  // English.
  return locales && locales->language && std::string_view(locales->language) == "zh" ? "ChineseSimplified"
                                                                                     : "English";
}

}  // namespace

WindowHost::WindowHost(const HostOptions& options)
    : DesktopHost(options),
      display_(std::make_shared<SdlDisplay>(SdlDisplay::Kind::OnScreen, options.windowSize)) {
  display_->SetTitle(info_.productName, IconFile());
  // Set here because the application's constructor reads the canvas size for its scene and asks
  // for the display service for its renderer.
  info_.canvasSize = display_->Points().canvas;
  info_.language = DeviceLanguage();
  Provide<Display>(display_);
  Provide<AudioDevice>(std::make_shared<SdlAudioDevice>());
}

void WindowHost::Run(Application& app) {
  Pacing pacing(app, Seconds());
  while (!app.IsQuitting()) {
    SDL_Event event;
    if (app.IsPaused()) {
      Notifications().DeliverDue(Now());
      if (SDL_WaitEventTimeout(&event, kBackgroundWaitMilliseconds)) Handle(event, app);
      // Moves the pacing's clock along, so that time in the background is not played as game time
      // on the return.
      pacing.Restart(Seconds());
      continue;
    }
    // A still screen waits for input until the next thing is due, and is then stepped through the wait
    // before it sees the input.
    if (const std::optional<double> until = pacing.WaitUntil()) {
      const bool woken = WaitForEvent(event, *until);
      pacing.EndWait(Seconds());
      if (woken) Handle(event, app);
    }
    while (SDL_PollEvent(&event)) Handle(event, app);
    // One of the events just handled may have paused the game, and a paused game is not stepped.
    if (app.IsPaused()) continue;

    // Taken before the work of the frame, so that the sleep below covers just what the work leaves
    // of the frame's time.
    const Clock::time_point now = Clock::now();
    app.Step(pacing.StepTo(std::chrono::duration<double>(now.time_since_epoch()).count()));
    Renderer& renderer = app.GetRenderer();
    // `Compose` stands first so that it runs even when a redraw is due anyway; the other way
    // round, `||` would skip it and an old frame would be presented.
    const bool draw = renderer.Compose(app.Root()) || mustRedraw_;
    mustRedraw_ = false;
    if (draw) display_->Present(renderer.Frame());
    pacing.Shown(draw);
    // With nothing due soon, the wait for events at the top of the loop takes the place of the
    // sleep.
    if (pacing.WaitUntil()) continue;
    // A drawn frame stops short of its time, so that the display's own beat, where there is one, sets the
    // pace.
    std::this_thread::sleep_until(now + (draw ? kFrame - std::chrono::milliseconds(1) : kFrame));
  }
  app.Close();
}

void WindowHost::Handle(const SDL_Event& event, Application& app) {
  if (event.type == SDL_QUIT) return app.Quit();  // so are SIGINT and SIGTERM reported
  if (event.type == kWakeEvent) return;
  if (event.type != SDL_WINDOWEVENT) return ForwardInput(event, display_->Points(), app.GetInput());

  // The window may have lost its picture or changed its size while the scene stayed the same, so
  // the next frame is presented even if nothing in it is new.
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

void WindowHost::Wake() {
  SDL_Event wake{};
  wake.type = kWakeEvent;
  // SDL lets other threads push events, which makes this fit for calls from outside the main loop.
  SDL_PushEvent(&wake);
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
    // One running interface with an IP address, other than loopback, is enough. This does not tell
    // whether a server can be reached through it.
    connected |= hasAddress && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return connected;
}

}  // namespace twinpath
