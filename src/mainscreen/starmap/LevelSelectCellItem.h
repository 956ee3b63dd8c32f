#pragma once

#include "framework/widgets/MButton.h"
#include "mainscreen/starmap/StarMapMgr.h"

namespace twinpath::StarMap {

/// A row of the level select. Its children are the levels' buttons.
class LevelSelectCellItem : public Component {
 public:
  void InitData(int row, const StarMapCfg& star);
  void ClickBtnGoLevel(MButton& button);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ShowLevel(Node& slot, int index) const;

  const Sprite* spPassed_ = nullptr;
  const Sprite* spNext_ = nullptr;
  const Sprite* spLocked_ = nullptr;
};

}  // namespace twinpath::StarMap
