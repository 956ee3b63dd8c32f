#pragma once

#include <utility>

#include "engine/ui/Text.h"

namespace twinpath {

/// A mini-game's score. Points count at once, but show only when the icon that carries them has landed.
class UpdateScoreControl : public Component {
 public:
  int nScore = 0;

  void SetScore(int value);
  /// Adds `value`, and flies an icon from `tfStartPos` to the counter.
  void ModifyScore(int value, const Node& tfStartPos);
  /// Adds `value` without showing it, and gives the score before.
  int ModifyScore(int value) { return std::exchange(nScore, nScore + value); }
  void UpdateText(int value);
  void UpdateText() { UpdateText(nScore); }

  void Bind(Fields& fields) override;

 private:
  void Land(Node& icon);

  Ref<Text> textui;
  /// Copies of `tfIco` fly within `tfParent` to `tfEndPos`.
  Ref<Node> tfIco, tfEndPos, tfParent;
};

}  // namespace twinpath
