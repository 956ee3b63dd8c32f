#pragma once

#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace twinpath {

class Text;

/// Turns a row of pages by one for each drag, and slides the chosen page to the middle.
class ScrollMoveToPage : public Component, public DragHandler {
 public:
  /// The page to start on.
  int SelectedIndex = 0;

  /// Does nothing for the current page, or for one that does not exist.
  void MoveToPage(int index);

  void Bind(Fields& fields) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnStart() override { MoveToPage(SelectedIndex); }
  void OnUpdate(float seconds) override;

 private:
  Ref<Node> _container;
  std::vector<Ref<Node>> activeListItems;
  Ref<Text> pageTex;
  float _targetPos = 0;
  bool _centering = false;
  int activeIndex = -1;
};

}  // namespace twinpath
