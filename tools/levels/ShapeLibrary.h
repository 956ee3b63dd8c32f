#pragma once

#include "levels/Content.h"

namespace twinpath::levels {

/// The shapes from this number on are not tied to one level.
inline constexpr int kFirstSharedShape = 101;

/// Adds the shapes of the endless levels, which are the drawn pictures and symmetric patterns, and some
/// patterns too large for those levels' bombs.
void AddShapeLibrary(Content& content);

}  // namespace twinpath::levels
