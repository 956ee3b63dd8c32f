#pragma once

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// A dim mask, and on it a panel that drops in when the dialog opens and lifts out when it closes.
class DialogBase : public Component {
 public:
  Ref<RawImage> imgMask;
  /// The panel; a dialog may have none.
  Ref<Node> tfRoot;

  /// `callback` runs when the panel has landed.
  void Open(Callback<> callback = {});
  /// Lifts the panel out, destroys the dialog and runs `callback`. Only the first call counts.
  void Close(Callback<> callback = {});
  bool IsClosing() const { return closing_; }

  void CreateMaskLayer();
  void SetMaskLayer(RawImage* image);
  void ShowMask();
  void HideMask();

  void Bind(Fields& fields) override;

 protected:
  /// Those who override it call this one first.
  void OnCreate() override { CreateMaskLayer(); }
  /// Whether the back key went down in this frame, and the dialog is not on its way out already.
  bool BackPressed() const;

  Vec2 vecOrign{};
  float fMaskAlpha = 0.8f;

 private:
  void FadeMask(float alpha);

  Tween motion_;
  bool closing_ = false;
};

}  // namespace twinpath
