/*
 * Shows one background in a list and handles taps on it. Init draws the row and works out whether
 * it is owned; Click then selects an owned background or opens a BgDialog for one that can be had.
 * An unlocked background is selected at once, and Select runs Init again so that the item shows
 * its new state.
 */
#include "mainscreen/customisation/BgItem.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "mainscreen/customisation/BgDialog.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/FestivalMgr.h"

namespace twinpath::ThemeAndBg {

void BgItem::Bind(Fields& fields) {
  fields.Required("Lock", Lock);
  fields.Required("selected", selected);
  fields.Required("coin", coin);
  fields.Required("lockIcon", lockIcon);
  fields.Required("adIcon", adIcon);
  fields.Required("tagNew", tagNew);
  fields.Required("desc", desc);
  fields.Required("coinTex", coinTex);
  fields.Required("icon", icon);
  BindClick(fields, "Click", this, &BgItem::Click);
}

void BgItem::Init(Row<cfbt_Background> row) {
  const BgMgr& backgrounds = Global::pBg();
  cfg = std::move(row);
  // Cleared first, since a reused item may still carry the mark of its former row. The callback
  // reports the item that holds the selected one.
  SetSelected(false);
  if (cfg->id == backgrounds.SelectedId()) selecteCallback(*this);
  icon->SetSprite(LoadMgr::LoadSprite(BgMgr::IconPath(cfg->id)));
  isOwn = backgrounds.IsOwned(*cfg);
  Lock->SetActive(!isOwn);

  desc->GetNode().SetActive(cfg->lvUnlock != BgMgr::kNever);
  desc->SetText(LanguageExtend::Localise("关卡 {0}", cfg->lvUnlock));
  adIcon->SetActive(cfg->buyUnlock == BgMgr::kForVideo);
  lockIcon->SetActive(cfg->buyUnlock != BgMgr::kForVideo);
  // Only a price above 0 is an amount of gold.
  coin->SetActive(cfg->buyUnlock > 0);
  coinTex->SetText(std::to_string(cfg->buyUnlock));

  const bool isInSeason =
      Festival::FestivalMgr::Instance().IsInEffect(Festival::FestivalType(cfg->festivalType));
  // The tag needs both a festival in effect and a background that is not yet owned.
  tagNew->SetActive(isInSeason && !backgrounds.JudgeOwned(cfg->id));
}

void BgItem::Click() {
  if (isOwn) return Select(cfg->id);
  // kNever marks a background that cannot be bought, so a tap on it does nothing while it is
  // locked.
  if (cfg->buyUnlock != BgMgr::kNever) Offer();
}

void BgItem::Select(int id) {
  Global::pBg().Use(id);
  // Comes after Use, so that Init finds the new selection. It redraws the item's present row,
  // which may no longer be the one with this id.
  Init(cfg);
}

void BgItem::Offer() {
  // The offer keeps its own id, in case the list recycles this item meanwhile.
  const auto onResult = [this, id = cfg->id](BgDialog::Result result) {
    // Released for each result, also when the dialog is just closed.
    stopEscCallback(false);
    if (result == BgDialog::Result::Unlocked) Select(id);
    if (result == BgDialog::Result::Play) jumpCallback();
  };
  BgDialog* dialog = SceneMgr::AddNode<BgDialog>("Prefab/BgDialog");
  if (!dialog) return;
  // Set only when there is a dialog, because its result is what releases it again.
  stopEscCallback(true);
  dialog->cback = {this, onResult};
  dialog->Show(cfg->id, cfg->buyUnlock, cfg->buyUnlock == BgMgr::kForVideo);
}

}  // namespace twinpath::ThemeAndBg
