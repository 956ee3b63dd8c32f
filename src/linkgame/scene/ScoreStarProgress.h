#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace twinpath {

class Image;

/// The level's score, shown as a bar that lights three stars as it fills.
class ScoreStarProgress : public Component {
 public:
  /// Takes the stars' thresholds from the level, and starts at 0 or at the resumed score.
  void Init();
  /// Adds points without showing them, and gives the score before.
  int ModifyScore(int points) { return std::exchange(nScore, nScore + points); }
  /// Shows `value`, which lags behind the score while stars are in the air.
  void UpdateScore(int value);
  void UpdateScore() { UpdateScore(nScore); }
  void SetScore(int score);
  int GetScore() const { return nScore; }
  /// From 0 to 3.
  int GetStarCount() const;

  void Bind(Fields& fields) override;

  Ref<Image> imgProgress;
  /// Holds the unlit stars, "ImgStarBg1" and so on.
  Ref<Node> tfScore;
  std::vector<Ref<Node>> tfStars;

 private:
  int nScore = 0;
  std::array<int, 3> nStarRatios{};
};

}  // namespace twinpath
