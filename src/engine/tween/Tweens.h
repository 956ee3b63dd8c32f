#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace twinpath {

class CanvasGroup;
class Graphic;
class Image;
class Node;

enum class PathType { Linear, CatmullRom };

/// Makes tweens and controls them in groups. A tween belongs to the node or component that it changes, reads
/// its start value when it starts, and goes on while that node is hidden.
namespace Tweens {

/// Runs `callback` after `seconds`, never at once, and again after every loop. Its owner owns the tween.
Tween Delay(float seconds, Callback<> callback);
/// Hands `set` a number on its way from `from` to `to`.
Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);
/// Hands `set` the whole number on the way from `from` to `to` at an even pace, rounded away from `to`: a
/// countdown of seconds shows a second begun as a whole one and reaches `to` only at its end. Between two
/// numbers it asks for no frame.
Tween Count(const Object* owner, float from, int to, float seconds, std::function<void(int)> set);

// Positions are local unless the name says otherwise.

Tween MoveTo(Node& node, Vec2 position, float seconds);
Tween MoveXTo(Node& node, float x, float seconds);
Tween MoveYTo(Node& node, float y, float seconds);
Tween MoveWorldTo(Node& node, Vec2 position, float seconds);
Tween MoveAnchoredTo(Node& node, Vec2 position, float seconds);
/// To `offset` from where the node is when the tween starts.
Tween MoveBy(Node& node, Vec2 offset, float seconds);
/// Adds its share each frame, so that it combines with other moves of the node.
Tween BlendMoveBy(Node& node, Vec2 offset, float seconds);
/// In `jumps` arcs of the given height. Linear unless set.
Tween JumpTo(Node& node, Vec2 position, float height, int jumps, float seconds);
Tween JumpWorldTo(Node& node, Vec2 position, float height, int jumps, float seconds);
/// From where the node is through `points`, at an even speed before the ease.
Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
Tween WorldPath(Node& node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);

Tween ScaleTo(Node& node, Vec2 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween BlendScaleBy(Node& node, Vec2 amount, float seconds);
/// Swings the scale by `punch`, `vibrato` times a second and ever less, back to where it was. `elasticity` is
/// how far, from 0 to 1, it swings to the other side.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// The whole way to that angle: 720 is two turns from 0.
Tween RotateTo(Node& node, float degrees, float seconds);
Tween SizeDeltaTo(Node& node, Vec2 size, float seconds);

Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);
Tween FillTo(Image& image, float amount, float seconds);

// These reach whole tweens and sequences, not the steps inside a sequence.

void Kill(std::string_view id, bool complete = false);
void Pause(std::string_view id);
void Play(std::string_view id);
/// Kills the tweens with that target. A node's components are targets of their own.
void KillOf(const Object& target, bool complete = false);

/// Stops every tween that exists now; later ones play.
void PauseAll();
/// Undoes `PauseAll`. A tween that was paused on its own stays paused.
void PlayAll();
/// The same, except for the tweens owned by `screen` or by anything in it: for leaving a paused screen.
void PlayAllOutside(const Node& screen);
/// `PauseAll` for only the tweens owned by `screen` or by anything in it, so that a dialog over it goes on.
void PauseAllWithin(const Node& screen);

/// Advances every tween. Those made by callbacks meanwhile take their first step in the next frame.
void Step(float seconds);
/// Game time until a tween that plays changes something: zero for the next frame, infinite for none.
double SecondsToNextChange();

}  // namespace Tweens
}  // namespace twinpath
