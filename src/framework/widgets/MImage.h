#pragma once

#include "engine/ui/Image.h"

namespace twinpath {

/// An image that stays out of hit testing unless it is a raycast target. The engine keeps no registry of
/// graphics but asks each as it is touched, so its own image already is one.
using MImage = Image;

}  // namespace twinpath
