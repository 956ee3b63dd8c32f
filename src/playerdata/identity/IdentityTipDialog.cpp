/*
 * Shows a passing message: the text is set on a toast built from a prefab, which after a second
 * rises 200 units while fading for half a second. Its fields must be bound by the time `AddNode`
 * returns, as `contens` is used at once.
 */
#include "playerdata/identity/IdentityTipDialog.h"

#include "engine/scene/Fields.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath {
namespace {

constexpr float kReadingSeconds = 1;
constexpr Vec2 kRise{0, 200};

}  // namespace

void IdentityTipDialog::Bind(Fields& fields) {
  fields.Required("tfRoot", tfRoot);
  fields.Required("contens", contens);
}

IdentityTipDialog* IdentityTipDialog::Show(std::string text) {
  IdentityTipDialog* toast = SceneMgr::AddNode<IdentityTipDialog>("Prefabs/IdentityTipDialog");
  if (!toast) return nullptr;
  toast->contens->SetText(std::move(text));
  TweenMgr::DelayCall(kReadingSeconds, {toast, &IdentityTipDialog::FadeAway});
  return toast;
}

void IdentityTipDialog::FadeAway() {
  // `func_close` runs before the node is destroyed.
  TweenMgr::FadeOutMoveBy(*tfRoot, kRise, 0.5f).OnComplete(this, [this] {
    func_close();
    GetNode().Destroy();
  });
}

}  // namespace twinpath
