#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animation.h"

namespace twinpath {

/// Is given a clip's name: `{this, &Hammer::Strike}` or `{this, [this](auto) { ... }}`.
using ClipCallback = Callback<std::string_view>;

/// What `AnimationControl` and `AnimatorControl` share: the events of the clip player on their node, as
/// callbacks.
class ClipControl : public Component {
 public:
  /// Destroys the node when any clip ends, after the callbacks.
  bool bDestroy = false;

  void SetEventFinish(ClipCallback callback) { funcFinish = std::move(callback); }
  void SetEventFinishOnce(ClipCallback callback) { funcFinishOnce = std::move(callback); }
  /// Is given the node's name.
  void SetEventFrame(ClipCallback callback) { funcFrame = std::move(callback); }
  const std::string& PlayName() const { return _sCurPlayName; }

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  virtual void OnEventStart(std::string_view name) = 0;
  Animation& Player() const { return GetNode().Get<Animation>(); }

  ClipCallback funcFinishOnce;
  std::string _sCurPlayName;

 private:
  void OnEventFinish(std::string_view name);
  void OnEventFrame() { funcFrame(GetNode().Name()); }

  ClipCallback funcFinish, funcFrame;
};

}  // namespace twinpath
