/*
 * Puts up the message box, the toast and the offers for a player without gold, and flies prop
 * icons to their counter. The dialogs are made by `SceneMgr::AddNode`, which may give null, so
 * each path checks the result before using it. The icon flight is handed to `TweenMgr`, which
 * calls back for each icon that lands; the closure here counts those calls and finishes after the
 * last.
 */
#include <fmt/args.h>

#include <algorithm>
#include <memory>

#include "engine/core/Format.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/dialogs/TipDialog.h"
#include "framework/dialogs/TooltipDialog.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/rewards/freegold/FreeGoldDialog.h"
#include "mainscreen/rewards/freegold/FreeGoldMgr.h"
#include "mainscreen/rewards/wheel/TurntableDialog.h"
#include "mainscreen/rewards/wheel/TurntableMgr.h"
#include "mainscreen/store/StoreDialog.h"

namespace twinpath::Global {
namespace {

constexpr int kGoldPerIcon = 10;
/// Counts beyond this would only flood the screen.
constexpr int kMostGoldIcons = 10, kMostPropIcons = 100;
constexpr float kIconScale = 0.6f;
constexpr Vec2 kScatter{-100, 100};
// The shortest flight: `TweenMgr` draws each icon's time from here up to half a second more.
constexpr float kFlightSeconds = 1;
constexpr float kSecondsBetweenIcons = 0.02f;

template <class Dialog>
void ShowWhilePaused() {
  // The game is paused only once the dialog exists. Pausing first would leave it paused when there
  // is no dialog, since the closing callback is what resumes it.
  Dialog* dialog = SceneMgr::AddNode<Dialog>(Dialog::kLayout);
  if (!dialog) return;
  DispatcherMgr::Emit(Events::kPauseGame, true);
  dialog->Show({WholeRun(), [] { DispatcherMgr::Emit(Events::kPauseGame, false); }});
}

}  // namespace

TipDialog* CreateTipDialog(std::string_view msg, bool isTwoBtn, Callback<bool> cBack) {
  TipDialog* dialog = SceneMgr::AddNode<TipDialog>("Prefab/TipDialog");
  if (!dialog) {
    // The message is only in the log. What waits for the answer still gets one: the one button, or else No
    // to a question that was never put.
    MDebug::LogWarning(fmt::format("A message box could not show: {}", LanguageExtend::Localise(msg)));
    cBack(!isTwoBtn);
    return nullptr;
  }
  dialog->Show(LanguageExtend::Localise(msg), isTwoBtn, std::move(cBack));
  return dialog;
}

TooltipDialog* CreateToolTipDialog(std::string_view msg, std::vector<std::string> param) {
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const std::string& argument : param) arguments.push_back(argument);
  TooltipDialog* toast = SceneMgr::AddNode<TooltipDialog>("Prefab/TooltipDialog");
  // The text is translated first and filled afterwards, so each language can place "{0}" and "{1}"
  // in its own order.
  if (toast) toast->SetMsg(FormatWith(LanguageExtend::Localise(msg), arguments));
  return toast;
}

void GotGoldAutoDialog(bool b_goStore) {
  if (pTurntable().JudgeFree(pTurntable().GetNum())) {
    ShowWhilePaused<TurntableDialog>();
  } else if (pFreeGold().IsFreeClick()) {
    ShowWhilePaused<FreeGoldDialog>();
  } else if (b_goStore) {
    StoreDialog::Create("NoGold");
  }
}

void AniFlyer(Node& target, Vec2 pos, PropID type, int iNum, int tNum, Callback<> cback) {
  // Gold flies one icon per 10 pieces: 75 gives 7 icons, 5 still gives 1, and 250 stops at 10.
  // Other props fly one icon each, up to 100. The lower bound of 1 also keeps the division by
  // `icons` below from dividing by zero.
  const int icons = type == PropID::Money ? std::clamp(tNum / kGoldPerIcon, 1, kMostGoldIcons)
                                          : std::clamp(tNum, 1, kMostPropIcons);
  struct Flight {
    int shown, inTheAir;
  };
  // Every landing runs this closure, and the shared `Flight` makes all its copies count down the
  // same number. The step is a whole-number division, so 75 gold in 7 icons makes steps of 10,
  // together only 70; the last icon therefore adds a `ModifyShow` without amounts before `cback`
  // runs.
  const auto land = [=, flight = std::make_shared<Flight>(Flight{iNum, icons})] {
    pProp().ModifyShow(type, flight->shown, tNum / icons);
    if (--flight->inTheAir > 0) return;
    pProp().ModifyShow(type);
    cback();
  };

  const Node& top = SceneMgr::tfTopRoot();
  // The icons become children of the top root, so both ends must be in its local coordinates.
  const Vec2 start = top.ToLocal(pos);
  const Vec2 end = top.ToLocal(target.WorldPosition());
  const Sprite* icon = LoadMgr::LoadSprite(Format("UI/NeedLoading/prop_{0}", static_cast<int>(type)));
  // The control point lies halfway across at the target's height: from (0, 0) to (200, 400) it is
  // (100, 400), so the icons climb first and then level out. `kScatter` shifts that point sideways
  // for each icon.
  TweenMgr::BezierFlyerH(icon, kIconScale, start, {(start.x + end.x) / 2, end.y}, end, icons, kScatter,
                         kFlightSeconds, kSecondsBetweenIcons, {WholeRun(), land});
}

}  // namespace twinpath::Global
