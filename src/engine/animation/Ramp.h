#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace twinpath {

/// The value at `t` of `stops` that are spread evenly from 0 to 1, or `otherwise` when there are none.
template <class T>
T RampAt(const std::vector<T>& stops, float t, T otherwise) {
  if (stops.empty()) return otherwise;
  const size_t last = stops.size() - 1;
  const float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(last);
  const size_t before = static_cast<size_t>(place);
  return Lerp(stops[before], stops[std::min(before + 1, last)], place - static_cast<float>(before));
}

}  // namespace twinpath
