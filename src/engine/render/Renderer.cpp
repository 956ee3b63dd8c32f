/*
 * Turns a tree of nodes into the vertices and batches of one frame, and reports whether it differs
 * from the last. `Compose` walks the tree through `Visit`, which hands this renderer to each
 * enabled component's `Draw`; meshes passed to `Add` become quads in `frame_`, with their places
 * in the textures found by the cache. A walk may be repeated within a frame, so each starts from
 * an empty list.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/NodeContext.h"

namespace twinpath {
namespace {

// Half a step of a byte: `Premultiply` rounds an alpha below it to 0.
constexpr float kInvisible = 0.5f / 255;
constexpr int kMostHalvings = 4;

class White : public Picture {
  Bitmap Pixels() const override { return Bitmap(1, 1, {255, 255, 255, 255}); }
};
const White kPlain;

std::array<uint8_t, 4> Premultiply(Color color, bool additive) {
  const auto byte = [](float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  const float alpha = std::min(color.a, 1.f);
  // (1, 0.5, 0) at alpha 0.5 gives 128, 64, 0, 128. Additive keeps the colour but writes alpha 0,
  // so that a premultiplied blend hides nothing behind it.
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

}  // namespace

bool Renderer::Compose(Node& root) {
  std::swap(frame_, previous_);
  pixelsPerUnit_ = display_.PixelsPerUnit();
  textures_.BeginFrame();
  const auto build = [&] {
    frame_.vertices.clear();
    frame_.batches.clear();
    Visit(root, NodeContext::Above(root));
  };
  // A frame of new pictures is built twice: first to find them all, so that they are made side by side.
  // One whose pictures do not fit is built again once the page has forgotten the others.
  for (bool repacked = false;; repacked = true) {
    build();
    if (textures_.Missed()) {
      textures_.StopGathering();
      build();
    }
    // A frame that still overflows after one repack ends the loop too, rather than repeating it
    // for ever.
    if (!textures_.Overflowed() || repacked) break;
    textures_.Repack();
  }
  textures_.EndFrame();
  return textures_.Changed() || frame_ != previous_;
}

void Renderer::Visit(Node& node, const NodeContext& parent) {
  const NodeContext context = parent.Enter(node);
  // Returning here leaves out the node's whole subtree, not just its own components.
  if (context.alpha < kInvisible || context.clip.IsEmpty() || context.toWorld.IsFlat()) return;
  for (const auto& component : node.Components()) {
    if (component->IsEnabled()) component->Draw(*this, context);
  }
  for (Node& child : node.Children()) {
    if (child.IsActive()) Visit(child, context);
  }
}

void Renderer::Add(const Mesh& mesh, Color tint, const NodeContext& context) {
  tint.a *= context.alpha;
  if (tint.a < kInvisible) return;
  const int halvings = HalvingsFor(mesh.density);

  const Picture* placed = nullptr;
  TextureCache::Place place;
  for (const Quad& quad : mesh.quads) {
    std::array<Vec2, 4> points;
    for (int i = 0; i < 4; ++i) points[i] = context.toWorld * quad.corners[i].position;
    const Rect bounds{glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3])),
                      glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]))};
    // Tested before `Find`, so that a quad outside the clip never asks for its picture.
    if (bounds.Intersect(context.clip).IsEmpty()) continue;

    if (const Picture* picture = quad.picture ? quad.picture : &kPlain; picture != placed) {
      place = textures_.Find(*picture, halvings);
      placed = picture;
    }
    std::vector<DrawList::Batch>& batches = frame_.batches;
    // Only the last batch can grow, which keeps the drawing order: textures A, B, A make three
    // batches. The first quad's number is taken before its vertices are added: 12 so far give 3.
    if (batches.empty() || batches.back().texture != place.texture || batches.back().clip != context.clip) {
      batches.push_back({place.texture, context.clip, static_cast<int>(frame_.vertices.size() / 4), 0});
    }
    ++batches.back().quadCount;
    for (int i = 0; i < 4; ++i) {
      const Vertex& corner = quad.corners[i];
      frame_.vertices.push_back({points[i], Premultiply(corner.color * tint, mesh.additive),
                                 place.uvOrigin + corner.uv * place.uvSpan});
    }
  }
}

// Bilinear filtering shimmers once it has to skip pixels, that is from two picture pixels to a real one.
int Renderer::HalvingsFor(float density) const {
  int halvings = 0;
  // A ratio of 4 falls to 2 and then 1, so two halvings; a density of 0 gives none.
  for (float ratio = density / pixelsPerUnit_; ratio > 1.9f && halvings < kMostHalvings; ratio /= 2)
    ++halvings;
  return halvings;
}

}  // namespace twinpath
