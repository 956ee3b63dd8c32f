#pragma once

#include "engine/host/Display.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureCache.h"

namespace twinpath {

class Node;
struct NodeContext;

/// Turns the scene into batches of quads, parents before children and earlier siblings first.
class Renderer {
 public:
  explicit Renderer(Display& display) : display_(display), textures_(display) {}

  /// Builds the next frame; false when it looks just like the one before.
  bool Compose(Node& root);
  const DrawList& Frame() const { return frame_; }
  /// The time that composing has spent waiting for pictures being made on other threads, in all.
  double WaitedMilliseconds() const { return textures_.WaitedMilliseconds(); }

  /// Called by components from their `Draw`.
  void Add(const Mesh& mesh, Color tint, const NodeContext& context);

 private:
  void Visit(Node& node, const NodeContext& parent);
  int HalvingsFor(float density) const;

  Display& display_;
  TextureCache textures_;
  DrawList frame_;
  DrawList previous_;
  float pixelsPerUnit_ = 1;
};

}  // namespace twinpath
