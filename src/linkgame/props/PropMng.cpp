/*
 * Changes prop counts in the backpack record and announces each change as a pair of counts, before
 * and after. The displays animate from that pair, so a change can also be shown apart from the
 * booking, through ModifyShow.
 */
#include "linkgame/props/PropMng.h"

#include "framework/events/DispatcherMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {

int PropMng::GetProp(PropID id) const { return DB::Backpack().D().Count(id); }

int PropMng::Modify(PropID id, int n_count, bool b_update, bool b_add) {
  const int old = GetProp(id);
  // The event is emitted before the backpack changes, so listeners must use the counts it carries:
  // 500 gold and -300 give 500 and 200.
  if (b_update) ModifyShow(id, old, n_count);
  const std::string name(NameOf(id));
  DB::Backpack().D().prop[name] = old + n_count;
  DB::Backpack().Add_("prop." + name, old + n_count, GEnum::Backpack::Prop(name));
  if (!b_add) DB::Backpack().Send();
  return old;
}

std::vector<int> PropMng::Modifys(const Rewards& rews, bool b_update, bool b_add) {
  std::vector<int> before;
  for (const Reward& reward : rews) before.push_back(Modify(reward.id, reward.count, b_update, b_add));
  DB::Backpack().Send();
  return before;
}

void PropMng::ModifyShow(PropID id, int& n_raw, int n_count) {
  // as_const picks the other overload; without it this one would call itself without end.
  ModifyShow(id, std::as_const(n_raw), n_count);
  n_raw += n_count;
}

void PropMng::ModifyShow(PropID id, const int& n_raw, int n_count) {
  DispatcherMgr::Emit(Events::UpdateOf(id), n_raw, n_raw + n_count);
}

// Equal counts make UpdateProp set the number at once.
void PropMng::ModifyShow(PropID id) { ModifyShow(id, GetProp(id), 0); }

std::shared_ptr<const cfbt_PropBuy> PropMng::GetBuy(PropID id) const {
  return FindById(DataCfg::cfbt_PropBuys(), static_cast<int>(id));
}

int PropMng::GetPrice(PropID id) const {
  const auto pack = GetBuy(id);
  Check(pack != nullptr, "this prop is not for sale");
  return pack->price;
}

}  // namespace twinpath
