#pragma once

#include "engine/ui/Image.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// One star of the rate-us dialog.
class StarButton : public Component {
 public:
  int index = 0;
  /// Hears `index` when the star is tapped.
  Callback<int> callback;

  /// A missing sprite changes nothing.
  void ShowStar(const Sprite* sprite) {
    if (sprite) starImage->SetSprite(sprite);
  }

 protected:
  void OnCreate() override {
    starImage = GetNode().Child("Image").Get<Image>();
    GetNode().Get<MButton>().onClick.Add(this, [this](MButton&) { callback(index); });
  }

 private:
  Ref<Image> starImage;
};

}  // namespace twinpath
