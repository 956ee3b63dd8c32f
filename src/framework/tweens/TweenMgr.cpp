/*
 * Builds short motions out of the engine's tweens and sequences. The fades go through the node's
 * `CanvasGroup`, and the move helpers turn offsets into end points and hand over to one another.
 * Dialogs and scale pops set their start state at once and return a sequence that plays the rest.
 */
#include "framework/tweens/TweenMgr.h"

#include "engine/ui/CanvasGroup.h"

namespace twinpath::TweenMgr {
namespace {

constexpr float kPanelLift = 200;
constexpr float kPanelDip = 10;
constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kPanelSettleSeconds = 0.1f;

// Added to the end scale, not multiplied with it: an end scale of 0.5 peaks at 0.6, one of 1 at
// 1.1.
constexpr float kOvershoot = 0.1f;
constexpr float kUndershoot = 0.05f;
constexpr float kSwellSeconds = 0.05f;
constexpr float kBeatSeconds = 0.1f;

Sequence SequenceFor(Node& node) {
  const Sequence sequence(&node);
  sequence.SetTarget(nullptr);
  return sequence;
}

// Puts the panel in its start state before the sequence takes its first step, and keeps its x.
// Input comes back only with the `Unlock` at the end, so whoever stops the sequence early has to
// set `interactable` again.
CanvasGroup& LockPanel(Node& panel, float y, float alpha) {
  CanvasGroup& group = panel.GetOrAdd<CanvasGroup>();
  group.interactable = false;
  group.alpha = alpha;
  panel.SetLocalPosition({panel.LocalPosition().x, y});
  return group;
}

Callback<> Unlock(CanvasGroup& group) {
  return {&group, [&group] { group.interactable = true; }};
}

}  // namespace

Tween DelayCall(float delay, Callback<> callback) { return Tweens::Delay(delay, std::move(callback)); }

Tween NumberTo(float duration, float start, float end, Callback<float> callback) {
  // The callback is copied, not moved, because its owner is read in the same call and the order in
  // which arguments are evaluated is unspecified.
  return Tweens::Value(callback ? callback.Owner() : WholeRun(), start, end, duration, callback);
}

Tween FadeTo(Node& node, float start, float end, float time) {
  CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
  return Tweens::Value(&group, start, end, time, [&group](float alpha) { group.alpha = alpha; });
}

Sequence FadeMove(Node& node, Vec2 position, bool from, float time, float alphaStart, float alphaEnd,
                  Sequence sequence) {
  CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
  // Takes effect at once, even if the motion itself is appended behind other steps of an active
  // `sequence`.
  group.alpha = alphaStart;
  if (!sequence.IsActive()) sequence = SequenceFor(node);
  const Tween move = Tweens::MoveTo(node, position, time);
  if (from) move.From();
  return sequence.Append(move).Join(Tweens::FadeTo(group, alphaEnd, time));
}

Sequence FadeInMoveTo(Node& node, Vec2 position, float time, bool from, Sequence sequence) {
  return FadeMove(node, position, from, time, 0, 1, sequence);
}

Sequence FadeOutMoveTo(Node& node, Vec2 position, float time, bool from, Sequence sequence) {
  return FadeMove(node, position, from, time, 1, 0, sequence);
}

Sequence FadeInMoveBy(Node& node, Vec2 offset, float time, bool from, Sequence sequence) {
  // The end point is fixed now, from the present position: at (10, 0) an offset of (0, 50) gives
  // (10, 50), whatever earlier steps of `sequence` do.
  return FadeInMoveTo(node, node.LocalPosition() + offset, time, from, sequence);
}

Sequence FadeOutMoveBy(Node& node, Vec2 offset, float time, bool from, Sequence sequence) {
  return FadeOutMoveTo(node, node.LocalPosition() + offset, time, from, sequence);
}

void MoveToOff(Node& node, Vec2 origin, Vec2 offset, float time, Callback<> callback) {
  // Swaps the ends: origin 100 and offset 50 become origin 150 and offset -50, so the node starts
  // at 100 and stops at 150.
  MoveByOff(node, origin + offset, -offset, time, std::move(callback));
}

Tween MoveByOff(Node& node, Vec2 origin, Vec2 offset, float time, Callback<> callback) {
  node.SetLocalPosition(origin + offset);
  return Tweens::MoveTo(node, origin, time).OnComplete(std::move(callback));
}

// For a height of 0 the panel falls from 200 to -10 in 0.2 s while it fades in, then rises to 0 in
// 0.1 s.
Sequence DialogIn(Node& panel, Vec2 origin) {
  CanvasGroup& group = LockPanel(panel, origin.y + kPanelLift, 0);
  return SequenceFor(panel)
      .Append(Tweens::FadeTo(group, 1, kPanelFadeSeconds))
      .Join(Tweens::MoveYTo(panel, origin.y - kPanelDip, kPanelFadeSeconds))
      .Append(Tweens::MoveYTo(panel, origin.y, kPanelSettleSeconds))
      .AppendCallback(Unlock(group));
}

Sequence DialogOut(Node& panel, Vec2 origin) {
  CanvasGroup& group = LockPanel(panel, origin.y, 1);
  return SequenceFor(panel)
      .Append(Tweens::MoveYTo(panel, origin.y - kPanelDip, kPanelSettleSeconds))
      .Append(Tweens::FadeTo(group, 0, kPanelFadeSeconds))
      .Join(Tweens::MoveYTo(panel, origin.y + kPanelLift, kPanelFadeSeconds))
      .AppendCallback(Unlock(group));
}

// With a `max` of 1 the scale goes to 1.1 in `time`, rests for 0.1 s, dips to 0.95 and settles at
// 1.
Sequence ScaleMinToMax(Node& node, float min, float max, float time) {
  node.SetScale(min);
  return SequenceFor(node)
      .Append(Tweens::ScaleTo(node, max + kOvershoot, time))
      .AppendInterval(kBeatSeconds)
      .Append(Tweens::ScaleTo(node, max - kUndershoot, kBeatSeconds))
      .Append(Tweens::ScaleTo(node, max, kBeatSeconds));
}

Sequence ScaleMaxToMin(Node& node, float max, float min, float time) {
  node.SetScale(max);
  return SequenceFor(node)
      .Append(Tweens::ScaleTo(node, max + kOvershoot, kSwellSeconds))
      .AppendInterval(kBeatSeconds)
      .Append(Tweens::ScaleTo(node, min, time));
}

}  // namespace twinpath::TweenMgr
