#pragma once

#include "engine/core/Object.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// Counts the day's spins of the lucky wheel: a free one, and then one for a video.
class TurntableMgr : public Object {
 public:
  /// The sectors.
  const Table<cfbt_Turntable>& Get() const;
  /// The spins left today. The first look of a day refills them.
  int GetNum();
  /// Whether the free spin is among `n` spins left.
  bool JudgeFree(int n) const { return n > 1; }
  void Use();
};

}  // namespace twinpath
