/*
 * Binds the toast's parts and takes it away with a short fade and drop.
 */
#include "framework/dialogs/TooltipDialog.h"

#include "engine/scene/Fields.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath {
namespace {

constexpr Vec2 kDrop{0, -200};

}  // namespace

void TooltipDialog::Bind(Fields& fields) {
  fields.Required("tfRoot", tfRoot);
  fields.Required("contens", contens);
}

void TooltipDialog::Close() {
  // The node is destroyed only on completion, since tfRoot has to last as long as the tween moves
  // it.
  TweenMgr::FadeOutMoveBy(*tfRoot, kDrop, 0.2f).OnComplete(this, [this] { GetNode().Destroy(); });
}

}  // namespace twinpath
