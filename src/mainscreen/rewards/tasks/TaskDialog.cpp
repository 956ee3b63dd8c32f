/*
 * Fills one item for each running task and opens the list; while an item is receiving its reward,
 * the close button is off.
 */
#include "mainscreen/rewards/tasks/TaskDialog.h"

#include "framework/registry/Global.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "playerdata/analytics/SDKAttribution.h"
#include "playerdata/records/DB.h"

namespace twinpath::ExternalTask {

void TaskDialog::Bind(Fields& fields) {
  FeatureDialog::Bind(fields);
  fields.Required("items", items);
}

void TaskDialog::Show(Callback<> onClosed) {
  SDKAttribution::I().TrackOne("Function_In_Task");
  cback = std::move(onClosed);
  const Table<cfbt_Task> rows = Global::pTask().Get();
  // Rows and infos share the record's order, so one index serves both; `items` needs at least as
  // many entries.
  for (size_t i = 0; i < rows.size(); ++i) {
    TaskItem& item = *items.at(i);
    item.stopCloseCallback = {this, [this](bool receiving) { closeBtn->SetInteractable(!receiving); }};
    item.Init(rows[i], DB::Task().D().infos[i]);
  }
  Open();
}

void TaskDialog::ClickClose() {
  closeBtn->SetInteractable(false);
  Close(cback);
}

}  // namespace twinpath::ExternalTask
