/*
 * Shows how full the pig bank is and opens its dialog on a tap. The user data event and the
 * dialog's callback both lead to `UpdatePigBankData`, which reads everything afresh from
 * `PigBankData`.
 */
#include "mainscreen/store/InitSetPigBank.h"

#include <fmt/core.h>

#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "mainscreen/store/PigBankData.h"
#include "mainscreen/store/PigBankDialog.h"

namespace twinpath {

void InitSetPigBank::Bind(Fields& fields) {
  fields.Required("pigTip", pigTip);
  fields.Required("imgSilder", imgSilder);
  fields.Required("textui", textui);
  BindClick(fields, "ClickPig", this, &InitSetPigBank::ClickPig);
}

void InitSetPigBank::OnCreate() {
  DispatcherMgr::On(Events::kUpdateUserData, this, &InitSetPigBank::UpdatePigBankData);
  UpdatePigBankData();
}

void InitSetPigBank::UpdatePigBankData() {
  const PigBankData& bank = PigBankData::I();
  imgSilder->SetFillAmount(bank.Fullness());
  textui->SetText(fmt::format("{}/{}", bank.nowGold(), PigBankData::kCapacity));
  pigTip->SetActive(bank.IsCanBuy());
  // An empty bank hides the whole node, so this line also has to show it again once there is gold.
  GetNode().SetActive(bank.nowGold() > 0);
}

void InitSetPigBank::ClickPig() {
  if (PigBankDialog* dialog = SceneMgr::AddNode<PigBankDialog>("Prefab/PigBankDialog")) {
    dialog->Show({this, &InitSetPigBank::UpdatePigBankData});
  }
}

}  // namespace twinpath
