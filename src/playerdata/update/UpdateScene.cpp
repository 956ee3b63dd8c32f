/*
 * Displays a download's progress and, once it is done, lets the player out. After the share has
 * passed 0.99, a regained focus does the same as the Leave click: it reports the update as ended
 * and destroys this node.
 */
#include "playerdata/update/UpdateScene.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/widgets/MButton.h"

namespace twinpath {
namespace {

constexpr float kAsGoodAsDone = 0.99f;

}  // namespace

UpdateScene* UpdateScene::CreateUpdateScene() {
  UpdateScene* screen = SceneMgr::AddNode<UpdateScene>("Update/UpdateScene");
  if (screen) screen->AddProgressCur(0);
  return screen;
}

void UpdateScene::Bind(Fields& fields) {
  fields.Required("imgProgress", imgProgress);
  fields.Required("textProgress", textProgress);
  fields.Required("done", done_);
  BindClick(fields, "Leave", this, &UpdateScene::Leave);
}

void UpdateScene::AddProgressCur(float p) {
  imgProgress->SetFillAmount(p);
  // The cast cuts the fraction off, so a fill of 0.996 shows as 99.
  LanguageExtend::SetLBy(*textProgress, static_cast<int>(imgProgress->FillAmount() * 100));
  if (p > kAsGoodAsDone) isLoadEnd = true;
  done_->SetActive(p >= 1);
}

void UpdateScene::OnAppFocus(bool focused) {
  // Before the load is done, switching to another app and back must not end the update.
  if (focused && isLoadEnd) Leave();
}

void UpdateScene::Leave() {
  MDebug::Log(" 下载完毕，未安装跳转回应用 ");
  Global::SetUpdateInstallEnd(true);
  GetNode().Destroy();
}

}  // namespace twinpath
