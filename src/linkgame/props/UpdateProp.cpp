/*
 * Keeps a label and a buy badge in step with one prop's count. Enabling reads the stored count,
 * since changes were not heard while disabled, and then subscribes; later events carry the old and
 * new counts for a short count-up.
 */
#include "linkgame/props/UpdateProp.h"

#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/props/PropMng.h"

namespace twinpath {
namespace {

constexpr float kCountSeconds = 0.2f;

}  // namespace

void UpdateProp::Bind(Fields& fields) {
  fields.Required("textui", textui);
  fields.Optional("objBtnBuy", objBtnBuy);
  fields.Required("kProp", kProp);
}

void UpdateProp::OnEnable() {
  ShowCount(StoredCount());
  UpdateBtnBuy(StoredCount());
  DispatcherMgr::On(Events::UpdateOf(kProp), this, &UpdateProp::UpdateText);
}

void UpdateProp::OnDisable() {
  counting_.Kill();
  DispatcherMgr::Off(Events::UpdateOf(kProp), this, &UpdateProp::UpdateText);
}

int UpdateProp::StoredCount() const { return Global::pProp().GetProp(kProp); }

void UpdateProp::UpdateText(int last, int end) {
  // An older count-up would go on writing its own numbers into the same text.
  counting_.Kill();
  if (last == end) {
    ShowCount(end);
  } else {
    counting_ = TweenMgr::NumberTo(kCountSeconds, last, end, {this, &UpdateProp::ShowCount});
  }
  // The badge follows the final count at once, without waiting for the count-up.
  UpdateBtnBuy(end);
}

void UpdateProp::UpdateBtnBuy(int count) {
  if (objBtnBuy) objBtnBuy->SetActive(count == 0);
}

}  // namespace twinpath
