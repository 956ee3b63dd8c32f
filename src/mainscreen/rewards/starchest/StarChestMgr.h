#pragma once

#include "engine/core/Callback.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// The chest that the stars of won levels fill. Its state lives in the user record.
class StarChestMgr : public Object {
 public:
  /// The current chest. One is chosen when there is none yet, or when the table no longer has it.
  Row<cfbt_StarChest> Get();
  /// The stars collected towards it.
  int Star() const;
  void SetStar(int stars);
  bool IsCanReceive() { return Star() >= Get()->cNum; }

  /// Pays `row`, or the current chest when that is empty, through the reward popup; then starts the next one.
  void OpenRewardDialog(Row<cfbt_StarChest> row, Callback<> onClose);
  /// Starts the next chest, empty, and returns it.
  Row<cfbt_StarChest> Receive();

 private:
  /// Makes the next chest the current one.
  Row<cfbt_StarChest> _randomCfg();
};

}  // namespace twinpath
