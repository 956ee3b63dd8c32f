/*
 * Fills one row of level buttons from its row number, and sends the index of a clicked level as an
 * event.
 */
#include "mainscreen/starmap/LevelSelectCellItem.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Storage.h"

namespace twinpath::StarMap {

void LevelSelectCellItem::Bind(Fields& fields) {
  fields.Required("spPassed", spPassed_);
  fields.Required("spNext", spNext_);
  fields.Required("spLocked", spLocked_);
}

void LevelSelectCellItem::OnCreate() {
  // Connected once, however often the row is filled; `nTag` tells the click which level the button
  // stands for now.
  for (Node& slot : GetNode().Children()) {
    slot.Get<MButton>().onClick.Add(this, &LevelSelectCellItem::ClickBtnGoLevel);
  }
}

void LevelSelectCellItem::InitData(int row, const StarMapCfg& star) {
  // With 5 buttons, row 2 starts at 10; for a star that begins at level 21 this gives index 20 +
  // 10 = 30, shown as 31.
  int nth = row * GetNode().ChildCount();
  for (Node& slot : GetNode().Children()) {
    slot.SetActive(nth < star.count());
    if (slot.IsActive()) ShowLevel(slot, star.min - 1 + nth);
    ++nth;
  }
}

void LevelSelectCellItem::ShowLevel(Node& slot, int index) const {
  const int next = Storage::MaxLevel();
  // An index below `next` is passed, one equal to it is the next to play, and one above it is
  // locked.
  const bool isOpen = index <= next;
  MButton& button = slot.Get<MButton>();
  button.nTag = index;
  button.SetInteractable(isOpen);
  slot.Get<Image>().SetSprite(!isOpen ? spLocked_ : index == next ? spNext_ : spPassed_);

  slot.Child("Lock").SetActive(!isOpen);
  slot.Child("Text").SetActive(isOpen);
  slot.Child("Text").Get<Text>().SetText(std::to_string(index + 1));
  const int earned = Global::pStarMapMgr().GetStar(index);
  for (int star = 1; star <= Limits::kMostStars; ++star) {
    slot.Child(fmt::format("StarLayer/Star{}/Image", star)).SetActive(star <= earned);
  }
}

void LevelSelectCellItem::ClickBtnGoLevel(MButton& button) {
  DispatcherMgr::Emit(Events::kSelectLevelGo, button.nTag);
}

}  // namespace twinpath::StarMap
