/*
 * Slides a container until the chosen page is in place. `MoveToPage` only sets the target and the
 * page label; `OnUpdate` then does the moving, frame by frame, until `_centering` falls.
 */
#include "framework/widgets/ScrollMoveToPage.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace twinpath {
namespace {

constexpr float kSlideRate = 10;
constexpr float kSnapDistance = 0.1f;

}  // namespace

void ScrollMoveToPage::MoveToPage(int index) {
  if (index < 0 || index >= std::ssize(activeListItems) || index == activeIndex) return;
  SelectedIndex = activeIndex = index;
  // The container moves against the page: one at x 1440 needs the container at -1440.
  _targetPos = -activeListItems[index]->LocalPosition().x;
  _centering = true;
  if (pageTex) pageTex->SetText(Format("{0}/{1}", index + 1, activeListItems.size()));
}

void ScrollMoveToPage::Bind(Fields& fields) {
  fields.Required("_container", _container);
  fields.Required("activeListItems", activeListItems);
  fields.Optional("pageTex", pageTex);
  fields.Optional("SelectedIndex", SelectedIndex);
}

void ScrollMoveToPage::OnEndDrag(const PointerEvent& event) {
  // A drag to the left turns forward. Past either end `MoveToPage` ignores the index.
  MoveToPage(SelectedIndex + (event.position.x < event.pressPosition.x ? 1 : -1));
}

void ScrollMoveToPage::OnUpdate(float seconds) {
  if (!_centering) return;
  App().WakeWithin(0);
  const Vec2 position = _container->LocalPosition();
  // A frame of 0.02 s covers a fifth of the remaining way; the cap prevents overshooting in frames
  // longer than 0.1 s.
  const float x = Lerp(position.x, _targetPos, std::min(seconds * kSlideRate, 1.f));
  _centering = std::abs(x - _targetPos) >= kSnapDistance;
  _container->SetLocalPosition({_centering ? x : _targetPos, position.y});
}

}  // namespace twinpath
