#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/update/UpdateVersion.h"

namespace twinpath {

/// Patches and loads the tables, loads the save, does the day's bookkeeping and goes on to the main screen.
/// The way home from a lost level leads through here again.
class LoadingScene : public Component {
 public:
  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  using Action = std::function<void()>;

  void AddStartActions();
  void AddEndActions();
  void AddProgressMaxS(Action action);
  void AddProgressMaxE(Action action);
  void AddProgressMax() { ++fMax; }
  void AddProgressCur();
  void ShowProgress(float share);
  void InitFirebaseCheck();
  Routine RunFuncs();

  Downloaded::UpdateVersion pUVersion;
  Ref<Image> imgProgress;
  Ref<Text> textProgress;
  /// Steps expected, and steps done.
  float fMax = 0, fCur = 0;
  /// What runs before the save is loaded, and after.
  std::vector<Action> funcs, funcs_end;
  bool bFirebaseCheck = false;
};

}  // namespace twinpath
