#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// Where an offer is shown.
enum class BuySpotType { None, Stores, Pig };

/// An offer with its goods by name.
struct StoreData {
  std::string sid;
  int type = 0;
  int kind = 0;
  std::string sPrice;
  std::string name;
  std::map<std::string, int> item;
};

/// Finds the offers, has them paid for, grants their goods, and knows whether the advertisements are removed.
class StoresMgr : public Object {
 public:
  /// The `gType` of the offer that removes the advertisements.
  static constexpr int kRemoveAdsGoods = 2;

  Table<cfbt_Stores> Get(BuySpotType type) const;
  /// The remove-ads offer and the pig bank's. Empty when the table has none.
  Row<cfbt_Stores> GetExeAd() const;
  Row<cfbt_Stores> GetPig() const;
  /// A row's offer id: its `id` up to the first "|".
  static std::string Id(std::string_view text);

  bool ExeAd() const;
  void SetExeAd(bool removed);
  /// Whether to offer their removal outside the store: it has a price, and the player is no beginner.
  bool IsExeAdOffered() const;

  /// Asks the host for the payment, and grants the goods when it is made. `commodityId` is for the analytics.
  /// `done` runs after every outcome, also perhaps at once.
  void Buy(const cfbt_Stores& row, std::string_view commodityId, Callback<> done);
  /// Grants the goods of an offer that has been paid for, and presents them.
  void BuyCallBack(std::string_view offerId);
};

}  // namespace twinpath
