/*
 * Estimates the running time of one system from its delay, duration and lifetime, and takes the
 * maximum over a subtree.
 */
#include "framework/animation/ParticleSystemExtend.h"

#include <algorithm>

namespace twinpath::ParticleSystemExtend {

float GetDuration(const ParticleSystem& particle, bool allowLoop) {
  if (!particle.emission) return 0;
  if (particle.loop && !allowLoop) return kNoDuration;
  const float lifetime = std::max(particle.lifetime.x, particle.lifetime.y);
  // With rate 0 the duration is ignored: delay 1, duration 5 and lifetimes 1 to 2 give 3, while a
  // positive rate gives 6.
  return particle.delay + (particle.rate <= 0 ? lifetime : std::max(particle.duration, lifetime));
}

float GetParticleDuration(Node& node, bool includeChildren, bool includeInactive, bool allowLoop) {
  if (!includeChildren) {
    const ParticleSystem* own = node.Find<ParticleSystem>();
    return own ? GetDuration(*own, allowLoop) : kNoDuration;
  }
  // Being negative, this start value gives way even to a system that lasts 0.
  float longest = kNoDuration;
  for (const ParticleSystem* system : node.FindAll<ParticleSystem>(includeInactive)) {
    longest = std::max(longest, GetDuration(*system, allowLoop));
  }
  return longest;
}

}  // namespace twinpath::ParticleSystemExtend
