#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace twinpath {

class Image;
class Text;

/// A countdown, shown as a draining bar and as "mm:ss". Its template is "LinkGame/Clock".
class TimeProgress : public Component {
 public:
  /// Builds the countdown, paused. A maximum of 0 means that there is none.
  void InitTime(int maximum, float start, Callback<> onComplete);
  void InitTime(int maximum, Callback<> onComplete) { InitTime(maximum, maximum, std::move(onComplete)); }

  void Pause() { pTweener.Pause(); }
  void Play() { pTweener.Play(); }
  /// Runs again from the value that it started with.
  void RecoveryTime() { pTweener.Restart(); }
  void Kill();

  /// The whole seconds left.
  int Time() const { return nTime; }
  void SetTime(float seconds);
  /// Only shows the time.
  void UpdateTime(float seconds);

  void Bind(Fields& fields) override;

  Ref<Text> textTime;
  Ref<Image> bar;

 private:
  int nTime = 0;
  Tween pTweener;
  float tTime = 0;
};

}  // namespace twinpath
