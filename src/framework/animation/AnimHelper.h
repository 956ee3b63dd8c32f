#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Marks an animated node in a layout; it does nothing.
class AnimHelper : public Component {};

/// Marks a node whose animator is worth a preview; it does nothing.
class PreviewAnimator : public Component {};

}  // namespace twinpath
