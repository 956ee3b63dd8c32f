#include "mainscreen/store/PigBankData.h"

#include <algorithm>

#include "engine/core/RunScoped.h"
#include "framework/extend/MMath.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {

PigBankData& PigBankData::I() { return RunScoped<PigBankData>(); }

// A damaged save may hold more than the pig can, and more than a purchase may pay.
int PigBankData::nowGold() const { return std::min(DB::User().D().pigGold, kCapacity); }

void PigBankData::SetNowGold(int gold) {
  DB::User().D().pigGold = gold;
  DB::User().Set_("pigGold", gold, GEnum::User::PigBankGold);
}

void PigBankData::SetPigBankGold(int gold) { SetNowGold(std::clamp(gold, 0, kCapacity)); }

int PigBankData::AddPigBankGold() {
  const int step = 10 * MMath::Random(10, 12);
  ModifyPigBankGold(step);
  return step;
}

}  // namespace twinpath
