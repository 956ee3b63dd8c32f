#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// Blocks input, and may show a spinner (`tfRoot`) meanwhile. See `SceneMgr::OpenWaiting`.
class WaitingDialog : public DialogBase {
 public:
  /// When its time is up the overlay is destroyed if `destroy`, and otherwise hidden.
  void Show(float destroyTime, float showTime, Callback<> callback, bool destroy);
  void Destroy_();

 protected:
  void OnCreate() override;

 private:
  Tween schedule_;
};

}  // namespace twinpath
