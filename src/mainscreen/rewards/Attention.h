#pragma once

#include "engine/animation/Animation.h"

namespace twinpath {

/// Starts or stops the motion of a button behind which a reward waits: its clips "call" and "rest".
inline void CallForAttention(Animation& animation, bool waiting) {
  animation.Play(waiting ? "call" : "rest");
}

}  // namespace twinpath
