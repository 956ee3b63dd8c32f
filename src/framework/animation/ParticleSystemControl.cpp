/*
 * Starts a node's particle systems and, with bDestroySelf set, runs a routine that waits for the
 * time ParticleSystemExtend works out and then destroys the node.
 */
#include "framework/animation/ParticleSystemControl.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "framework/animation/ParticleSystemExtend.h"
#include "framework/logging/MDebug.h"

namespace twinpath {

void ParticleSystemControl::Bind(Fields& fields) { fields.Optional("bDestroySelf", bDestroySelf); }

void ParticleSystemControl::Play() {
  if (ParticleSystem* own = GetNode().Find<ParticleSystem>()) return own->Play();
  for (ParticleSystem* system : GetNode().FindAll<ParticleSystem>()) system->Play();
}

void ParticleSystemControl::OnStart() {
  if (bDestroySelf) StartRoutine(DestroyWhenOver());
}

Routine ParticleSystemControl::DestroyWhenOver() {
  // Looping systems count as kNoDuration, so a loop beside a 2 second burst gives 2, and the loop
  // goes with the node.
  const float seconds = ParticleSystemExtend::GetParticleDuration(GetNode());
  MDebug::Log(fmt::format("=====fMaxLifetime:{0}", seconds), MDebug::Color::cyan);
  co_await WaitSeconds{seconds};
  GetNode().Destroy();
}

}  // namespace twinpath
