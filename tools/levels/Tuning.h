#pragma once

#include "levels/Content.h"
#include "levels/Simulator.h"

namespace twinpath::levels {

/// Sets the time and the star score of every row of `table` from simulated play: the time from what a steady
/// player needs, the third star from what a quick player nearly always scores.
void Tune(const Content& content, LevelTable& table);

bool IsWon(const Level& level, const Play& play);
int StarsOf(const Level& level, const Play& play);

}  // namespace twinpath::levels
