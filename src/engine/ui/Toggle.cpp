/*
 * Keeps a switch, its mark and its group's choice in step; listeners hear of a change after that.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace twinpath {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  Reflect();
  onValueChanged(on);
}

void Toggle::Bind(Fields& fields) {
  Button::Bind(fields);
  fields.Optional("isOn", isOn_);
  fields.Optional("mark", mark_);
  fields.Optional("group", group_);
}

void Toggle::Click() {
  // In a group the result is always on, so tapping the chosen toggle changes nothing.
  SetIsOn(!isOn_ || group_);
  Button::Click();
}

void Toggle::Reflect() {
  if (mark_) mark_->SetActive(isOn_);
  if (!isOn_ || !group_) return;
  // The new choice is stored before the previous toggle's listeners run.
  const Ref<Toggle> previous = std::exchange(group_->chosen_, this);
  if (previous && previous != this) previous->SetIsOn(false);
}

}  // namespace twinpath
