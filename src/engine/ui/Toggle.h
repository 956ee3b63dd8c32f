#pragma once

#include "engine/ui/Button.h"

namespace twinpath {

class ToggleGroup;

/// A switch that a tap flips, and that shows a mark while it is on.
class Toggle : public Button {
 public:
  /// Raised by every change, whether a tap or the code made it.
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override { Reflect(); }
  void Click() override;

 private:
  void Reflect();

  bool isOn_ = false;
  Ref<Node> mark_;
  Ref<ToggleGroup> group_;
};

/// Of the toggles that name this group, at most one is on, and a tap cannot switch that one off.
class ToggleGroup : public Component {
 public:
  Toggle* Chosen() const { return chosen_ && chosen_->IsOn() ? chosen_.Get() : nullptr; }

 private:
  friend class Toggle;

  Ref<Toggle> chosen_;
};

}  // namespace twinpath
