/*
 * Sells one prop pack for gold and keeps its cell up to date. `OnStart` looks up the pack for
 * `kPropId`, and `Buy` checks the money, exchanges gold for props through the prop manager and
 * floats the gain upwards. `Buy` does not write the owned count itself: that follows the prop's
 * update event.
 */
#include "mainscreen/store/ShopItem.h"

#include <fmt/core.h>

#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/rewards/RewardItem.h"
#include "mainscreen/store/StoreDialog.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/DB.h"

namespace twinpath {
namespace {

constexpr float kCountSeconds = 0.2f;
constexpr float kFloatSeconds = 0.8f;
constexpr float kFloatHeight = 120;

}  // namespace

void ShopItem::Bind(Fields& fields) {
  fields.Optional("kPropId", kPropId);
  fields.Required("imgIco", imgIco);
  fields.Required("scoreText", scoreText);
  fields.Required("numText", numText);
  fields.Required("priceText", priceText);
  fields.Required("countText", countText);
  BindClick(fields, "Buy", this, &ShopItem::Buy);
}

void ShopItem::OnStart() {
  const auto pack = Global::pProp().GetBuy(kPropId);
  // A prop without a pack hides its cell and skips the rest, the event registration included.
  if (!pack) return GetNode().SetActive(false);
  nCount = pack->num;
  nPrice = pack->price;
  ShowPropIcon(*imgIco, kPropId);
  ShowOwned(Global::pProp().GetProp(kPropId));
  numText->SetText(fmt::format("+{}", nCount));
  priceText->SetText(std::to_string(nPrice));
  DispatcherMgr::On(Events::UpdateOf(kPropId), this, &ShopItem::CountOwned);
}

void ShopItem::CountOwned(int from, int to) {
  // An unchanged count starts no tween.
  if (from != to) TweenMgr::NumberTo(kCountSeconds, from, to, {this, &ShopItem::ShowOwned});
}

void ShopItem::ShowOwned(int count) { LanguageExtend::SetLBy(*countText, count); }

void ShopItem::Buy() {
  PropMng& props = Global::pProp();
  // Exactly enough gold buys the pack and leaves zero.
  if (props.money() < nPrice) {
    MDebug::Log(" not enought money");
    // The callback given to the tip turns the enclosing store to its offers for money.
    Global::CreateTipDialog("Language155", false,
                            {GetNode().FindUpwards<StoreDialog>(), &StoreDialog::GoToShop});
    return;
  }
  // The price is taken and the pack is added before the single `Send` below, so it follows both
  // changes.
  props.Modify(PropID::Money, -nPrice, true, true);
  props.Modify(kPropId, nCount, true, true);
  DB::Backpack().Send();
  SDKAnalytics::I()
      .Track("Item_Buy")
      .Add("ItemType", std::string(NameOf(kPropId)))
      .RecordLevel(Global::pLevel().nCurLv())
      .Send();
  FloatGain();
}

void ShopItem::FloatGain() {
  // After a quick second purchase the old sequence must stop first, or it would go on fading and
  // moving the text that is reset here.
  gain_.Kill();
  scoreText->SetText(fmt::format("+{}", nCount));
  scoreText->SetAlpha(1);
  scoreText->GetNode().SetLocalPosition({});
  // Fade and rise share the same 0.8 seconds. `InExpo` keeps the text nearly opaque for most of
  // the way and fades it close to the end.
  gain_ = Sequence(this)
              .Append(Tweens::FadeTo(*scoreText, 0, kFloatSeconds).SetEase(Ease::InExpo))
              .Join(Tweens::MoveYTo(scoreText->GetNode(), kFloatHeight, kFloatSeconds));
}

}  // namespace twinpath
