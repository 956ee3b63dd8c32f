#pragma once

#include "framework/widgets/MButton.h"

namespace twinpath {

/// The park screen. Each game's card on it is an `AmusementParkItem`.
class InitAmusementParkSet : public Component {
 public:
  void Bind(Fields& fields) override { fields.Required("closeBtn", closeBtn); }

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void Close();

  Ref<MButton> closeBtn;
};

}  // namespace twinpath
