#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace twinpath {

/// Covers the game while a new version is downloaded, and until the player is back from the installer.
class UpdateScene : public Component {
 public:
  static UpdateScene* CreateUpdateScene();

  /// Shows the share that has arrived.
  void AddProgressCur(float p);

  void Bind(Fields& fields) override;

 protected:
  void OnAppFocus(bool focused) override;

 private:
  /// The game goes on with the version that it has.
  void Leave();

  Ref<Image> imgProgress;
  Ref<Text> textProgress;
  /// Shown at the end. It has a way on, for an installer that never takes the focus from the game.
  Ref<Node> done_;
  bool isLoadEnd = false;
};

}  // namespace twinpath
