#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace twinpath::EditorZumaPath {

/// Marks one point of a track while it is being laid out; the game itself shows none.
class GizmosOne : public Component {
 public:
  Ref<Text> text;
  Ref<Image> image;

 protected:
  void OnCreate() override {
    text = GetNode().FindAll<Text>().at(0);
    image = GetNode().FindAll<Image>().at(0);
  }
};

}  // namespace twinpath::EditorZumaPath
