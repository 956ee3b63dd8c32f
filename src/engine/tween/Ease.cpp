/*
 * Turns a part of the time into a part of the way along a chosen curve. Eased answers both ends
 * itself, and in between calls an `In` curve directly or through Out or InOut, which mirror it.
 * Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace twinpath {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each curve is given in its `In` form; the other two are mirrored from it.
using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Square(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// Gives 2^-10, not 0, at t = 0; Eased answers the ends before it gets here.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
  constexpr float kTenPercentOver = 1.70158f;
  // Dips to about -0.1 near t = 0.42, then climbs to 1.
  return t * t * ((kTenPercentOver + 1) * t - kTenPercentOver);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// Arcs that double in width, the last of them cut off at its top.
float Bounce(float t) {
  constexpr float kFirstArc = 1.f / 11;
  float start = 0, width = kFirstArc;
  // The arcs start at 0, 1/11, 3/11 and 7/11. The last is 8/11 wide, so its top lies at t = 1,
  // where the division below makes it 1.
  for (; t > start + width; width *= 2) start += width;
  return (t - start) * (start + width - t) / Square(4 * kFirstArc);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// Both halves meet at 0.5. With Square, t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Square(t);
    case Ease::OutQuad: return Out(Square, t);
    case Ease::InOutQuad: return InOut(Square, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::Hold: return 0;
  }
  return t;
}

}  // namespace twinpath
