#pragma once

#include "engine/host/Billing.h"
#include "support/InstallService.h"

namespace twinpath {

/// A store whose answer comes when the test gives it, as a real one's may come long after the store closed.
class LateBilling final : public Billing {
 public:
  void Purchase(const Offer&, Callback<Result> done) override { answer = std::move(done); }

  Callback<Result> answer;
};

}  // namespace twinpath
