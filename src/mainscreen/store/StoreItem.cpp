/*
 * Fills one offer cell from its table row and starts the purchase. `Init` runs again when the
 * store refreshes, so visibility is set both ways, showing as well as hiding. While a payment
 * runs, the buy button is off and the store hears of it through `stopCloseCallback`.
 */
#include "mainscreen/store/StoreItem.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "mainscreen/rewards/RewardItem.h"
#include "mainscreen/store/StoresMgr.h"
#include "playerdata/records/Reward.h"

namespace twinpath {
namespace {

constexpr int kHotDiscount = 40;

}  // namespace

void StoreItem::PropInfo::Bind(Fields& fields) {
  fields.Optional("icon", icon);
  fields.Required("numTex", numTex);
}

void StoreItem::Bind(Fields& fields) {
  fields.Optional("discountObj", discountObj);
  fields.Optional("discountIcon", discountIcon);
  fields.Optional("discountValue", discountValue);
  fields.Optional("nameTx", nameTx);
  fields.Optional("ads", ads);
  fields.Optional("pInfos", pInfos);
  fields.Required("priceTex", priceTex);
  fields.Required("buyBtn", buyBtn);
  BindClick(fields, "ClickBuy", this, &StoreItem::ClickBuy);
}

void StoreItem::Init(Row<cfbt_Stores> row) {
  cfg = std::move(row);
  // A cell with `discountObj` must also have the icon and the value, as `ShowDiscount` uses both
  // unchecked.
  if (discountObj) ShowDiscount();
  buyBtn->GetNode().SetActive(!cfg->price.empty());
  priceTex->SetText(cfg->price);
  if (nameTx) LanguageExtend::SetLKey(*nameTx, cfg->name);
  ShowGoods();
}

void StoreItem::ShowDiscount() {
  discountObj->SetActive(cfg->discount != 0);
  discountValue->SetText(fmt::format("-{}%", cfg->discount));
  // A discount of 40 brings the icon, 39 only the text.
  discountIcon->SetActive(cfg->discount >= kHotDiscount);
}

void StoreItem::ShowGoods() {
  const Rewards goods = ParseRewards(cfg->item);
  if (ads)
    ads->SetActive(std::ranges::count(goods, PropID::ExeAd, &Reward::id) && !Global::pStores().ExeAd());
  // The removal of advertisements uses up its slot without filling it: for money, `ExeAd` and a
  // hint, slots 0 and 2 are shown and slot 1 is hidden. Slots beyond the goods are hidden, and
  // goods beyond the slots are not shown.
  for (size_t i = 0; i < pInfos.size(); ++i) {
    const auto& [icon, numTex] = pInfos[i];
    const bool isProp = i < goods.size() && goods[i].id != PropID::ExeAd;
    numTex->GetNode().SetActive(isProp);
    if (icon) icon->GetNode().SetActive(isProp);
    if (!isProp) continue;
    numTex->SetText(fmt::format("x{}", goods[i].count));
    if (icon) ShowPropIcon(*icon, goods[i].id);
  }
}

void StoreItem::ClickBuy() {
  SetPaying(true);
  // The full id goes to the analytics, whereas the pig bank's dialog passes only the part before
  // the bar.
  Global::pStores().Buy(*cfg, cfg->id, {this, [this] { SetPaying(false); }});
}

void StoreItem::SetPaying(bool paying) {
  buyBtn->SetInteractable(!paying);
  stopCloseCallback(paying);
}

}  // namespace twinpath
