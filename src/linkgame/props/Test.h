#pragma once

#include <map>

#include "playerdata/records/PropID.h"

namespace twinpath {

/// An earlier form of the prop counters, which works on the key-value store alone. `PropMng` has its job now.
class Test {
 public:
  /// Reads the stored counts, and takes them as the ones shown.
  void Init();
  void Modify(PropID id, int n_count);
  /// Has the counters count up by `n_count`, but not past the stored count.
  void ModifyShow(PropID id, int n_count);

 private:
  std::map<PropID, int> stored_, shown_;
};

}  // namespace twinpath
