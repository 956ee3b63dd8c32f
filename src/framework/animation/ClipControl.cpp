#include "framework/animation/ClipControl.h"

#include "engine/scene/Fields.h"

namespace twinpath {

void ClipControl::Bind(Fields& fields) {
  fields.Optional("bDestroy", bDestroy);
  if (!GetNode().Find<Animation>()) throw DataError("its node needs an Animation or an Animator");
}

// The listeners go on this node's player, not on the clips, which every copy of the node shares.
void ClipControl::OnCreate() {
  Player().onStart.Add(this, &ClipControl::OnEventStart);
  Player().onFinish.Add(this, &ClipControl::OnEventFinish);
  Player().onFrameEvent.Add(this, &ClipControl::OnEventFrame);
}

void ClipControl::OnEventFinish(std::string_view name) {
  // Cleared first: the callback may well play another clip with a callback of its own.
  std::exchange(funcFinishOnce, {})(name);
  funcFinish(name);
  if (bDestroy) GetNode().Destroy();
}

}  // namespace twinpath
