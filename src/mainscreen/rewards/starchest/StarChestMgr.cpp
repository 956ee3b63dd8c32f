#include "mainscreen/rewards/starchest/StarChestMgr.h"

#include <algorithm>

#include "framework/extend/MMath.h"
#include "mainscreen/rewards/Payout.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {
namespace {

/// So many chests come in the table's order; the later ones are drawn from the rest.
constexpr int kChestsInOrder = 4;

DBStruct::User& User() { return DB::User().D(); }

}  // namespace

Row<cfbt_StarChest> StarChestMgr::Get() {
  const Row<cfbt_StarChest> current = FindById(DataCfg::cfbt_StarChests(), User().scid);
  return current ? current : _randomCfg();
}

int StarChestMgr::Star() const { return User().scStar; }

void StarChestMgr::SetStar(int stars) {
  User().scStar = stars;
  DB::User().Set_("scStar", stars, GEnum::User::SCSTAR);
}

void StarChestMgr::OpenRewardDialog(Row<cfbt_StarChest> row, Callback<> onClose) {
  if (!row) row = Get();
  const bool isFirst = std::exchange(User().scReceive, false);
  Payout::InPopup(ParseRewards(row->rew), isFirst ? REWARD_PLACE::None : REWARD_PLACE::AdBoxDouble,
                  std::move(onClose));
  if (isFirst) DB::User().Set_("scReceive", false, GEnum::User::SCISFIRSTRECEIVE);
  Receive();
}

Row<cfbt_StarChest> StarChestMgr::Receive() {
  SetStar(0);
  return _randomCfg();
}

Row<cfbt_StarChest> StarChestMgr::_randomCfg() {
  const Table<cfbt_StarChest>& chests = DataCfg::cfbt_StarChests();
  // Ids count from 1, so a chest's id is the position of the one after it.
  int position = std::max(User().scid, 0);
  if (position >= kChestsInOrder) position = MMath::Random(kChestsInOrder, static_cast<int>(chests.size()));
  const Row<cfbt_StarChest>& next = chests.at(position);
  User().scid = next->id;
  DB::User().Set_("scid", next->id, GEnum::User::SCID);
  return next;
}

}  // namespace twinpath
