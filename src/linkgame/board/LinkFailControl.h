#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "linkgame/rules/Cell.h"

namespace twinpath {
class TooltipDialog;
}

namespace twinpath::GameScene {

class SlotItem;

/// Shows a new player why two tiles could not be linked: the route with its turns numbered, and a tooltip.
class LinkFailControl : public Component {
 public:
  bool IsCanDraw() const;
  /// False when nothing is shown.
  bool DrawLinkFail(const SlotItem& first, const SlotItem& second);
  /// Tiles of two kinds need no explaining.
  void DrawKindDifferent(const SlotItem&, const SlotItem&) {}
  void HideLinkLine();

  void Bind(Fields& fields) override;

  Ref<Node> tfCellLineH, tfCellLineV, tfCellCircle, tfCellError;
  Ref<Node> circleParent, lineParent;

 protected:
  void OnDestroy() override { HideLinkLine(); }

 private:
  /// `points` run from the second tile to the first.
  void DrawPaths(const std::vector<Cell>& points);
  void DrawLineOne(Cell p, Cell q);
  /// The number 0 is not written.
  void DrawPos(Cell point, int number);
  void DrawError(const std::vector<Cell>& points);
  Node& PopCircle() { return Pop(*tfCellCircle, *circleParent); }
  Node& PopLineH() { return Pop(*tfCellLineH, *lineParent); }
  Node& PopLineV() { return Pop(*tfCellLineV, *lineParent); }
  Node& Pop(Node& original, Node& parent);

  std::vector<Ref<Node>> ltLine;
  Ref<TooltipDialog> pDialog;
};

}  // namespace twinpath::GameScene
