#pragma once

#include "engine/core/Object.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// The row of seven daily gifts. A missed day starts it again, and its last day repeats.
class SignInMgr : public Object {
 public:
  /// Until the main screen has greeted the player in this run.
  bool isFirstEnter = true;

  /// Moves the row on to today, and tells whether today's gift is still to be taken.
  bool Judge();
  /// The gifts; `day` gets the index of the one to take next.
  const Table<cfbt_SignIn>& Get(int& day) const;
  /// Books today's gift as taken.
  void Receive();
};

}  // namespace twinpath
