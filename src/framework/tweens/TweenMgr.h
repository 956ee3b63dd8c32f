#pragma once

#include <cmath>
#include <concepts>

#include "engine/core/RunScoped.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

namespace twinpath {

class Sprite;

/// The game's stock motions. Positions are local; whatever fades gets a `CanvasGroup` if it has none.
/// The sequences made here belong to their node but have no target: `Tweens::KillOf` does not leave a panel
/// or a tile half shown. Stop one by its handle or give it an id.
namespace TweenMgr {

/// Runs `callback` after `delay`, never at once. The callback's owner owns the tween.
Tween DelayCall(float delay, Callback<> callback);
/// Hands `callback` the number at every step: whole numbers when both ends are ints. Without a callback the
/// tween belongs to the run.
Tween NumberTo(float duration, float start, float end, Callback<float> callback);
template <std::same_as<int> Int>
Tween NumberTo(float duration, Int start, Int end, Callback<int> callback) {
  // Counted from the start, so that large numbers stay exact at both ends.
  const auto count = [start, span = static_cast<double>(end) - start, callback](float way) {
    callback(static_cast<int>(std::round(start + span * way)));
  };
  return Tweens::Value(callback ? callback.Owner() : WholeRun(), 0, 1, duration, count);
}

Tween FadeTo(Node& node, float start, float end, float time);
inline Tween FadeTo(Component& component, float start, float end, float time) {
  return FadeTo(component.GetNode(), start, end, time);
}

/// Fades and moves together, appended to `sequence` or in a new one. With `from`, the node starts at
/// `position` and ends where it is now.
Sequence FadeMove(Node& node, Vec2 position, bool from, float time, float alphaStart, float alphaEnd,
                  Sequence sequence = {});
Sequence FadeInMoveTo(Node& node, Vec2 position, float time, bool from = false, Sequence sequence = {});
Sequence FadeOutMoveTo(Node& node, Vec2 position, float time, bool from = false, Sequence sequence = {});
Sequence FadeInMoveBy(Node& node, Vec2 offset, float time, bool from = false, Sequence sequence = {});
Sequence FadeOutMoveBy(Node& node, Vec2 offset, float time, bool from = false, Sequence sequence = {});
/// From `origin` to `origin + offset`.
void MoveToOff(Node& node, Vec2 origin, Vec2 offset, float time, Callback<> callback = {});
/// From `origin + offset` to `origin`.
Tween MoveByOff(Node& node, Vec2 origin, Vec2 offset, float time, Callback<> callback = {});

/// Drops a panel in to the height of `origin`, or lifts it out from there. It takes no taps meanwhile.
Sequence DialogIn(Node& panel, Vec2 origin);
Sequence DialogOut(Node& panel, Vec2 origin);

/// Pops in with a wobble; lasts `time` + 0.3 s.
Sequence ScaleMinToMax(Node& node, float min, float max, float time);
/// Swells and then shrinks; lasts `time` + 0.15 s.
Sequence ScaleMaxToMin(Node& node, float max, float min, float time);

/// Flies `count` copies of `cell` over everything, `interval` apart, from `p1` round `p2` to `p3`, which are
/// points of the top root. Each takes `delay` to `delay` + 0.5 s, and has `p2` shifted by random amounts from
/// the ranges `offH` and `offV`. `callback` runs at every arrival.
void BezierFlyer(Node& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 offH, Vec2 offV, float delay,
                 float interval, Callback<> callback = {});
void BezierFlyerH(Node& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, float delay, float interval,
                  Callback<> callback = {});
void BezierFlyerV(Node& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, float delay, float interval,
                  Callback<> callback = {});
/// The same with a picture, 100 units square before `scale`.
void BezierFlyerH(const Sprite* sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  float delay, float interval, Callback<> callback = {});
void BezierFlyerV(const Sprite* sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  float delay, float interval, Callback<> callback = {});
/// Scatters `count` + 1 pictures up to `dest` round `start`, then flies each to `end`.
void DisperseAndFly(const Sprite* sprite, float scale1, float scale2, int count, Vec2 start, Vec2 end,
                    int dest, float time);

}  // namespace TweenMgr
}  // namespace twinpath
