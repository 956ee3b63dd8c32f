#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace twinpath {

/// The platform's payments.
class Billing {
 public:
  struct Offer {
    std::string id;
    /// As the player has read them.
    std::string title, price;
  };

  enum class Result { Paid, Cancelled, Failed };

  virtual ~Billing() = default;

  /// Asks the player to pay. `done` runs once, perhaps before this returns.
  virtual void Purchase(const Offer& offer, Callback<Result> done) = 0;
};

}  // namespace twinpath
