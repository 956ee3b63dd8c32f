#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace twinpath {

class ComponentRegistry;
class Host;
class HttpClient;
class Input;
class KeyValueStore;
class Node;
class Renderer;
class Resources;
class Scene;

/// One run of the game: the scene, the engine's services and all run-scoped state. There is one at a time;
/// the host calls `Step` and `GetRenderer().Compose` once a frame.
class Application : public Object {
 public:
  /// Throws when the assets or the save cannot be opened, with a sentence for the player.
  explicit Application(Host& host);
  ~Application() override;

  Host& GetHost() const { return host_; }
  Scene& GetScene() const { return *scene_; }
  Node& Root() const;
  Input& GetInput() const { return *input_; }
  Resources& GetResources() const { return *resources_; }
  Renderer& GetRenderer() const { return *renderer_; }
  KeyValueStore& Store() const { return *store_; }
  HttpClient& Http() const { return *http_; }
  ComponentRegistry& Components() const { return *components_; }

  /// Advances the game by one frame. All that the frame wrote to the store is then saved as one.
  void Step(float seconds);
  /// The length of the current frame, and game time since the start, in seconds.
  float FrameSeconds() const { return frameSeconds_; }
  double Time() const { return time_; }

  /// For a component that changes by itself, beside tweens and routines: it wants a frame within that much
  /// game time, zero for the next. Asked anew in each frame.
  void WakeWithin(double seconds) { wakeWithin_ = std::min(wakeWithin_, seconds); }
  /// How long after this frame the game would do and show nothing new without input: until the next tween,
  /// routine, reply, message, input still queued, work posted from another thread, component's wish or try at
  /// a save that failed. Zero while anything moves or a save's trouble is yet to be told; infinite while all
  /// is still. A host that waits for input meanwhile spends the time waited before it hands the game the
  /// input that ended the wait.
  double IdleSeconds() const;
  /// From any thread: something waits for the next frame, so a host that waits for input stops waiting.
  void Wake();

  /// Going to the background and coming back. The host does not step a paused game.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetFocused(bool focused);
  /// Asks the host to close the game after this frame.
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }
  /// Pauses, so that the game saves what is in progress, and then tells it that this is the end.
  void Close();

  /// For the native side: in the next frame, the components of the node so named get `OnMessage`.
  void SendMessage(std::string nodeName, std::string method, std::string text);

 private:
  friend void AtEndOfRun(std::function<void()> cleanup);

  struct Message {
    std::string nodeName, method, text;
  };

  void DeliverMessages();

  Host& host_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<ComponentRegistry> components_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Input> input_;
  std::vector<std::function<void()>> cleanups_;
  std::vector<Message> messages_;
  float frameSeconds_ = 0;
  double time_ = 0;
  double wakeWithin_ = 0;
  std::atomic<bool> woken_ = false;
  bool paused_ = false;
  bool quitting_ = false;
};

/// The running application.
Application& App();

}  // namespace twinpath
