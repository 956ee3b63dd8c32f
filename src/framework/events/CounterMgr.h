#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

/// Named latches that run an action once a number of effects have all ended.
///
/// `Create` one, `Add` for each effect that starts, call `Finish` in case none did, and `Del` as each ends.
/// An empty key means the latest latch that was created with an empty key. An unknown key does nothing.
namespace twinpath::CounterMgr {

/// Makes the latch or starts it afresh, and gives its key. With `destroy` it is removed when it completes.
std::string Create(Callback<> action, std::string_view key = "", bool destroy = true);
/// Sets the count back to 0.
void Init(std::string_view key);
void Add(std::string_view key = "");
/// Completes the latch when this brings its count from 1 to 0.
void Del(std::string_view key = "");
/// Completes the latch if its count is 0, and says whether it did.
bool Finish(std::string_view key = "");
int Count(std::string_view key = "");
/// Removes the latch; here an empty key means all of them.
void Clear(std::string_view key = "");

}  // namespace twinpath::CounterMgr
