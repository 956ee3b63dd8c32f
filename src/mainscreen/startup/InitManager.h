#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace twinpath {

/// The root of the game: sets up `SceneMgr`, loads the first screen, and tells the player of trouble with the
/// save.
class InitManager : public Component {
 public:
  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

 private:
  Ref<Node> tfMainRoot, tfTopRoot;
  std::string sLoadScene;
};

}  // namespace twinpath
