#pragma once

namespace twinpath {

/// Runs on every pass through the loading screen: notes the player's first day, counts the launch, and on the
/// first pass of a day refills the daily allowances.
void DoDailyBookkeeping();

}  // namespace twinpath
