/*
 * Shows the backgrounds two to a row, sorted once when the list is first filled. Rows are filled
 * on request through FillRow, which connects each card to this list and to the dialog. Mark keeps
 * the selection mark on one card at a time.
 */
#include "mainscreen/customisation/BgScroll.h"

#include <algorithm>

#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/ThemeAndBgDialog.h"

namespace twinpath::ThemeAndBg {

void BgScroll::Bind(Fields& fields) {
  RecyclingList::Bind(fields);
  fields.Required("dialog", dialog);
}

void BgScroll::OnStart() {
  RecyclingList::OnStart();
  Show();
}

void BgScroll::Show() {
  // OnStart and the dialog's tab both call this; whichever comes first fills the list.
  if (!std::exchange(isShow, false)) return;
  const BgMgr& backgrounds = Global::pBg();
  cfgs = backgrounds.GetByFestival();
  std::ranges::stable_sort(cfgs, [&](const auto& a, const auto& b) { return backgrounds.Sort(*a, *b) < 0; });
  SetItemSize(ItemSize() * SceneMgr::scale().min);
  ResetItems(BgItems::RowsFor(std::ssize(cfgs)));

  const auto selected = std::ranges::find(cfgs, backgrounds.SelectedId(), &cfbt_Background::id);
  // The index is halved to get the row: entry 5 is in row 2.
  if (selected != cfgs.end()) ScrollTo(BgItems::RowOf(selected - cfgs.begin()));
}

void BgScroll::FillRow(Node& item, int row) {
  item.Get<BgItems>().Fill(cfgs, row, [this](BgItem& card, const Row<cfbt_Background>& background) {
    card.selecteCallback = {this, &BgScroll::Mark};
    card.stopEscCallback = {this, [this](bool stop) { dialog->isCanEsc = !stop; }};
    card.jumpCallback = {dialog.Get(), &ThemeAndBgDialog::Jump};
    card.Init(background);
  });
}

void BgScroll::Mark(BgItem& item) {
  // No card has the mark before the first call.
  if (sItem) sItem->SetSelected(false);
  sItem = item;
  sItem->SetSelected(true);
}

}  // namespace twinpath::ThemeAndBg
