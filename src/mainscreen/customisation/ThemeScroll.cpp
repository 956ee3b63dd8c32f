/*
 * Shows all tile themes two to a row, in table order, with a lock on those not owned. The list is
 * filled once, when its tab is first opened.
 */
#include "mainscreen/customisation/ThemeScroll.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "mainscreen/customisation/ThemeMgr.h"
#include "mainscreen/tables/DataCfg.h"

namespace twinpath::ThemeAndBg {

void ThemeItem::Bind(Fields& fields) {
  fields.Required("selected", selected);
  fields.Required("Lock", Lock);
  fields.Required("desc", desc);
  fields.Required("icon", icon);
}

void ThemeItem::Init(Row<cfbt_Theme> row) {
  cfg = std::move(row);
  icon->SetSprite(LoadMgr::LoadSprite("UI/NeedLoading/" + cfg->iconName));
  // An item may be reused for another theme, so each state is set anew.
  selected->SetActive(false);
  isOwn = Global::pThemee().IsOwned(*cfg);
  Lock->SetActive(!isOwn);
  desc->SetText(LanguageExtend::Localise("Lv {0}", cfg->lvUnlock));
}

void ThemeScroll::OnStart() {
  RecyclingList::OnStart();
  // If Show has already run, the tab is open and hiding the list now would leave it blank.
  if (isShow) GetNode().SetActive(false);
}

void ThemeScroll::Show() {
  if (!std::exchange(isShow, false)) return;
  SetItemSize(ItemSize() * SceneMgr::scale().min);
  // An odd count still gets a row for its last theme: 7 themes make 4 rows.
  ResetItems(ThemeItems::RowsFor(std::ssize(DataCfg::cfbt_Themes())));
}

void ThemeScroll::FillRow(Node& item, int row) {
  item.Get<ThemeItems>().Fill(DataCfg::cfbt_Themes(), row, std::mem_fn(&ThemeItem::Init));
}

}  // namespace twinpath::ThemeAndBg
