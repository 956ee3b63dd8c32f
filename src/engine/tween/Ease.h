#pragma once

namespace twinpath {

/// How a motion spends its time: `In` starts slowly, `Out` ends slowly, `Back` and `Elastic` overshoot.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
  /// Stays at the start and jumps at the very end.
  Hold,
};

/// The part of the way that is covered after the part `t` of the time; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace twinpath
