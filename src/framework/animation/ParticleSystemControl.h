#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Plays a particle effect, and can remove it when it is over.
class ParticleSystemControl : public Component {
 public:
  /// Destroys the node once its longest system has had its time, counted from when it is first shown.
  bool bDestroySelf = false;

  /// Plays the node's own system or, when it has none, those of its active children.
  void Play();

  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Routine DestroyWhenOver();
};

}  // namespace twinpath
