#pragma once

#include "engine/ui/RecyclingList.h"
#include "mainscreen/starmap/LevelSelectCellItem.h"

namespace twinpath::StarMap {

/// Lists the levels of one star.
class LevelSelectScrollView : public RecyclingList {
 public:
  /// Set it before the first frame.
  StarMapCfg cfg;

 protected:
  void OnStart() override { ResetItems(cfg.count() / ItemTemplate().Child("Root").ChildCount() + 1); }
  void FillRow(Node& item, int row) override {
    item.Child("Root").Get<LevelSelectCellItem>().InitData(row, cfg);
  }
};

}  // namespace twinpath::StarMap
