#pragma once

#include "engine/host/Billing.h"
#include "engine/scene/Node.h"

namespace twinpath {

/// Takes no money: it asks for a confirmation that says so. With the setting "testPurchases" off, every
/// purchase fails.
class StandInBilling final : public Billing {
 public:
  void Purchase(const Offer& offer, Callback<Result> done) override;

 private:
  Ref<Node> confirmation_;
};

}  // namespace twinpath
