#pragma once

#include "engine/ui/Text.h"
#include "framework/dialogs/DialogShow.h"
#include "playerdata/records/AmusementParkType.h"

namespace twinpath {

/// The end of a mini-game: pays its score in gold, and offers as much again for a video.
class ParkGameResultControl : public Component {
 public:
  /// Books the gold and spends the ticket at once. `callback` runs when the dialog has closed.
  void Init(int score, AmusementParkType type, Callback<> callback);
  /// The same booking, for a game whose dialog cannot open.
  static void Book(int score, AmusementParkType type);

  void ClickResult(MButton& button);
  void ClickAdv(MButton& button);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Leave() { pDialog->Close(_callback); }

  Ref<DialogShow> pDialog;
  Ref<Text> textui;
  int _score = 0;
  Callback<> _callback;
};

}  // namespace twinpath
