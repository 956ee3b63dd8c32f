/*
 * Builds the engine's services around one scene and carries them through each frame: replies and
 * messages come first, then input, components and tweens, and last the commit to the store. The
 * host steps it and asks `IdleSeconds` how long it may wait in between. `App()` gives access to
 * the instance from the end of its construction to the end of its destruction.
 */
#include "engine/Application.h"

#include <limits>

#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"

namespace twinpath {
namespace {

Application* running = nullptr;

}  // namespace

Application& App() {
  Check(running, "no application is running");
  return *running;
}

const Object* WholeRun() { return &App(); }

void AtEndOfRun(std::function<void()> cleanup) { App().cleanups_.push_back(std::move(cleanup)); }

Application::Application(Host& host)
    : host_(host),
      store_(std::make_unique<KeyValueStore>(host.Info().saveFile)),
      http_(std::make_unique<HttpClient>()),
      components_(std::make_unique<ComponentRegistry>()),
      resources_(std::make_unique<Resources>(host.Info().assetsFolder)),
      renderer_(std::make_unique<Renderer>(host.Service<Display>())),
      scene_(std::make_unique<Scene>(host.Info().canvasSize)),
      input_(std::make_unique<Input>(scene_->Root())) {
  // `running` is set after the members are built, so none of their constructors can use `App()`.
  Check(!running, "an application is running already");
  running = this;
  AddEngineComponents(*components_);
}

Application::~Application() {
  // The scene goes first, while the services that its components may use still exist. Cleanups
  // then run last in, first out; each is taken off the list before it is called, so it may add
  // another. `running` is cleared last because they may still call `App()`.
  scene_->Clear();
  Expire();
  while (!cleanups_.empty()) {
    const std::function<void()> cleanup = std::move(cleanups_.back());
    cleanups_.pop_back();
    cleanup();
  }
  running = nullptr;
}

Node& Application::Root() const { return scene_->Root(); }

void Application::Step(float seconds) {
  // Whatever wakes the game from now on gets the next frame, as this one may already have passed it by.
  woken_ = false;
  frameSeconds_ = seconds;
  time_ += seconds;
  // Cleared before anything updates, as the wishes made during this frame are what `IdleSeconds`
  // reads after it.
  wakeWithin_ = std::numeric_limits<double>::infinity();
  http_->Poll();
  DeliverMessages();
  input_->Dispatch();
  scene_->Update(seconds);
  Tweens::Step(seconds);
  scene_->FinishFrame();
  store_->Commit(time_);
}

double Application::IdleSeconds() const {
  if (!messages_.empty() || http_->Busy() || input_->IsQueued() || woken_ || store_->HasTroubleToTell())
    return 0;
  // The nearest of the due times wins. With `time_` at 10 and the next commit at 12.5, the store
  // allows 2.5 seconds; a commit already overdue counts as 0, not as a negative wait.
  return std::min({wakeWithin_, Tweens::SecondsToNextChange(), double{scene_->SecondsToNextRoutine()},
                   std::max(store_->NextCommit() - time_, 0.0)});
}

void Application::Wake() {
  woken_ = true;
  host_.Wake();
}

void Application::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  input_->CancelPointers();
  scene_->TellPause(paused);
  // A paused game gets no more steps, so what the scene wrote on hearing of the pause would
  // otherwise stay uncommitted.
  store_->Commit(time_);
}

void Application::SetFocused(bool focused) {
  if (!focused) input_->CancelPointers();
  scene_->TellFocus(focused);
}

void Application::Close() {
  SetPaused(true);
  scene_->TellQuit();
  // Saves what was written on hearing of the end, which the commit in `SetPaused` came too early
  // for.
  store_->Commit(time_);
}

void Application::SendMessage(std::string nodeName, std::string method, std::string text) {
  messages_.push_back({std::move(nodeName), std::move(method), std::move(text)});
}

void Application::DeliverMessages() {
  // The list is taken out first, so a message sent by a handler waits for the next frame instead
  // of growing the list under the loop.
  for (const Message& message : std::exchange(messages_, {})) {
    for (Node* node : Root().Subtree(false)) {
      if (node->Name() != message.nodeName) continue;
      // By index, since a handler may add components to the node. The first node of that name gets
      // the message, and later namesakes do not.
      for (size_t i = 0; i < node->Components().size(); ++i) {
        node->Components()[i]->OnMessage(message.method, message.text);
      }
      break;
    }
  }
}

}  // namespace twinpath
