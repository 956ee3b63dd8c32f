#pragma once

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscreen/rewards/FeatureDialog.h"

namespace twinpath {

/// Pays gold for one video, and opens a chest after the day's last.
class FreeGoldDialog : public FeatureDialog {
 public:
  static constexpr std::string_view kLayout = "Prefab/FreeGoldDialog";

  void Show(Callback<> onClose);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  /// Asks for the video.
  void _ad();
  void PayVideo();
  /// Closes the dialog for the chest's popup; false when no chest is due.
  bool _chest(int watched);
  void ShowCount(int watched);

  Ref<MButton> adBtn;
  Ref<Image> bar;
  Ref<Text> valueTex, proTex, msgTex;
  Ref<Animation> anim;
  Ref<Node> tfGold;
};

}  // namespace twinpath
