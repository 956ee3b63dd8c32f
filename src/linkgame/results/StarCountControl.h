#pragma once

#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace twinpath::GameResult {

/// The stars that the level has earned, and a word of praise to match.
class StarCountControl : public Component {
 public:
  /// Pops the stars in, one after another.
  void InitStar();
  void InitCompare();

  void Bind(Fields& fields) override;

 private:
  Ref<Text> textCompare;
  std::vector<Ref<Node>> tfStars;
};

}  // namespace twinpath::GameResult
