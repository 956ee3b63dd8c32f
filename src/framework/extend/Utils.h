#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Math.h"

/// Vectors from their components, or from one value for all of them.
namespace twinpath::Utils {

inline glm::vec3 Vec3(float x, float y, float z) { return {x, y, z}; }
inline glm::vec3 Vec3(float v) { return {v, v, v}; }
inline glm::vec2 Vec2(float x, float y) { return {x, y}; }
inline glm::vec2 Vec2(float v) { return {v, v}; }
inline glm::ivec2 Vec2Int(int x, int y) { return {x, y}; }
inline glm::ivec2 Vec2Int(int v) { return {v, v}; }

}  // namespace twinpath::Utils
