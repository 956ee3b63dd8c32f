#pragma once

#include "engine/core/Object.h"

namespace twinpath {

/// Counts the videos watched for gold today, and whether the chest after the last one has been opened.
class FreeGoldMgr : public Object {
 public:
  static constexpr int kVideosADay = 5;

  /// The videos watched today. The first look of a day starts afresh.
  int Refresh();
  /// Counts one more video, and returns the new number.
  int SetNum();
  bool Chest() const;
  void SetChest(bool opened);

  /// A video is left.
  bool IsFreeClick() { return Refresh() < kVideosADay; }
  /// A video or the chest is left.
  bool IsClick() { return IsFreeClick() || !Chest(); }

 private:
  int wNum = 0;
};

}  // namespace twinpath
