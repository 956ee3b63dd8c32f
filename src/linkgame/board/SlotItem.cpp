/*
 * Keeps the state and look of one cell and plays the animations that change them. Removal has two
 * stages: `SetEmty` takes the tile out of the rules, then `Eliminate` shrinks it until `OnRemoved`
 * hides it and asks the board for the next bomb. The bomb is a tween that fills a ring, and the
 * time left is read back from that ring. Cells are used again, so `RestartData` has to stop each
 * tween and clear each mark.
 */
#include "linkgame/board/SlotItem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/CounterMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/scene/GameMain.h"

namespace twinpath::GameScene {
namespace {

constexpr std::string_view kRemovalId = "SlotItemEliminateScale";
constexpr float kPopSeconds = 0.3f;
constexpr float kHalfFlipSeconds = 0.1f;

SlotControl& Board() { return *Global::pMain()->pSlotCtrl; }

}  // namespace

void SlotItem::Bind(Fields& fields) {
  fields.Required("image", image);
  fields.Required("imageBg", imageBg);
  fields.Required("tfBoom", tfBoom);
  fields.Required("imgBoom", imgBoom);
  fields.Required("imgBlock", imgBlock);
  fields.Required("imgBlindfold", imgBlindfold);
  fields.Required("tfGameProps", tfGameProps);
  fields.Required("animator", animator);
  fields.Required("light_image", light_image);
}

void SlotItem::SetType(SlotType type) {
  kType = type;
  const bool stone = IsMoveBlock();
  imgBlock->GetNode().SetActive(stone);
  imageBg->GetNode().SetActive(!stone);
  tfBoom->SetActive(false);
  GetNode().SetActive(stone);
  // The first sibling is drawn first, so tiles lie over the stones.
  if (stone) GetNode().SetSiblingIndex(0);
}

void SlotItem::SetKind(int kind) {
  nKind = kind;
  // Kind 0 stands for no tile. A cover is lost here, so `SetBlindfold` has to come after the kind
  // is set.
  kStatus = kind != 0 ? SlotStatus::Image : SlotStatus::Emty;
  imgBlindfold->GetNode().SetActive(false);
}

void SlotItem::SetImage(int kind) {
  SetKind(kind);
  LoadImage();
}

void SlotItem::LoadImage() {
  if (nKind == 0) return;
  GetNode().SetActive(true);
  // The cell may still show the bomb of an earlier tile; the mark goes and the ring is emptied.
  EliminateBoom();
  imgBoom->SetFillAmount(0);
  image->SetSprite(LoadSprite());
}

const Sprite* SlotItem::LoadSprite() const { return LoadKindSprite(nKind); }

void SlotItem::SetGray(bool gray) {
  image->SetColor(gray ? kGray : kWhite);
  imageBg->SetColor(gray ? kGray : kWhite);
}

void SlotItem::ShowHint(bool show) {
  // A tile of the hinted pair may have been removed since the hint was found.
  if (IsEmty() || !GetNode().IsActive()) return;
  if (show) GetNode().BringToFront();
  animator->Play(show ? "tips" : "stop");
}

void SlotItem::ReplaceAtlas() {
  Node& picture = image->GetNode();
  // A flip still running would scale the same picture. The sprite changes at zero width, halfway
  // through the 0.2 seconds, where the swap cannot be seen.
  flip_.Kill();
  flip_ = Sequence(this)
              .Append(Tweens::ScaleTo(picture, Vec2(0, 1), kHalfFlipSeconds))
              .AppendCallback(this, [this] { image->SetSprite(LoadSprite()); })
              .Append(Tweens::ScaleTo(picture, 1.f, kHalfFlipSeconds));
}

void SlotItem::PopIn(float delay) {
  popIn_ = TweenMgr::ScaleMinToMax(GetNode(), 0, 1, kPopSeconds).SetDelay(delay);
}

void SlotItem::SetBlindfold(bool covered) {
  SetKind(nKind);
  if (covered) kStatus = SlotStatus::Blindfold;
  // Each call moves the count by one, whatever the tile was before, so call this only for a real
  // change: covering a tile twice would count two covers.
  Global::pLevel().pCurLv->nBlindfoldCount += covered ? 1 : -1;
  OpenBlindfold();
}

void SlotItem::OpenBlindfold() {
  if (IsCovered()) imgBlindfold->GetNode().SetActive(true);
}

void SlotItem::CloseBlindfold() {
  if (IsCovered()) imgBlindfold->GetNode().SetActive(false);
}

void SlotItem::SetEmty() {
  // This has to precede the empty status, because uncovering sets the status back to that of a
  // plain tile.
  if (IsCovered()) SetBlindfold(false);
  kStatus = SlotStatus::Emty;
  // Only the fuse stops. The mark stays on the tile until it has shrunk away.
  boomTween.Kill();
}

void SlotItem::Eliminate() {
  AudioMgr::I().PlaySound("sucConnection");
  animator->Play("stop");
  light_image->SetActive(true);
  Board().CreateAniSparks(*this);
  // Both tweens scale the same node, so a pop-in still running would work against the removal.
  popIn_.Kill();
  removal_ = TweenMgr::ScaleMaxToMin(GetNode(), 1, 0, kPopSeconds)
                 .SetId(kRemovalId)
                 .OnComplete(this, &SlotItem::OnRemoved);
}

void SlotItem::OnRemoved() {
  // `NextBoom` also empties the board's pointer to this cell, which is about to be hidden.
  if (Board().pCurBoomSlot == this) Board().NextBoom();
  EliminateBoom();
  light_image->SetActive(false);
  GetNode().SetActive(false);
}

void SlotItem::RestartData() {
  // The tweens are stopped without being completed: finishing `removal_` would run `OnRemoved`,
  // which could light a new bomb on a board that is being cleared.
  for (const Tween& tween : {removal_, popIn_, flip_}) tween.Kill();
  Tweens::KillOf(GetNode());
  animator->Play("stop");
  image->GetNode().SetScale(1);
  SetKind(0);
  SetGamePropType(GamePropType::None);
  EliminateBoom();
  // `SetGamePropType` only switches marks on, so they are switched off here.
  for (Node& mark : tfGameProps->Children()) mark.SetActive(false);
  light_image->SetActive(false);
}

void SlotItem::SetBoom(int fullSeconds, int secondsLeft) {
  nBoomTime = fullSeconds;
  EliminateBoom();
  tfBoom->SetActive(true);
  if (secondsLeft == kWholeFuse) secondsLeft = fullSeconds;
  // With 25 of 100 seconds left, `burnt` is 0.75, and the ring fills evenly from there to 1 in 25
  // seconds. `fullSeconds` must not be 0.
  const float burnt = static_cast<float>(fullSeconds - secondsLeft) / fullSeconds;
  imgBoom->SetFillAmount(burnt);
  boomTween = TweenMgr::NumberTo(secondsLeft, burnt, 1.f, {imgBoom.Get(), &Image::SetFillAmount})
                  .SetEase(Ease::Linear)
                  .OnComplete(this, &SlotItem::OnFuseBurnt);
}

void SlotItem::OnFuseBurnt() {
  EliminateBoom();
  DispatcherMgr::Emit(Events::kOnBoomComplete, Ref<SlotItem>(this));
}

void SlotItem::EliminateBoom() {
  tfBoom->SetActive(false);
  std::exchange(boomTween, {}).Kill();
}

int SlotItem::nResidueBoomTime() const {
  // Without it, rounding would turn a fuse of exactly 7 seconds into one of 6.
  constexpr float kSlack = 1e-3f;
  // A ring filled to 0.6 on a fuse of 100 seconds gives 40. Fractions are dropped, so the last
  // second reads as 0.
  return static_cast<int>((1 - imgBoom->FillAmount()) * nBoomTime + kSlack);
}

void SlotItem::SetGamePropType(GamePropType type) {
  kGameProp = type;
  if (Node* mark = tfGameProps->FindChild(NameOf(type))) mark->SetActive(true);
}

bool SlotItem::TriggerGameProp() {
  if (!IsHaveGameProp()) return false;
  // The count is added before the board is asked, because `GamePropEliminate` may give it back at
  // once.
  CounterMgr::Add(kAnchorMove);
  Board().GamePropEliminate(*this);
  return true;
}

}  // namespace twinpath::GameScene
