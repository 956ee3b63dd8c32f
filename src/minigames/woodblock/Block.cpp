/*
 * Draws one cell and keeps its filled state. SetBlockImage, SetHighlightImage and StopHighlighting
 * all go through Show, which first ends a running shrink. Only SetBlockImage and ClearBlock change
 * `isFilled` and `blockID`.
 */
#include "minigames/woodblock/Block.h"

#include "engine/tween/Tweens.h"

namespace twinpath::GameWoodBlock {
namespace {

constexpr float kPreviewAlpha = 0.5f;
constexpr float kShrinkSeconds = 0.35f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void Block::SetBlockImage(const Sprite* sprite, int shapeID) {
  Show(sprite, 1);
  blockID = shapeID;
  isFilled = true;
}

void Block::SetHighlightImage(const Sprite* sprite) { Show(sprite, kPreviewAlpha); }

void Block::StopHighlighting() { Show(nullptr, 0); }

// The state changes before the animation starts, so the rules see an empty cell at once.
void Block::ClearBlock() {
  blockID = kNoShape;
  isFilled = false;

  Image& background = GetNode().Get<Image>();
  Tweens::KillOf(background);
  background.SetAlpha(0);
  // The empty cell stays hidden for 0.3 s while the block fades, then takes 0.35 s to appear.
  Tweens::FadeTo(background, 1, kShrinkSeconds).SetDelay(kFadeSeconds);

  shrinking_.Kill();
  shrinking_ = Sequence(this)
                   .Append(Tweens::ScaleTo(blockImage->GetNode(), 0, kShrinkSeconds))
                   .Join(Tweens::FadeTo(*blockImage, 0, kFadeSeconds))
                   .OnComplete(this, &Block::StopHighlighting);
}

void Block::Show(const Sprite* sprite, float alpha) {
  // A quick player refills a cell before its old block is gone; the new one must not vanish with it.
  shrinking_.Kill();
  // A shrink that was cut short leaves the image at some scale below 1.
  blockImage->GetNode().SetScale(1);
  blockImage->SetSprite(sprite);
  blockImage->SetAlpha(alpha);
}

}  // namespace twinpath::GameWoodBlock
