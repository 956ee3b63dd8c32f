#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/tween/Ease.h"

namespace twinpath {

/// The values that one property of one node takes over time.
struct Track {
  struct Key {
    float time = 0;
    AnimatedValue value;
    /// Of the way to this key.
    Ease ease = Ease::Linear;
  };

  /// From the node that plays the clip.
  std::string path;
  const AnimatedProperty* property = nullptr;
  /// At least one, in the order of their times.
  std::vector<Key> keys;

  AnimatedValue At(float time) const;
};

/// A named keyframe animation. Its form in a layout is described in docs/layouts.md.
struct Clip {
  /// Reads a clip that `node` is to play. Throws `DataError`, also for a track that finds nothing to drive.
  static Clip Read(std::string name, const Json& json, Node& node);

  std::string name;
  float length = 0;
  bool loop = false;
  /// The clip that follows when this one has ended, if any.
  std::string next;
  std::vector<Track> tracks;
  /// The times of its frame events, ascending.
  std::vector<float> events;
};

}  // namespace twinpath
