#pragma once

#include <memory>
#include <vector>

#include "playerdata/records/Reward.h"

namespace twinpath {

struct cfbt_PropBuy;

/// Reads and changes the player's gold and props, and tells the counters through `Events::UpdateOf`.
class PropMng {
 public:
  /// Nothing is kept here: the counts live in the backpack record.
  void Init() {}

  int GetProp(PropID id) const;
  int money() const { return GetProp(PropID::Money); }
  int refresh() const { return GetProp(PropID::Refresh); }
  int hint() const { return GetProp(PropID::Hint); }
  int atlas() const { return GetProp(PropID::Atlas); }
  int magicstick() const { return GetProp(PropID::MagicStick); }

  /// Adds `n_count` and returns the count before; whoever spends checks first that there is enough.
  /// `b_update` tells the counters, and `b_add` leaves it to the caller to send the backpack record.
  int Modify(PropID id, int n_count, bool b_update, bool b_add);
  /// `Modify` for each reward, then sends the record. Returns the counts before, one for each reward.
  std::vector<int> Modifys(const Rewards& rews, bool b_update, bool b_add);

  /// Has the counters count up from `n_raw` by `n_count`, and advances `n_raw`. The backpack is not touched.
  void ModifyShow(PropID id, int& n_raw, int n_count);
  void ModifyShow(PropID id, const int& n_raw, int n_count);
  /// Has the counters show the true count.
  void ModifyShow(PropID id);

  /// The pack on sale; the four props of a level always have one.
  std::shared_ptr<const cfbt_PropBuy> GetBuy(PropID id) const;
  int GetPrice(PropID id) const;
};

}  // namespace twinpath
