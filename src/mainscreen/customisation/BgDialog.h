/*
 * Declares a dialog that Show fills and opens, and that gives its outcome to cback.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogBase.h"

namespace twinpath::ThemeAndBg {

/// Sells a background, for gold or for a video.
class BgDialog : public DialogBase {
 public:
  // Unlocked stands for a purchase and for a watched video alike.
  enum class Result { Closed, Unlocked, Play };

  // Has to be set before the player can act, since Finish calls it without a test.
  Callback<Result> cback;

  void Show(int backgroundId, int gold, bool isAd);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void Buy(MButton& button);
  void WatchVideo();
  void Unlock();
  void Finish(Result result);

  Ref<MButton> closeBtn, buyBtn, playBtn, adBtn;
  Ref<Text> priceTex, descTex;
  Ref<Image> icon;
  int id = 0;
  int price = 0;
  bool isCanBuy = false;
};

}  // namespace twinpath::ThemeAndBg
