#pragma once

#include "linkgame/props/PropExpendControl.h"

namespace twinpath {

class BuyPropDialog;
class SDKAnalytics;

/// The bars of a level: its number and counters, the pause button and the four props.
class MenuControl : public Component {
 public:
  Ref<Text> textLevel, textScore;
  /// The counters of layers and refills, and the time allowed for a pair on a countdown level.
  Ref<Text> textMultil, textRecover, textCountdown;
  Ref<Node> tfMultil, tfRecover, tfCountdown;
  Ref<PropExpendControl> pPropHint, pPropRefresh, pPorpAtlas, pPropMagicStick;

  /// At the start of each layer.
  void Init();
  void UpdateMultilText();
  void UpdateRecoverText();
  void UpdateCountdownText();
  void UpdateLevel();

  /// Nothing for a kind that has no button.
  PropExpendControl* ButtonOf(PropID id) const;
  /// Adds to an event how often each prop was used on this layer.
  SDKAnalytics& AddUses(SDKAnalytics& event) const;

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  using Use = void (MenuControl::*)();

  void ClickBtnHint() { Press(*pPropHint, &MenuControl::UseHint_); }
  void ClickBtnRefresh() { Press(*pPropRefresh, &MenuControl::UseRefresh_); }
  void ClickBtnReplaceTheme() { Press(*pPorpAtlas, &MenuControl::UseReplaceTheme_); }
  void ClickBtnMagicStick() { Press(*pPropMagicStick, &MenuControl::UseMagicStick_); }
  void ClickBtnPause();
  void ClickBtnUn() {}

  /// Pays for a use in whichever way is open, or else offers more.
  void Press(PropExpendControl& button, Use use);
  void OfferMore(PropID id, Use use);
  void Apply(PropID id, Use use);
  void UseHint_();
  void UseRefresh_();
  void UseReplaceTheme_();
  void UseMagicStick_();

  BuyPropDialog* BuyDialog(PropID id);
  /// Offers free gold to a player who cannot afford the prop.
  static void adDialog_(PropID id, bool b_goStore);
};

}  // namespace twinpath
