#include "mainscreen/startup/InitManager.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/store/KeyValueStore.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"

namespace twinpath {

void InitManager::Bind(Fields& fields) {
  fields.Required("tfMainRoot", tfMainRoot);
  fields.Required("tfTopRoot", tfTopRoot);
  fields.Required("sLoadScene", sLoadScene);
}

// The frame rate, multi-touch and keeping the screen awake are the host's business.
void InitManager::OnCreate() {
  Log::SetEnabled(false);
  Global::SetGameTotalTime(DateTime::Now());
  SceneMgr::SetRoots(*tfMainRoot, *tfTopRoot);
  SceneMgr::SetBasicValues(GetNode().Child("MainCanvas"));
}

void InitManager::OnStart() { SceneMgr::LoadScene(sLoadScene); }

void InitManager::OnUpdate(float) {
  if (DispatcherMgr::IsHaveM()) DispatcherMgr::EmitToMain();
  // What waits to run on the main thread runs in every frame until it goes.
  if (DispatcherMgr::IsHaveM()) App().WakeWithin(0);
  if (const auto trouble = App().Store().TakeTrouble()) {
    Global::CreateTipDialog(*trouble == KeyValueStore::Trouble::DamagedSave ? "Save.Damaged"
                                                                            : "Save.CannotWrite");
  }
}

}  // namespace twinpath
