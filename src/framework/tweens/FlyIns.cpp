// The fly-ins of TweenMgr.

#include <algorithm>
#include <memory>

#include "engine/ui/Image.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/extend/MMath.h"
#include "framework/tweens/TweenBezierExtend.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath::TweenMgr {
namespace {

// Added at random to the flight time, so copies that start evenly do not land evenly.
constexpr float kFlightSpreadSeconds = 0.5f;
constexpr float kPictureSide = 100;

constexpr float kScatterInterval = 0.1f;
constexpr float kScatterSeconds = 0.15f;
constexpr float kHoverSeconds = 0.1f;

/// A hidden node outside the scene, to be copied.
std::unique_ptr<Node> PictureCell(const Sprite* sprite, float scale) {
  auto cell = std::make_unique<Node>("Flyer");
  cell->SetActive(false);
  // Divides by the longer side to keep the proportions: a 200 by 50 sprite becomes 1 by 0.25 and
  // so 100 by 25 in size. Without a sprite the cell is a square.
  const Vec2 shape = sprite ? sprite->size / std::max(sprite->size.x, sprite->size.y) : Vec2(1);
  cell->SetSizeDelta(shape * kPictureSide);
  cell->SetScale(scale);
  cell->Add<Image>().SetSprite(sprite);
  return cell;
}

// Keeps the cell's active state: copies of a hidden cell stay hidden until something shows them.
Node& CopyOnTop(Node& cell, Vec2 position) {
  Node& copy = cell.CopyTo(SceneMgr::tfTopRoot());
  copy.SetLocalPosition(position);
  return copy;
}

}  // namespace

// Sends `count` copies of the cell from `p1` to `p3` along curves bent towards `p2`. `callback`
// runs once for each copy that arrives, not once for the whole flight, so a caller that waits for
// the end has to count; with a `count` of 0 it never runs.
void BezierFlyer(Node& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 offH, Vec2 offV, float delay,
                 float interval, Callback<> callback) {
  for (int i = 0; i < count; ++i) {
    Node& copy = CopyOnTop(cell, p1);
    // `delay` is the shortest flight time, not a wait: 1 gives flights of 1 to 1.5 seconds. The
    // wait before the start comes from `interval`.
    const float flight = MMath::Random(delay, delay + kFlightSpreadSeconds);
    // Only the control point is shifted, so the paths fan out in between but share both ends.
    const Vec2 jitter{MMath::Random(offH.x, offH.y), MMath::Random(offV.x, offV.y)};
    // Copy `i` waits `i` intervals and is shown only then; otherwise all the waiting copies would
    // be seen piled up at `p1`.
    Sequence(&copy)
        .AppendInterval(static_cast<float>(i) * interval)
        .AppendCallback(&copy, [&copy] { copy.SetActive(true); })
        .Append(TweenBezierExtend::LocalBezier(copy, flight, p1, p2 + jitter, p3))
        .SetEase(Ease::InQuad)
        .OnComplete(&copy, [&copy, callback] {
          copy.Destroy();
          callback();
        });
  }
}

void BezierFlyerH(Node& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, float delay, float interval,
                  Callback<> callback) {
  BezierFlyer(cell, p1, p2, p3, count, off, Vec2(0), delay, interval, std::move(callback));
}

void BezierFlyerV(Node& cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, float delay, float interval,
                  Callback<> callback) {
  BezierFlyer(cell, p1, p2, p3, count, Vec2(0), off, delay, interval, std::move(callback));
}

void BezierFlyerH(const Sprite* sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  float delay, float interval, Callback<> callback) {
  // The temporary cell lives until the end of this statement. That is long enough, because all
  // copies are made during the call and the tweens work on the copies alone.
  BezierFlyerH(*PictureCell(sprite, scale), p1, p2, p3, count, off, delay, interval, std::move(callback));
}

void BezierFlyerV(const Sprite* sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  float delay, float interval, Callback<> callback) {
  BezierFlyerV(*PictureCell(sprite, scale), p1, p2, p3, count, off, delay, interval, std::move(callback));
}

// Lets pictures burst out of `start` one after another, hover briefly and then fly to `end` while
// their scale goes from `scale1` to `scale2`. Copy 3 waits 0.3 seconds, scatters for 0.15 and
// hovers for 0.1, so it leaves after 0.55 and arrives `time` seconds later. Nothing reports the
// end to the caller.
void DisperseAndFly(const Sprite* sprite, float scale1, float scale2, int count, Vec2 start, Vec2 end,
                    int dest, float time) {
  const std::unique_ptr<Node> cell = PictureCell(sprite, scale1);
  // These copies appear by fading in, so the cell must be active but fully transparent before it
  // is copied.
  cell->SetActive(true);
  cell->Get<Image>().SetAlpha(0);
  for (int i = 0; i <= count; ++i) {
    Node& copy = CopyOnTop(*cell, start);
    // Drawn separately for each axis, so the copies spread over a square that reaches `dest` to
    // each side of `start`.
    const Vec2 scatter{MMath::Random(-dest, dest), MMath::Random(-dest, dest)};
    Sequence(&copy)
        .AppendInterval(static_cast<float>(i) * kScatterInterval)
        .Append(Tweens::MoveTo(copy, start + scatter, kScatterSeconds))
        .Join(Tweens::FadeTo(copy.Get<Image>(), 1, kScatterSeconds))
        .AppendInterval(kHoverSeconds)
        .Append(Tweens::MoveTo(copy, end, time).SetEase(Ease::InOutQuad))
        .Join(Tweens::ScaleTo(copy, scale2, time))
        .OnComplete(&copy, &Node::Destroy);
  }
}

}  // namespace twinpath::TweenMgr
