#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/DialogBase.h"
#include "mainscreen/rating/StarButton.h"

namespace twinpath {

/// Asks for one to five stars, once in a player's life. Four or five lead on to the app store.
class RateUsDialog : public DialogBase {
 public:
  /// For after a won level. When it is not the time to ask, nothing happens and `onClose` does not run.
  static void ShowRate(Callback<> onClose = {});

  /// `onClose` runs as soon as the dialog begins to close.
  void Show(Callback<> onClose);
  /// These two open nothing unless the settings name the app store's host, or the feedback address.
  static void GoStore();
  void SendMail() const;

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ChooseStar(int index);
  void OnRateClick();
  void OnCloseClick() { _close(0); }
  /// `rating` is the number of stars, or 0 for none.
  void _close(int rating);

  const Sprite* normalStar = nullptr;
  const Sprite* shineStar = nullptr;
  Ref<Node> stars;
  Ref<MButton> closeButton, rateButton;
  Callback<> closeCallBack;
  std::vector<Ref<StarButton>> starButtons;
  int starIndex = 0;
  std::string emailPath, subject;
};

}  // namespace twinpath
