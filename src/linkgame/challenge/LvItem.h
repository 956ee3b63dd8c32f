#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"

namespace twinpath::Challenge {

/// A level on the challenge map.
class LvItem : public Component {
 public:
  enum class State { Locked, Current, Cleared };

  /// Gets the level's index.
  Callback<int> clickCallback;

  void Init(State newState, int newIndex, Vec2 position);
  /// Shows that the level can be played.
  void Ready() { playingIcon->SetActive(true); }

  void Bind(Fields& fields) override;

 private:
  static void SetStarCount(Node& root, int n);
  void Click();

  Ref<Node> playingIcon, clearanceIcon, tfStarLayer;
  /// The level's number, once for each look.
  Ref<Text> value1, value2, value3;
  State state = State::Locked;
  int index = 0;
};

}  // namespace twinpath::Challenge
