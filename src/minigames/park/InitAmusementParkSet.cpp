/*
 * Silences the music and hides the banner as the park opens, then reports the visit. The close
 * button and the back key share one way out, which loads the main scene from the button in both
 * cases.
 */
#include "minigames/park/InitAmusementParkSet.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/BackKey.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/Storage.h"

namespace twinpath {

void InitAmusementParkSet::OnCreate() {
  AudioMgr::I().StopMusic();
  AdManagerProxy::I().bannerHide();
  closeBtn->onClick.Add(this, &InitAmusementParkSet::Close);
  SDKAnalytics::I()
      .Track("GamePark_Click")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

void InitAmusementParkSet::OnUpdate(float) {
  if (BackKeyReaches(*closeBtn)) Close();
}

void InitAmusementParkSet::Close() { SceneMgr::LoadSceneFrom(*closeBtn, "MainScene"); }

}  // namespace twinpath
