/*
 * Shows the player's gold, either at once or by counting from the old amount to the new. Both ways
 * end in `Write`, and `counting_` holds the one count that may be running.
 */
#include "mainscreen/store/InitGoldSet.h"

#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/store/StoreDialog.h"

namespace twinpath {
namespace {

constexpr float kCountSeconds = 0.2f;

}  // namespace

void InitGoldSet::Bind(Fields& fields) {
  fields.Required("textGold", textGold);
  BindClick(fields, "ClickBtnStore", this, &InitGoldSet::ClickBtnStore);
}

void InitGoldSet::OnCreate() {
  textGold->SetText("");
  DispatcherMgr::On(Events::kUpdateUserData, this, &InitGoldSet::ShowGold);
}

void InitGoldSet::OnEnable() {
  // Money events aren't heard while the counter is disabled, so it catches up with the current
  // amount first.
  ShowGold();
  DispatcherMgr::On(Events::kUpdateMoney, this, &InitGoldSet::CountGold);
}

void InitGoldSet::OnDisable() {
  DispatcherMgr::Off(Events::kUpdateUserData, this, &InitGoldSet::ShowGold);
  DispatcherMgr::Off(Events::kUpdateMoney, this, &InitGoldSet::CountGold);
}

void InitGoldSet::ShowGold() {
  // A count still running would overwrite the exact amount in the next frame.
  counting_.Kill();
  Write(Global::pProp().money());
}

void InitGoldSet::CountGold(int from, int to) {
  counting_.Kill();
  counting_ = TweenMgr::NumberTo(kCountSeconds, from, to, {this, &InitGoldSet::Write});
}

void InitGoldSet::ClickBtnStore() { StoreDialog::Create("Icon"); }

}  // namespace twinpath
