/*
 * Chooses which badge a prop button wears. SetFree, SetLock and the base class's count updates all
 * lead to UpdateBtnBuy, which weighs the lock, bFree and the count together.
 */
#include "linkgame/props/PropExpendControl.h"

#include "linkgame/props/PropVideo.h"

namespace twinpath {

void PropExpendControl::Bind(Fields& fields) {
  UpdateProp::Bind(fields);
  fields.Optional("objLock", objLock);
  fields.Required("objFree", objFree);
}

void PropExpendControl::Init() {
  nUseNum = 0;
  if (bFree) SetFree(false);
  GetNode().SetActive(true);
  SetLock(true);
}

void PropExpendControl::SetFree(bool free) {
  bFree = free;
  UpdateBtnBuy(StoredCount());
}

void PropExpendControl::SetLock(bool locked) {
  if (!objLock) return;
  pBtn->SetInteractable(!locked);
  objLock->SetActive(locked);
  UpdateBtnBuy(StoredCount());
}

void PropExpendControl::UpdateBtnBuy(int count) {
  const bool usable = !objLock || !objLock->IsActive();
  // With a count of 0, videos left bring up the free badge, and none left the buy badge; a count
  // of 3 shows neither unless bFree is set.
  const bool free = bFree || (count == 0 && IsWatchAdv());
  objFree->SetActive(usable && free);
  if (objBtnBuy) objBtnBuy->SetActive(usable && !free && count == 0);
}

bool PropExpendControl::IsWatchAdv() const {
  const PropVideo* video = PropVideo::Of(kProp);
  return video && video->Allowance() > 0;
}

}  // namespace twinpath
