#pragma once

#include "framework/dialogs/DialogShow.h"
#include "mainscreen/rankings/RankingBase.h"

namespace twinpath {

/// A page of the ranking dialog, as the tag of its button.
enum class RankingType { Star, Week };

/// The ranking dialog, with a button for each of its two pages.
class RankingRootControl : public Component {
 public:
  void ClickBtnPage(MButton& button);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override { pDialog = &GetNode().Get<DialogShow>(); }
  void OnStart() override { ClickBtnPage(*btnCur); }

 private:
  void SwtichBtnPage(MButton& button);

  Ref<DialogShow> pDialog;
  Ref<Ranking::RankingScrollView> pScroll;
  Ref<Ranking::RankingBase> pRStarCtrl, pRWeekCtrl;
  /// The button of the page that is shown.
  Ref<MButton> btnCur;
};

}  // namespace twinpath
