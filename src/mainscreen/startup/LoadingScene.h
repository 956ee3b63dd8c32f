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

  /// Loading the tables, which the save needs.
  void AddStartActions();
  /// Starting the managers, which need the save.
  void AddEndActions();
  // Each of these three adds a step to the bar: with a start action, with an end action, or for a download.
  void AddProgressMaxS(Action action);
  void AddProgressMaxE(Action action);
  void AddProgressMax() { ++fMax; }
  /// One more step is done.
  void AddProgressCur();
  void ShowProgress(float share);
  void InitFirebaseCheck();
  /// Everything that follows the patch check, one step after the other.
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
