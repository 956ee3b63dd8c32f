#pragma once

#include "soak/Session.h"

namespace twinpath::soak {

/// Reads the save after every frame, since the game can die between any two. It throws unless each frame
/// books things whole: what is paid or used up together with what it brings.
class Auditor {
 public:
  Auditor(Driver& game, Round& round);
  ~Auditor() { game_.afterCommit = nullptr; }

  /// Hears each new state of the save.
  std::function<void(const Save&)> onChange;

 private:
  void Audit();

  Driver& game_;
  Round& round_;
  Save last_;
  bool hasSignedIn_ = false;
};

}  // namespace twinpath::soak
