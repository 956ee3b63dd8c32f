#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

/// The client of the identity service. Nothing is retried, and nothing that was sent is logged.
namespace twinpath::NetIdentityManager {

/// Whether the name and the number belong together, and the service's id for that person.
using VerifyCallback = Callback<bool, const std::optional<std::string>&>;

/// Whether the online check is switched on and has a server. Otherwise the check on the device is all there
/// is.
bool IsInUse();

/// `cb_finish` runs once.
void Verify(const std::string& name, const std::string& card, VerifyCallback cb_finish);
/// Reports that the player has come, or gone.
void LoginUpload(bool isOnline);

/// The local time, as seconds since 1970.
int64_t GetTimeStamp();
/// In lower-case hexadecimal.
std::string getMd5(std::string_view text);

}  // namespace twinpath::NetIdentityManager
