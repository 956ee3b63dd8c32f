#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace twinpath {

class Text;

/// One line of text that the player edits. Its label slides sideways to keep the caret in sight.
class InputField : public Component, public PressHandler, public KeyboardHandler {
 public:
  Signal<const std::string&> onValueChanged;
  /// Raised when the keyboard leaves the field: by Enter or by a press elsewhere.
  Signal<const std::string&> onEndEdit;

  std::string Value() const;
  void SetText(std::string_view text);
  /// Takes the keyboard, as a tap would.
  void Focus();
  bool IsFocused() const;

  void Bind(Fields& fields) override;
  bool Catches(Vec2 point, const Rect& nodeRect) const override { return nodeRect.Contains(point); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

 protected:
  void OnEnable() override { Show(); }
  void OnUpdate(float seconds) override;
  void OnDisable() override;

 private:
  /// Replaces the characters from `from` up to `to` with as much of `text` as is allowed.
  void Replace(size_t from, size_t to, std::string_view text);
  float WidthUpTo(size_t index) const;
  void Show();

  Ref<Text> label_;
  Ref<Node> placeholder_;
  Ref<Node> caret_;
  int characterLimit_ = 200;

  std::u32string value_;
  std::string composition_;
  size_t caretIndex_ = 0;
  float slide_ = 0;
  float sinceEdit_ = 0;
};

}  // namespace twinpath
