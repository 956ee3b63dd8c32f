#pragma once

#include <vector>

#include "minigames/klotski/SlotItem.h"

namespace twinpath::GameKlotski {

/// Finds the group that a tile belongs to.
class JudgetLinkControl : public Component {
 public:
  /// The tiles that the last test found.
  std::vector<Ref<SlotItem>> ltJudgetLinks;

  /// Whether `root` and the two other tiles of its kind touch side by side.
  bool IsLinkOne(const SlotItem& root);
};

}  // namespace twinpath::GameKlotski
