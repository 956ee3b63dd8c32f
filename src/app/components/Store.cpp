/*
 * Registers the components of the store, the piggy bank, the rating dialog and the currency
 * rewards under their class names.
 */
#include "app/components/Components.h"
#include "mainscreen/rating/RateUsDialog.h"
#include "mainscreen/rating/StarButton.h"
#include "mainscreen/rewards/CurrencyRewardDialog.h"
#include "mainscreen/rewards/RewardItem.h"
#include "mainscreen/store/InitGoldSet.h"
#include "mainscreen/store/InitRemoveAdvSet.h"
#include "mainscreen/store/InitSetPigBank.h"
#include "mainscreen/store/PigBankDialog.h"
#include "mainscreen/store/PigBankEndDialog.h"
#include "mainscreen/store/ShopItem.h"
#include "mainscreen/store/StoreDialog.h"
#include "mainscreen/store/StoreItem.h"
#include "mainscreen/store/SubChoiceButton.h"

namespace twinpath {

void AddStoreComponents(ComponentRegistry& registry) {
  registry.Add<CurrencyRewardDialog>("CurrencyRewardDialog");
  registry.Add<InitGoldSet>("InitGoldSet");
  registry.Add<InitRemoveAdvSet>("InitRemoveAdvSet");
  registry.Add<InitSetPigBank>("InitSetPigBank");
  registry.Add<PigBankDialog>("PigBankDialog");
  registry.Add<PigBankEndDialog>("PigBankEndDialog");
  registry.Add<RateUsDialog>("RateUsDialog");
  // This takes the bare name RewardItem, while the result screen's class of the same name is
  // registered as ResultRewardItem. Swapping the two strings would give existing layouts the wrong
  // class.
  registry.Add<RewardItem>("RewardItem");
  registry.Add<ShopItem>("ShopItem");
  registry.Add<StarButton>("StarButton");
  registry.Add<StoreDialog>("StoreDialog");
  registry.Add<StoreItem>("StoreItem");
  registry.Add<SubChoiceButton>("SubChoiceButton");
}

}  // namespace twinpath
