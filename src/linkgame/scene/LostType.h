#pragma once

namespace twinpath::GameResult {

/// How a level was lost. The names are sent with analytics events.
enum class LostType { TimeOut, BoomBlasts };

}  // namespace twinpath::GameResult
