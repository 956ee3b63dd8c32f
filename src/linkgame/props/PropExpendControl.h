#pragma once

#include "framework/widgets/MButton.h"
#include "linkgame/props/UpdateProp.h"

namespace twinpath {

/// A prop's button in a level, with its lock and its badges.
class PropExpendControl : public UpdateProp {
 public:
  /// Only the magic stick has a lock.
  Ref<Node> objLock;
  /// Shown when a tutorial or a video pays for the next use.
  Ref<Node> objFree;
  Ref<MButton> pBtn;
  /// The next press costs nothing.
  bool bFree = false;
  /// Uses since the layer started.
  int nUseNum = 0;

  /// At the start of each layer.
  void Init();
  void SetFree(bool free);
  /// Does nothing for a button without a lock.
  void SetLock(bool locked);
  void UpdateBtnBuy(int count) override;
  /// A video can still pay for a use.
  bool IsWatchAdv() const;

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override { pBtn = GetNode().Get<MButton>(); }
};

}  // namespace twinpath
