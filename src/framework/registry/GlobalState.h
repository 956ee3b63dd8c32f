#pragma once

#include <vector>

#include "engine/core/RunScoped.h"
#include "framework/registry/Global.h"

namespace twinpath::Global {

/// What `Global` remembers. Only its own source files include this.
struct State {
  Ref<GameScene::GameMain> pMain;
  std::vector<int> ltChooseImages;
  bool UpdateInstallEnd = false;
  bool bFirstDay = false;
  bool bLoginInterstitial = false;
  bool isChallengeLv = false;
  int nRemoveAdPeddle = 0;
  DateTime pGameTotalTime = DateTime::Now();
  DateTime interstitialcd = DateTime::Now();
};

inline State& Shared() { return RunScoped<State>(); }

}  // namespace twinpath::Global
