#include "app/components/Components.h"
#include "mainscreen/rewards/CurrencyRewardDialog.h"
#include "mainscreen/rewards/RewardItem.h"
#include "mainscreen/store/InitGoldSet.h"
#include "mainscreen/store/InitRemoveAdvSet.h"
#include "mainscreen/store/ShopItem.h"
#include "mainscreen/store/StoreDialog.h"
#include "mainscreen/store/StoreItem.h"
#include "mainscreen/store/SubChoiceButton.h"

namespace twinpath {

void AddStoreComponents(ComponentRegistry& registry) {
  registry.Add<CurrencyRewardDialog>("CurrencyRewardDialog");
  registry.Add<InitGoldSet>("InitGoldSet");
  registry.Add<InitRemoveAdvSet>("InitRemoveAdvSet");
  registry.Add<RewardItem>("RewardItem");
  registry.Add<ShopItem>("ShopItem");
  registry.Add<StoreDialog>("StoreDialog");
  registry.Add<StoreItem>("StoreItem");
  registry.Add<SubChoiceButton>("SubChoiceButton");
}

}  // namespace twinpath
