#pragma once

#include "engine/animation/ParticleSystem.h"

/// How long particle effects last, in seconds.
namespace twinpath::ParticleSystemExtend {

inline constexpr float kNoDuration = -1;

/// 0 with emission off; `kNoDuration` for a looping system unless `allowLoop`.
float GetDuration(const ParticleSystem& particle, bool allowLoop = false);
/// That of the node's own system, or the longest in its subtree; `kNoDuration` when there is none.
float GetParticleDuration(Node& node, bool includeChildren = true, bool includeInactive = false,
                          bool allowLoop = false);

}  // namespace twinpath::ParticleSystemExtend
