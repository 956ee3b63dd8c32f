#pragma once

#include "engine/host/Billing.h"
#include "engine/host/NativeBridge.h"
#include "soak/Round.h"

namespace twinpath::soak {

/// Advertisements and payments that end in every way they can, at once or while the player taps on.
class FickleServices final : public NativeBridge, public NativeObject, public Billing {
 public:
  explicit FickleServices(Round& round) : round_(round) {}

  NativeObject* Find(std::string_view, std::string_view) override { return this; }
  Json Call(std::string_view method, const Json& argument) override;
  void Purchase(const Offer& offer, Callback<Result> done) override;

 private:
  void EndAdvertisement(std::string_view kind);
  void SoonerOrLater(const std::function<void()>& answer);

  Round& round_;
};

}  // namespace twinpath::soak
