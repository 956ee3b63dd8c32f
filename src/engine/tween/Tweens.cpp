/*
 * Makes tweens for nodes, graphics and plain values, and controls all running ones together. Most
 * makers hand TweenState::Launch a function that reads the start value when the tween starts, and
 * returns another that shows the value at a part of the way. The functions that act on many tweens
 * go through ForEach over the shared list. Step advances what plays and then clears the list, and
 * SecondsToNextChange tells how long nothing will change.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace twinpath::Tweens {
namespace {

/// One of the ways to say where a node is.
struct Space {
  // Member pointers let Jump and Follow serve local and world positions with the same code.
  Vec2 (Node::*get)() const;
  void (Node::*set)(Vec2);
};
constexpr Space kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Space kWorld{&Node::WorldPosition, &Node::SetWorldPosition};

/// Lands on `to` exactly, which `Lerp` need not.
template <class T>
T Between(T from, T to, float way) {
  return way == 1 ? to : Lerp(from, to, way);
}

// The tweens below keep plain references to their owners: a tween is never shown once its owner is gone.
Tween Launch(const Object& owner, float seconds, TweenState::Begin begin) {
  return Tween(TweenState::Launch(&owner, seconds, std::move(begin)));
}

// `from` is read when the tween starts, not when it is made, so a move later in a sequence sets
// out from where the earlier one ended. std::invoke accepts a method, a lambda or a data member
// such as `CanvasGroup::alpha`.
template <class Owner, class T, class Get, class Set>
Tween Property(Owner& owner, Get get, Set set, T to, float seconds) {
  return Launch(owner, seconds, [=, &owner] {
    const T from = std::invoke(get, owner);
    return [=, &owner](float way) { std::invoke(set, owner, Between(from, to, way)); };
  });
}

Tween MoveOnAxis(Node& node, int axis, float to, float seconds) {
  const auto set = [axis](Node& moved, float value) {
    // Reads the position anew each time and replaces one axis, so moves in x and y can run
    // together on one node.
    Vec2 position = moved.LocalPosition();
    position[axis] = value;
    moved.SetLocalPosition(position);
  };
  return Property(
      node, [axis](Node& moved) { return moved.LocalPosition()[axis]; }, set, to, seconds);
}

Tween Jump(Node& node, Space space, Vec2 to, float height, int jumps, float seconds) {
  const auto begin = [=, &node] {
    return [=, &node, from = (node.*space.get)()](float way) {
      // Runs from 0 to 1 once per jump, and the parabola below peaks at `height` halfway. With 2
      // jumps, way 0.25 gives arc 0.5, the top of the first. At way 1 the arc is 0 again, so the
      // node lands on `to`.
      const float arc = glm::fract(way * static_cast<float>(jumps));
      (node.*space.set)(Between(from, to, way) + Vec2(0, 4 * height * arc * (1 - arc)));
    };
  };
  return Launch(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Follow(Node& node, Space space, std::vector<Vec2> points, float seconds, PathType type) {
  return Launch(node, seconds, [space, type, &node, points = std::move(points)]() mutable {
    const Vec2 start = (node.*space.get)();
    // The path begins where the node is, without doubling a first point that is already there.
    // This also gives Polyline the one point that it needs.
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    const Polyline line(type == PathType::CatmullRom ? CatmullRom(points) : points);
    return [=, &node](float way) { (node.*space.set)(line.At(way)); };
  });
}

/// Only as far as the list reached at the start, and by index: callbacks add to it.
template <class Visit>
void ForEach(Visit visit) {
  const auto& all = TweenState::All();
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    // Steps are reached only through their sequence. Activity is tested at a tween's turn, so one
    // that an earlier callback killed is passed over.
    if (TweenState& tween = *all[i]; !tween.IsNested() && tween.IsActive()) visit(tween);
  }
}

template <class Visit>
void ForEachNamed(std::string_view id, Visit visit) {
  // Tweens without an id would all match an empty one.
  if (id.empty()) return;
  ForEach([&](TweenState& tween) {
    if (tween.id == id) visit(tween);
  });
}

// An owner that is neither a component nor a node, or is null, counts as outside.
bool IsWithin(const Object* owner, const Node& ancestor) {
  const auto* component = dynamic_cast<const Component*>(owner);
  const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(owner);
  return node && node->IsWithin(ancestor);
}

Tween Punch(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 punch, float seconds,
            int vibrato, float elasticity) {
  // Counts half waves: vibrato 10 over 0.5 seconds gives 5. It is whole and at least 2, so the
  // node swings both ways.
  const float swings = std::max(2.f, std::floor(static_cast<float>(vibrato) * seconds));
  const auto begin = [=, &node] {
    return [=, &node, rest = (node.*get)()](float way) {
      // Fades out towards the end, where the node is back at rest. With 5 half waves, way 0.1
      // shows 0.9 of the punch, and way 0.3 shows -0.7 of it times `elasticity`.
      const float swing = std::sin(way * swings * std::numbers::pi_v<float>) * (1 - way);
      (node.*set)(rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
  };
  return Launch(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Delay(float seconds, Callback<> callback) {
  const Tween tween(TweenState::Launch(callback.Owner(), seconds));
  // Attached to the loop, so with SetLoops it becomes a repeating timer, and OnComplete stays free
  // for the caller.
  return tween.OnLoop(std::move(callback));
}

Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Tween(TweenState::Launch(owner, seconds, [from, to, set = std::move(set)] {
    return [from, to, set](float way) { set(Between(from, to, way)); };
  }));
}

Tween Count(const Object* owner, float from, int to, float seconds, std::function<void(int)> set) {
  // In double, so that neither the subtraction overflows an int nor large counts lose digits.
  const double span = to - double{from};
  // Rounds back towards the start, so a number shows only once it is reached. At way 0.37, 0 to 10
  // shows 3, and 10 to 0 shows 7.
  const auto whole = [from, to, span](double way) {
    if (way == 1) return to;
    const double number = from + span * way;
    // A count may start beyond the whole numbers, such as from a date that a damaged save puts far away.
    return static_cast<int>(std::clamp<double>(span < 0 ? std::ceil(number) : std::floor(number),
                                               std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
  };
  // Shared by the function that shows the count and by `nextChange`, and filled now so that
  // `nextChange` has a number to go by before the first showing.
  auto shown = std::make_shared<int>(whole(0));
  auto state = TweenState::Launch(owner, seconds, [whole, shown, set = std::move(set)] {
    return [whole, shown, set](float way) { set(*shown = whole(way)); };
  });
  state->nextChange = [from, span, shown] {
    // Nothing changes before the end, and there is no span to divide by.
    if (span == 0) return 1.0;
    // From 0 to 10 with 3 shown, the next change is at 4 / 10 = 0.4 of the way.
    const double next = (*shown + (span < 0 ? -1 : 1) - double{from}) / span;
    // A little later, so that the way as a float, which the number is shown from, has passed it too.
    return std::min(next * (1 + 0x1p-23), 1.0);
  };
  // Linear is also what lets SecondsToChange use `nextChange`; with another ease it answers 0 once
  // the tween has started.
  return Tween(std::move(state)).SetEase(Ease::Linear);
}

Tween MoveTo(Node& node, Vec2 position, float seconds) {
  return Property(node, kLocal.get, kLocal.set, position, seconds);
}

Tween MoveXTo(Node& node, float x, float seconds) { return MoveOnAxis(node, 0, x, seconds); }
Tween MoveYTo(Node& node, float y, float seconds) { return MoveOnAxis(node, 1, y, seconds); }

Tween MoveWorldTo(Node& node, Vec2 position, float seconds) {
  return Property(node, kWorld.get, kWorld.set, position, seconds);
}

Tween MoveAnchoredTo(Node& node, Vec2 position, float seconds) {
  return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween MoveBy(Node& node, Vec2 offset, float seconds) {
  return Launch(node, seconds, [offset, &node] {
    // Writes start plus offset, so it overrides whatever else moves the node meanwhile.
    // BlendMoveBy does not.
    return [offset, &node, from = node.AnchoredPosition()](float way) {
      node.SetAnchoredPosition(from + offset * way);
    };
  });
}

Tween BlendMoveBy(Node& node, Vec2 offset, float seconds) {
  return Launch(node, seconds, [offset, &node] {
    return [offset, &node, shown = 0.f](float way) mutable {
      // Adds only what came since the last showing: ways 0.3 and then 0.5 add 0.3 and 0.2 of the
      // offset. Other moves of the node are kept, and going back to way 0 takes the whole share
      // away again.
      node.SetAnchoredPosition(node.AnchoredPosition() + offset * (way - std::exchange(shown, way)));
    };
  });
}

Tween JumpTo(Node& node, Vec2 position, float height, int jumps, float seconds) {
  return Jump(node, kLocal, position, height, jumps, seconds);
}

Tween JumpWorldTo(Node& node, Vec2 position, float height, int jumps, float seconds) {
  return Jump(node, kWorld, position, height, jumps, seconds);
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathType type) {
  return Follow(node, kLocal, std::move(points), seconds, type);
}

Tween WorldPath(Node& node, std::vector<Vec2> points, float seconds, PathType type) {
  return Follow(node, kWorld, std::move(points), seconds, type);
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds) {
  return Property(
      node, &Node::Scale, [](Node& scaled, Vec2 value) { scaled.SetScale(value); }, scale, seconds);
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec2(scale), seconds); }

Tween BlendScaleBy(Node& node, Vec2 amount, float seconds) {
  return Launch(node, seconds, [amount, &node] {
    return [amount, &node, shown = 0.f](float way) mutable {
      // Blends like BlendMoveBy: the amount is added to the scale, not multiplied.
      node.SetScale(node.Scale() + amount * (way - std::exchange(shown, way)));
    };
  });
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, &Node::Scale, &Node::SetScale, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, punch, seconds, vibrato,
               elasticity);
}

Tween RotateTo(Node& node, float degrees, float seconds) {
  return Property(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween SizeDeltaTo(Node& node, Vec2 size, float seconds) {
  return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, size, seconds);
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  const auto set = [](CanvasGroup& faded, float value) { faded.alpha = value; };
  return Property(group, &CanvasGroup::alpha, set, alpha, seconds);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  const auto get = [](Graphic& faded) { return faded.GetColor().a; };
  return Property(graphic, get, &Graphic::SetAlpha, alpha, seconds);
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  // The colour includes alpha, so a FadeTo on the same graphic at the same time would compete with
  // this.
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween FillTo(Image& image, float amount, float seconds) {
  return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

void Kill(std::string_view id, bool complete) {
  ForEachNamed(id, [complete](TweenState& tween) { tween.Kill(complete); });
}

void Pause(std::string_view id) {
  ForEachNamed(id, [](TweenState& tween) { tween.paused = true; });
}

void Play(std::string_view id) {
  ForEachNamed(id, [](TweenState& tween) { tween.paused = tween.suspended = false; });
}

void KillOf(const Object& target, bool complete) {
  ForEach([&](TweenState& tween) {
    // Compares the outermost tweens only: a sequence is not stopped by the target of one of its
    // steps.
    if (tween.target == &target) tween.Kill(complete);
  });
}

void PauseAll() {
  // Affects the tweens that exist now; one made afterwards plays.
  ForEach([](TweenState& tween) { tween.suspended = true; });
}

void PlayAll() {
  // Tweens that were paused by handle or id stay paused.
  ForEach([](TweenState& tween) { tween.suspended = false; });
}

void PlayAllOutside(const Node& screen) {
  ForEach([&](TweenState& tween) {
    // Those within the screen keep the state they had, suspended or not.
    if (!IsWithin(tween.owner.Get(), screen)) tween.suspended = false;
  });
}

void PauseAllWithin(const Node& screen) {
  ForEach([&](TweenState& tween) {
    if (IsWithin(tween.owner.Get(), screen)) tween.suspended = true;
  });
}

void Step(float seconds) {
  // In the order of their making. Tweens that a callback adds wait for the next step.
  ForEach([seconds](TweenState& tween) {
    if (tween.IsPlaying()) tween.Advance(seconds);
  });
  // Done after the walk, since removing during it would shift the indexes. Steps leave the list
  // here too, and live on through the sequence that holds them.
  std::erase_if(TweenState::All(), [](const auto& tween) { return tween->IsNested() || !tween->IsActive(); });
}

double SecondsToNextChange() {
  // Stays infinite when nothing plays.
  double seconds = std::numeric_limits<double>::infinity();
  ForEach([&seconds](const TweenState& tween) {
    if (tween.IsPlaying()) seconds = std::min(seconds, tween.SecondsToChange());
  });
  return seconds;
}

}  // namespace twinpath::Tweens
