#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"
#include "playerdata/records/TInfo.h"

namespace twinpath::ExternalTask {

/// One running task in the list, with the button that takes its reward.
class TaskItem : public Component {
 public:
  /// Hears true while a reward is being received, and false afterwards.
  Callback<bool> stopCloseCallback;

  void Init(Row<cfbt_Task> row, const TInfo& task);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override { receiveBtn->onClick.Add(this, &TaskItem::_receive); }

 private:
  /// Draws the row.
  void _set();
  void _receive();

  Ref<MButton> receiveBtn;
  Ref<Image> icon, bar, rewIcon;
  Ref<Text> desc, progressValue, rewValue;
  Row<cfbt_Task> cfg;
  TInfo info;
  bool isCanClick = false;
};

}  // namespace twinpath::ExternalTask
