/*
 * Runs the bomb, the hammers, the magic stick and the change of theme on a dealt board.
 * `pCurBoomSlot` names the one tile with the current bomb, and the stick is unlocked while there
 * is one. A hammer pair holds counts on `kAnchorMove` until both have struck, so that whatever
 * waits for the latch waits for them too. Effects are copies placed in `tfAniLayer`, which
 * `ClearBoard` empties.
 */
#include <algorithm>

#include "framework/animation/AnimationControl.h"
#include "framework/animation/ParticleSystemControl.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/CounterMgr.h"
#include "framework/extend/ListExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/GameChance.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/rules/Deal.h"
#include "linkgame/rules/Hammer.h"
#include "linkgame/scene/GameMain.h"

namespace twinpath::GameScene {
namespace {

constexpr float kHammerSize = 0.8f;
constexpr float kHammerFlightSeconds = 0.5f;
constexpr float kMagicSeconds = 0.5f;

}  // namespace

void SlotControl::NextBoom() {
  // The old bomb goes even if no other follows. The count drops before a tile is sought, so a bomb
  // that finds no tile is spent.
  ClearCurBoomSlot();
  if (nBoomCount <= 0) return;
  --nBoomCount;
  Slots tiles = TilesWhere([](const SlotItem& tile) { return !tile.IsHaveGameProp(); });
  if (!tiles.empty()) SetBoomOne(*ListExtend::PopR(tiles), SlotItem::kWholeFuse);
}

void SlotControl::SetBoomOne(SlotItem& cell, int secondsLeft) {
  ClearCurBoomSlot();
  pCurBoomSlot = cell;
  // This creates the fuse's tween, so it has to come before the pause below.
  cell.SetBoom(SlotItem::kFuseSeconds, secondsLeft);
  // The fuse starts with the level's clock: a prop may bring the next bomb before the first tap.
  if (Global::pMain()->AreClocksHeld()) cell.PauseBoomTime();
  Global::pMain()->pMenuCtrl->pPropMagicStick->SetLock(false);
}

void SlotControl::ClearCurBoomSlot() {
  if (!pCurBoomSlot) return;
  // The pointer is emptied here, so a second call returns early.
  std::exchange(pCurBoomSlot, nullptr)->EliminateBoom();
  Global::pMain()->pMenuCtrl->pPropMagicStick->SetLock(true);
}

void SlotControl::SetBoomCount(int count) {
  // `count` does not include the bomb now burning. That one is put out, and no other is lit until
  // `NextBoom`.
  nBoomCount = count;
  ClearCurBoomSlot();
}

void SlotControl::PauseBoomTime() {
  if (pCurBoomSlot) pCurBoomSlot->PauseBoomTime();
}

void SlotControl::PlayBoomTime() {
  if (pCurBoomSlot) pCurBoomSlot->PlayBoomTime();
}

void SlotControl::RecoverBoomTime() {
  if (pCurBoomSlot) pCurBoomSlot->RecoverBoomTime();
}

void SlotControl::GamePropEliminate(SlotItem& slot) {
  // `TriggerGameProp` has already added one to `kAnchorMove`. With no targets it is given back
  // here; otherwise the count goes to 2 with the first hammer and returns to 0 after both strikes.
  const std::optional<CellPair> targets = ChooseHammerTargets(ReadKindIndex(), GameChance);
  if (!targets) return CounterMgr::Del(kAnchorMove);
  SlotItem& first = Slot(targets->first);
  SlotItem& second = Slot(targets->second);
  // Both tiles leave the kind lists before the hammers fly, so that another hammer fired meanwhile
  // picks other targets.
  RemoveSlotKind(first);
  RemoveSlotKind(second);
  CreateAniHammer(first, slot, false);
  CreateAniHammer(second, slot, true);
}

void SlotControl::CreateAniHammer(SlotItem& target, SlotItem& start, bool bdel) {
  // The other hammer holds a count of its own, so that it does not matter which of the two strikes first.
  if (!bdel) CounterMgr::Add(kAnchorMove);
  Node& hammer = CreateEffect(pAniCtrlHammer->GetNode(), target);
  hammer.SetSize(target.GetNode().Size() * kHammerSize);

  // A struck tile may carry a hammer itself. Its prop fires before this count is given back, so
  // the latch does not open between the two.
  const auto strike = [tile = Ref(target), bdel](std::string_view) {
    if (bdel) AudioMgr::I().PlaySound("hammer");
    tile->Eliminate();
    tile->TriggerGameProp();
    CounterMgr::Del(kAnchorMove);
  };
  // `From` reverses the tween: the hammer starts at the tile that fired it and ends on the target,
  // where `CreateEffect` has put it.
  Tweens::MoveTo(hammer, PositionOf(start.loc), kHammerFlightSeconds)
      .From()
      .OnComplete(&hammer, [&hammer, strike] {
        hammer.Get<AnimationControl>().Play("hammer", {&hammer, strike});
      });
}

std::vector<int> SlotControl::GetFixedIndexs_() const {
  // One new kind is needed for each kind still in play, however many tiles it has.
  const int kinds =
      std::ranges::count_if(dictSlots, [](const KindList& list) { return !list.tiles.empty(); });
  return FitKinds(pLevel->atlas.GetFixedIndexs(), kinds, GameChance);
}

void SlotControl::ReplaceTheme() {
  const std::vector<AtlasData>& sets = Global::pLevel().ayAtlas;
  int id = pLevel->AtlasId();
  while (id == pLevel->AtlasId()) id = MMath::Random(std::ssize(sets) - 1) + 1;
  pLevel->atlas.DeleteAtlas();
  pLevel->SetAtlasId(id);
  // Atlas ids start at 1, so id 3 is `sets[2]`.
  pLevel->atlas = sets[id - 1];

  AudioMgr::I().PlaySound("shuffle");
  // This reads the new atlas, so it must follow the swap. Each list of equal tiles then takes one
  // kind, which keeps every match on the board.
  std::vector<int> kinds = GetFixedIndexs_();
  for (const KindList& list : dictSlots) {
    if (list.tiles.empty()) continue;
    const int kind = ListExtend::PopRFast(kinds);
    for (const auto& tile : list.tiles) {
      tile->nKind = kind;
      tile->ReplaceAtlas();
    }
  }
  // The lists are still arranged by the old kinds, and can be rebuilt only once the loop over them
  // is done.
  SetDictSlots_();
}

void SlotControl::UsePropMagicStick() {
  if (!pCurBoomSlot || pCurBoomSlot->IsEmty()) return;
  const Slots& alike = TilesOfKind(pCurBoomSlot->nKind);
  const auto partner = std::ranges::find_if(alike, [this](const auto& tile) { return tile != pCurBoomSlot; });
  if (partner == alike.end()) return;

  // The pair is kept by value, because `pCurBoomSlot` may name another tile when the step runs.
  const Slots pair{pCurBoomSlot, *partner};
  Global::pMain()->SetGameStatus(GameStatus::Waiting);
  AudioMgr::I().PlaySound("magic");
  for (const auto& tile : pair) CreateAniMagicStick(*tile);
  const auto remove = [this, pair] {
    EliminateLinkSlot_(*pair[0], *pair[1]);
    for (const auto& tile : pair) pJudgeCtrl->CreateStar(tile->loc.x, tile->loc.y);
  };
  ScheduleBoardStep(kMagicSeconds, {this, remove});
}

void SlotControl::CreateAniMagicStick(SlotItem& cell) {
  CreateEffect(pParticleMagicStick->GetNode(), cell).Get<ParticleSystemControl>().Play();
}

void SlotControl::CreateAniSparks(SlotItem& cell) { CreateEffect(pParticleSparks->GetNode(), cell); }

Node& SlotControl::CreateEffect(Node& effect, const SlotItem& cell) {
  Node& copy = effect.CopyTo(*tfAniLayer);
  // The copy is placed before it is switched on, so it does not show at the original's position.
  copy.SetLocalPosition(PositionOf(cell.loc));
  copy.SetActive(true);
  return copy;
}

}  // namespace twinpath::GameScene
