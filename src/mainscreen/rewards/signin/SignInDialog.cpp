/*
 * Draws the sign-in days and hands out today's gift. Show asks SignInMgr whether a gift is due and
 * which day it is, then gives each cell its state. _receive books the day, grants the rewards held
 * by that cell and passes the old counts to the gift dialog.
 */
#include "mainscreen/rewards/signin/SignInDialog.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/rewards/signin/SiginRewardDialog.h"
#include "mainscreen/rewards/signin/SignInMgr.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/analytics/SDKAttribution.h"

namespace twinpath {

void SignInDialog::Bind(Fields& fields) {
  FeatureDialog::Bind(fields);
  fields.Required("ordinaryBtn", ordinaryBtn);
  fields.Required("items", items);
}

void SignInDialog::OnCreate() {
  FeatureDialog::OnCreate();
  ordinaryBtn->onClick.Add(this, &SignInDialog::_ordinary);
}

void SignInDialog::Show(Callback<> onClose) {
  cback = std::move(onClose);
  // Judge has to run before Get, because after a missed day it sets the index back to 0.
  const bool due = Global::pSignIn().Judge();
  ordinaryBtn->SetInteractable(due);

  const Table<cfbt_SignIn>& rows = Global::pSignIn().Get(day);
  for (int i = 0; i < std::ssize(items); ++i) {
    using enum SignInItem::State;
    // With day 2 and a gift due, cells 0 and 1 are Taken, 2 is Today and the rest are Locked. With
    // none due, cell 2 is the next gift and stays Locked.
    items[i]->Init(rows.at(i), i < day ? Taken : i == day && due ? Today : Locked);
  }
  Open();
  SDKAttribution::I().TrackOne("Function_In_Daily");
}

void SignInDialog::_receive() {
  ordinaryBtn->SetInteractable(false);
  const SignInItem& today = *items.at(day);
  // This moves the record on, but the field day keeps the index from Show, so the tracking below
  // still names the gift just taken.
  Global::pSignIn().Receive();
  const std::vector<int> before = Global::pProp().Modifys(today.rews, false, true);
  if (auto* popup = SceneMgr::AddNodeOr<SiginRewardDialog>("Prefab/SiginRewardDialog", receivedCallBack)) {
    popup->Show(before, today.rews, receivedCallBack);
  }
  // Disabling the button also blocks the back key. Close is called directly because ClickClose
  // would run cback, which is for leaving without the gift.
  closeBtn->SetInteractable(false);
  Close();

  SDKAnalytics::I().Track("Daily_Reward").Add("DailyLevel", day).Add("DailyItem", today.cfg->rew).Send();
  SDKAttribution::I().TrackOne("Function_Finish_Daily");
}

}  // namespace twinpath
