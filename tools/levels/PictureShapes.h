#pragma once

#include <vector>

#include "levels/Shape.h"

namespace twinpath::levels {

/// The boards drawn by hand to look like something.
std::vector<Shape> PictureShapes();

}  // namespace twinpath::levels
