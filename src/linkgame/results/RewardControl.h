#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace twinpath::GameResult {

/// The bars of a result dialog: the star chest, and the pig bank, which stays hidden.
class RewardControl : public Component {
 public:
  void Init();
  /// Puts the level's stars into the chest, as far as they fit, and runs `callback` when the bar has moved.
  void DistributeChest(Callback<> callback);
  /// Shows the next chest, empty.
  void UpdateChestMax();
  /// Shows the pig bank's bar and counts it from one amount of gold to another.
  void DistributePig(int start, int end, Callback<> callback);

  void Bind(Fields& fields) override;

 private:
  void ShowChest(int stars);

  Ref<Text> textProgressChest, textProgressPig;
  Ref<Image> imgProgressChest, imgProgressPig;
  Ref<Node> tfChest;
};

}  // namespace twinpath::GameResult
