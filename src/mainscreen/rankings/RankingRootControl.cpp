/*
 * Switches the dialog between its pages: a click marks the button, then has the page rebuild
 * itself. Start-up takes the same path with the bound button, so the first page needs no code of
 * its own.
 */
#include "mainscreen/rankings/RankingRootControl.h"

#include "framework/loading/Helper.h"

namespace twinpath {
namespace {

void ShowSelected(MButton& button, bool selected) {
  // The shown page's button takes no clicks, so tapping it again rebuilds nothing.
  button.SetInteractable(!selected);
  const Color ink = Util::Helper::ColorFromHex(selected ? "#573e23" : "#faddb8");
  button.GetNode().Child("Text").Get<Text>().SetColor(ink);
}

}  // namespace

void RankingRootControl::Bind(Fields& fields) {
  fields.Required("pScroll", pScroll);
  fields.Required("pRStarCtrl", pRStarCtrl);
  fields.Required("pRWeekCtrl", pRWeekCtrl);
  fields.Required("btnCur", btnCur);
  BindClick(fields, "ClickBtnPage", this, &RankingRootControl::ClickBtnPage);
}

void RankingRootControl::ClickBtnPage(MButton& button) {
  SwtichBtnPage(button);
  if (static_cast<RankingType>(button.nTag) == RankingType::Star) return pRStarCtrl->InitBase();
  RankingMgr::BeginWeekIfDue();  // the main screen may have been up since Sunday
  pRWeekCtrl->InitBase();
}

void RankingRootControl::SwtichBtnPage(MButton& button) {
  // The old button is released first: at start-up both are the same button, which must end up
  // selected.
  ShowSelected(*btnCur, false);
  btnCur = &button;
  ShowSelected(button, true);
}

}  // namespace twinpath
