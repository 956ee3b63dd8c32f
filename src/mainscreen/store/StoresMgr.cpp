/*
 * Reads the offers from the store table, passes a purchase to the host's billing service and
 * grants what was paid for. `Buy` hands over a shortened offer id and `BuyCallBack` finds the row
 * again by it, so both must shorten through `Id`. Granting keeps a fixed order: goods, emptied pig
 * bank, events, popup, and last the flag that removes the advertisements.
 */
#include "mainscreen/store/StoresMgr.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/host/Billing.h"
#include "engine/host/Host.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/rewards/CurrencyRewardDialog.h"
#include "mainscreen/store/PigBankData.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

/// In levels passed.
constexpr int kRemoveAdsFrom = 12;

// A null row stands for "not found", so callers must test it before use.
Row<cfbt_Stores> FirstOf(const Table<cfbt_Stores>& rows) { return rows.empty() ? nullptr : rows.front(); }

}  // namespace

Table<cfbt_Stores> StoresMgr::Get(BuySpotType type) const {
  return Where(DataCfg::cfbt_Storess(), &cfbt_Stores::sType, static_cast<int>(type));
}

Row<cfbt_Stores> StoresMgr::GetExeAd() const {
  return FirstOf(Where(Get(BuySpotType::Stores), &cfbt_Stores::gType, kRemoveAdsGoods));
}

Row<cfbt_Stores> StoresMgr::GetPig() const { return FirstOf(Get(BuySpotType::Pig)); }

// "abc|def" gives "abc". Without a bar, `find` returns `npos` and `substr` keeps the whole text.
std::string StoresMgr::Id(std::string_view text) { return std::string(text.substr(0, text.find('|'))); }

bool StoresMgr::ExeAd() const { return DB::User().D().bExeAd; }

void StoresMgr::SetExeAd(bool removed) {
  // `ExeAd` reads this field, so it changes together with the value given to `Set_`.
  DB::User().D().bExeAd = removed;
  DB::User().Set_("bExeAd", removed, GEnum::User::NONCONSUMABLE);
}

bool StoresMgr::IsExeAdOffered() const {
  const Row<cfbt_Stores> offer = GetExeAd();
  // 12 levels are enough, 11 are not. The row is tested before its price is read.
  return Storage::MaxLevel() >= kRemoveAdsFrom && !ExeAd() && offer && !offer->price.empty();
}

void StoresMgr::Buy(const cfbt_Stores& row, std::string_view commodityId, Callback<> done) {
  SDKAnalytics::I()
      .Track("Shoping_Commodity_Click")
      .Add("Commodity_ID", std::string(commodityId))
      .Add("IsNew", Global::bFirstDay())
      .Send();

  const Billing::Offer offer{Id(row.id), LanguageExtend::Localise(row.name), row.price};
  // The manager owns the reply, so that what is paid for is granted even if the dialog has gone.
  const auto settle = [this, id = offer.id, done](Billing::Result result) {
    // Runs first and for every result, so the caller's buttons are free again before a grant emits
    // its events or a tip opens.
    done();
    // A result other than these two ends without a message.
    if (result == Billing::Result::Paid) BuyCallBack(id);
    if (result == Billing::Result::Failed) Global::CreateTipDialog("Store.PurchaseFailed");
  };
  App().GetHost().Service<Billing>().Purchase(offer, {this, settle});
}

void StoresMgr::BuyCallBack(std::string_view offerId) {
  const Table<cfbt_Stores>& offers = DataCfg::cfbt_Storess();
  const auto found = std::ranges::find(offers, offerId, [](const auto& offer) { return Id(offer->id); });
  if (found == offers.end()) return;
  const Row<cfbt_Stores> row = *found;
  const bool isPig = BuySpotType(row->sType) == BuySpotType::Pig;
  // The pig's goods must be put into text before the bank is emptied below. 2150 gold gives
  // "0|2150", which the analytics at the end still report.
  const std::string item = isPig ? PigBankData::I().Goods() : row->item;

  const Rewards goods = ParseRewards(item);
  std::vector<int> before;
  bool removesAds = false;
  for (const auto& [kind, count] : goods) {
    removesAds |= kind == PropID::ExeAd;
    // `before` gets one entry for each reward, in the order of `goods`, because the popup receives
    // both lists. The removal of advertisements is no countable prop and gets a 0 to hold its
    // place.
    before.push_back(kind == PropID::ExeAd ? 0 : Global::pProp().Modify(kind, count, false, true));
  }
  DB::Backpack().Send();
  if (isPig) {
    // The bank is emptied only after its gold has been credited, and the event then closes the pig
    // bank's dialog.
    PigBankData::I().SetPigBankGold(0);
    DispatcherMgr::Emit(Events::kBuySuccessCallBack);
  }
  DispatcherMgr::Emit(Events::kBuyFinishCallBack);

  // The popup comes before the flag is set: it shows its badge only to a player who still had advertisements.
  if (auto* popup = SceneMgr::AddNode<CurrencyRewardDialog>(CurrencyRewardDialog::kLayout)) {
    popup->Show(before, goods, REWARD_PLACE::None, row->gType == kRemoveAdsGoods, false);
  }
  if (removesAds) {
    // The flag must be set before the event, since the store's `_refresh` asks `ExeAd` whether to
    // list the removal offer.
    SetExeAd(true);
    DispatcherMgr::Emit(Events::kRefreshStoreCallBack);
  }
  SDKAnalytics::I()
      .Track("Shoping_Commodity_Reward")
      .Add("Commodity_ID", row->id)
      .Add("CommodityItem", item)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

}  // namespace twinpath
