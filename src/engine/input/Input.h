#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace twinpath {

/// Takes what the host reports of fingers, mouse and keys, and hands it to components at the start of a
/// frame.
class Input {
 public:
  explicit Input(Node& root) : root_(root) {}

  // From the host. Positions are world points.
  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id, Vec2 position);
  void Wheel(Vec2 position, float notches);
  void PressBack();
  void PressKey(Key key);
  void TypeText(std::string text);
  void Compose(std::string text);

  /// Delivers what has come in since the last frame.
  void Dispatch();
  /// True while some of it waits for the next frame.
  bool IsQueued() const { return !queue_.empty(); }
  /// Ends every press and drag now, without a click.
  void CancelPointers();

  /// True during the one frame in which the back key went down.
  bool BackPressed() const { return backPressed_; }
  /// While its owner exists, the back key goes to `handler` alone: for what the host lays over the game.
  void CaptureBack(Callback<> handler) { backCapture_ = std::move(handler); }
  /// Gives the keyboard to a component that is a `KeyboardHandler`, or to none. A press elsewhere takes it
  /// away.
  void SetFocus(Component* component);
  Component* Focus() const { return focus_.Get(); }

  /// The topmost node that catches a touch at this point; none when there is none or it is not interactable.
  Node* NodeAt(Vec2 position) const;
  /// The component that a press at this point would go to.
  Component* PressTargetAt(Vec2 position) const;

 private:
  struct Touch {
    PointerEvent event;
    Ref<Component> pressed;
    Ref<Component> grabbed;
    bool dragging = false;
  };

  void Down(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Up(int id, Vec2 position);
  void Cancel(const Touch& touch);
  void ToKeyboard(std::function<void(KeyboardHandler&)> event);

  Node& root_;
  std::vector<std::function<void()>> queue_;
  std::map<int, Touch> touches_;
  Ref<Component> focus_;
  Callback<> backCapture_;
  bool backPressed_ = false;
  bool frameIsFull_ = false;
};

}  // namespace twinpath
