#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "mainscreen/rewards/FeatureDialog.h"
#include "mainscreen/rewards/wheel/Turntable.h"
#include "mainscreen/rewards/wheel/TurntableItem.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// The lucky wheel. A spin is used up and paid in the same frame, when the wheel stops.
class TurntableDialog : public FeatureDialog {
 public:
  static constexpr std::string_view kLayout = "Prefab/TurntableDialog";

  void Show(Callback<> onClose);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void ClickClose() override;

 private:
  /// Sets the buttons by the spins that are left.
  void _refresh();
  void ClickOrdinary();
  void ClickAd();
  /// Draws the prize, and starts the wheel towards it.
  void _luckDraw();
  void _light(int sector);
  void _finish(int sector);
  void _closeRotateAudio();

  Ref<ParticleSystem> eff;
  /// Shown when no spin is left.
  Ref<Node> mask;
  Ref<MButton> adBtn, ordinaryBtn;
  Ref<Text> adValue, descTex;
  Ref<Turntable> turntable;
  std::vector<Ref<TurntableItem>> items;
  std::vector<Ref<Node>> lamps;

  Table<cfbt_Turntable> cfgs;
  Ref<TurntableItem> lastLightItem;
  /// The spin in progress was paid for by a video.
  bool isAd = false;
  Ref<Node> tfGold;
};

}  // namespace twinpath
