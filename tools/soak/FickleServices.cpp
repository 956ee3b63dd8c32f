/*
 * Stands in for advertisements and payments with random outcomes at random moments, drawn from the
 * round's dice. Each outcome is counted in the round and delivered through SoonerOrLater.
 */
#include "soak/FickleServices.h"

#include "engine/Application.h"
#include "engine/core/EnumNames.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath::soak {

Json FickleServices::Call(std::string_view method, const Json&) {
  if (method.ends_with("Ready")) return round_.dice.Percent(85);
  if (method == "rewardShow") EndAdvertisement("reward");
  if (method == "interstitialShow") EndAdvertisement("inter");
  return {};
}

void FickleServices::EndAdvertisement(std::string_view kind) {
  const std::string message = fmt::format(
      "{}|{}", kind,
      round_.dice.OneOf<std::string>({"succ", "succ", "succ", "succ|huawei", "close", "fail", "?"}));
  round_.Count("advertisements", message);
  // The same message may arrive twice. It is captured by value, because it can be delivered after
  // this call has returned.
  SoonerOrLater([message, times = round_.dice.Between(1, 2)] {
    for (int i = 0; i < times; ++i) App().SendMessage("NativeBridge", "nativeCall", message);
  });
}

void FickleServices::Purchase(const Offer&, Callback<Result> done) {
  const Result result = round_.dice.OneOf<Result>({Result::Paid, Result::Cancelled, Result::Failed});
  round_.Count("payments", std::string(NameOf(result)));
  SoonerOrLater([done, result] { done(result); });
}

void FickleServices::SoonerOrLater(const std::function<void()>& answer) {
  // In 40 of 100 cases the answer comes before the request itself has returned. Otherwise it is
  // delayed by 0.1 to 3.0.
  if (round_.dice.Percent(40)) return answer();
  TweenMgr::DelayCall(round_.dice.Between(1, 30) / 10.f, {WholeRun(), answer});
}

}  // namespace twinpath::soak
