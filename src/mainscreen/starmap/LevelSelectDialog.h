#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogShow.h"
#include "mainscreen/starmap/LevelSelectScrollView.h"

namespace twinpath::StarMap {

/// Leaves the map for the level with that index; false when that cannot be done.
bool PlayLevel(int index);

/// Offers the levels of one star: those that are passed, and the next.
class LevelSelectDialog : public Component {
 public:
  Ref<DialogShow> pDialog;

  void Init(const StarMapCfg& star);
  /// The picture of the star's world, above the panel.
  void SetWorld(const Sprite* world) { world_->SetSprite(world); }
  void SelectLevelGo(int index);

  void Bind(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<LevelSelectScrollView> pScroll;
  /// The stars earned, out of how many.
  Ref<Text> textTile;
  Ref<Text> starName_;
  Ref<Image> world_;
};

}  // namespace twinpath::StarMap
