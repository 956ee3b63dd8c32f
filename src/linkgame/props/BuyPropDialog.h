#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/extend/AssetDictionaries.h"
#include "playerdata/ads/AdPlaces.h"
#include "playerdata/records/PropID.h"

namespace twinpath {

/// Sells a pack of a prop for gold, or one use of it for a video. The level is paused meanwhile.
class BuyPropDialog : public DialogBase {
 public:
  /// The player wanted to buy, but has too little gold.
  Callback<> func_callback_buy;
  /// The dialog has been dismissed.
  Callback<> func_callback_close;
  /// The video was watched to its end.
  Callback<> func_callback_adv;

  void Show(PropID id);
  void Init(PropID id);
  /// `msg` says how many videos are left.
  void SetAdvPlace(REWARD_PLACE place, std::string msg, bool interactable);

  void Bind(Fields& fields) override;

 protected:
  void OnUpdate(float seconds) override;

 private:
  void ClickBuy(MButton& button);
  void ClickAdv();
  void ClickClose();
  void Resume(Callback<> closed = {});

  Ref<MButton> closeBtn, btnAdv;
  Ref<Image> imgIco;
  Ref<Text> textMsg, textNum, textPrice, textAdvCount;
  SSpriteAssetDictionary textures;
  REWARD_PLACE kPlace = REWARD_PLACE::None;
  PropID kPropId = PropID::Hint;
  int nCount = 0;
  int nPrice = 0;
};

}  // namespace twinpath
