/*
 * Fills a reward cell with its picture and count, and sends a burst of coins from a gold cell to a
 * counter. Init has to run before FlyCoins, because it sets both the sprite that flies and the
 * flag that permits the flight.
 */
#include "mainscreen/rewards/RewardItem.h"

#include <fmt/core.h>

#include "framework/dialogs/SceneMgr.h"
#include "framework/loading/LoadMgr.h"
#include "framework/tweens/TweenMgr.h"
#include "mainscreen/store/InitGoldSet.h"

namespace twinpath {
namespace {

constexpr int kCoins = 8;
constexpr float kCoinScale = 0.6f;
constexpr Vec2 kScatter{-140, 140};
constexpr float kFlightSeconds = 0.35f;
constexpr float kSecondsBetweenCoins = 0.02f;

}  // namespace

void ShowPropIcon(Image& icon, PropID kind) {
  // The sprite's name ends in the numeric value of the prop, so renumbering PropID changes which
  // picture loads.
  icon.SetSprite(LoadMgr::LoadSprite(fmt::format("UI/NeedLoading/prop_{}", static_cast<int>(kind))));
  icon.SetNativeSize();
}

void RewardItem::Bind(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("valueTex", valueTex);
}

void RewardItem::Init(PropID kind, int count) {
  ShowPropIcon(*icon, kind);
  valueTex->SetText(std::to_string(count));
  isGold_ = kind == PropID::Money;
}

void RewardItem::FlyCoins() const {
  if (!isGold_) return;
  const std::vector<InitGoldSet*> counters = SceneMgr::tfMainRoot().FindAll<InitGoldSet>();
  if (counters.empty()) return;

  const Node& top = SceneMgr::tfTopRoot();
  // Both ends are converted into the top root's space, since the icon and the counter hang under
  // different parents.
  const Vec2 start = top.ToLocal(icon->GetNode().WorldPosition());
  const Vec2 end = top.ToLocal(counters.back()->GetNode().Child("Icon").WorldPosition());
  // The control point takes its x from the start and its y from the end: from (100, -300) to (400,
  // 500) it is (100, 500), which bends the path.
  TweenMgr::BezierFlyerH(icon->GetSprite(), kCoinScale, start, {start.x, end.y}, end, kCoins, kScatter,
                         kFlightSeconds, kSecondsBetweenCoins);
}

}  // namespace twinpath
