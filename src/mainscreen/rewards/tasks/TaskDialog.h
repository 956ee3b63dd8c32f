#pragma once

#include <vector>

#include "mainscreen/rewards/FeatureDialog.h"
#include "mainscreen/rewards/tasks/TaskItem.h"

namespace twinpath::ExternalTask {

/// The list of the running tasks.
class TaskDialog : public FeatureDialog {
 public:
  static constexpr std::string_view kLayout = "Prefab/TaskDialog";

  void Show(Callback<> onClosed);

  void Bind(Fields& fields) override;

 protected:
  /// Unlike the other features, the list runs `cback` when it has gone.
  void ClickClose() override;

 private:
  std::vector<Ref<TaskItem>> items;
};

}  // namespace twinpath::ExternalTask
