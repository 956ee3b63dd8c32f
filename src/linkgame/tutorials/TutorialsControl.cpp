/*
 * Runs a tutorial as a list of steps read from JSON. SetKey selects a script, Play loads it, and
 * NextStep ends the running step and hands the next one to the function that its type names. Some
 * functions call NextStep themselves, so several steps can pass within one call; the others wait
 * for a tap on the mask, a delay, a condition or an event. What a step lifts, listens for or
 * animates belongs to that step, and EndStep clears it, whether the script goes on, is interrupted
 * or closes.
 */
#include "linkgame/tutorials/TutorialsControl.h"

#include <algorithm>
#include <ranges>

#include "engine/Application.h"
#include "engine/core/Format.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/dialogs/DialogShow.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/storage/StorageMgr.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/board/SlotItem.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/rules/Link.h"
#include "linkgame/scene/GameMain.h"

namespace twinpath {
namespace {

constexpr float kMaskFadeSeconds = 0.2f;
constexpr float kHandTravelSeconds = 0.8f;

// Needs a running GameMain, since pMain is followed without a test.
GameScene::SlotControl& Board() { return *Global::pMain()->pSlotCtrl; }

// A node without an MButton counts as usable as soon as it is active in the scene.
bool IsUsable(Node* target) {
  if (!target || !target->IsActiveInScene()) return false;
  const MButton* button = target->Find<MButton>();
  return !button || button->Interactable();
}

/// Whether the first and the last of these cells hold twins that can be linked.
bool IsLinkable(const std::vector<int>& slots) {
  const auto& cells = Board().ltSlots;
  const auto isOnBoard = [&cells](int index) { return index >= 0 && index < std::ssize(cells); };
  // Each index is checked, though only the ends are compared, because FuncTouchSlot goes on to use
  // them all.
  if (slots.size() < 2 || !std::ranges::all_of(slots, isOnBoard)) return false;
  const GameScene::SlotItem& first = *cells[slots.front()];
  const GameScene::SlotItem& last = *cells[slots.back()];
  return !first.IsEmty() && !last.IsEmty() && first.nKind == last.nKind &&
         GameScene::FindLink(Board().ToGrid(), first.loc, last.loc);
}

}  // namespace

void TutorialsControl::Bind(Fields& fields) {
  fields.Required("tfRoot", tfRoot);
  fields.Required("tfBtnSkip", tfBtnSkip);
  fields.Required("tfContent", tfContent);
  fields.Required("imgMask", imgMask);
  fields.Required("aniHand", aniHand);
  fields.Required("textHint", textHint);
  fields.Optional("dictConfigs", dictConfigs);
  BindClick(fields, "ClickBtnSkip", this, &TutorialsControl::ClickBtnSkip);
}

void TutorialsControl::OnCreate() {
  // The alpha that the mask was laid out with is the script's full dim. It has to be read here,
  // before Play sets the mask to 0.
  fMaskAlpha = imgMask->GetColor().a;
  btnMask = imgMask->GetNode().Get<Button>();
  btnMask->onClick.Add(this, &TutorialsControl::ClickNextStep);
  DispatcherMgr::On(Events::kTutorialsEqualCondition, this, &TutorialsControl::EqualCondition);
}

// Ends a running script without sending kTutorialsEnd. An unknown key, or with `bsave` one that is
// stored as seen, leaves nothing to play.
TutorialsControl& TutorialsControl::SetKey(const std::string& skey, bool bsave) {
  Interrupt();
  isPlay_ = dictConfigs.contains(skey) && !(bsave && StorageMgr::GetBool(skey));
  _sKey = skey;
  _bSave = bsave;
  return *this;
}

void TutorialsControl::Play() {
  if (!isPlay_) return;
  // Marked as seen at the start, so a script that is broken off halfway is not selected again by a
  // later SetKey with `bsave`.
  if (_bSave) StorageMgr::SetBool(_sKey, true, false);
  Interrupt();
  // A script whose text is not found counts as an empty list, so NextStep closes it at once and
  // kTutorialsEnd is still sent.
  const std::string script = App().GetResources().FindText(dictConfigs.at(_sKey)).value_or("[]");
  cfg = FromJson<std::vector<TutorialStep>>(Json::Parse(script));
  // NextStep counts up before it reads, so -1 leads to step 0.
  nCurStep = -1;
  imgMask->GetNode().SetActive(true);
  imgMask->SetAlpha(0);
  bDimmed_ = false;
  NextStep();
}

void TutorialsControl::Interrupt() {
  EndStep();
  // Comes after EndStep, which may have just started a fade back to the dim.
  Tweens::KillOf(*imgMask);
  imgMask->GetNode().SetActive(false);
  tfBtnSkip->SetActive(false);
}

void TutorialsControl::Close() {
  // Cleared first, so that a late NextStep does nothing. The event goes out last, when the screen
  // is already restored and a listener can select another script.
  isPlay_ = false;
  Interrupt();
  DispatcherMgr::Emit(Events::kTutorialsEnd);
}

void TutorialsControl::ClickBtnSkip() {
  // With isPlay_ already false, the running step's own listener gets the events below but its
  // NextStep returns at once. Other listeners still hear them, and a second click does nothing.
  if (!std::exchange(isPlay_, false)) return;
  for (const auto event :
       {Events::kTutorialsTouchSlot, Events::kTutorialsTouchButton, Events::kTutorialsTouchProp}) {
    DispatcherMgr::Emit(event);
  }
  Close();
}

TutorialsControl::Operation TutorialsControl::OperationOf(std::string_view type) {
  static constexpr std::pair<std::string_view, Operation> kOperations[] = {
      {"Mask", &TutorialsControl::FuncMask},           {"Delay", &TutorialsControl::FuncDelay},
      {"BtnSkip", &TutorialsControl::FuncBtnSkip},     {"Target", &TutorialsControl::FuncTarget},
      {"TargetOpt", &TutorialsControl::FuncTargetOpt}, {"Condition", &TutorialsControl::FuncCondition},
      {"TouchProp", &TutorialsControl::FuncTouchProp}, {"TouchButton", &TutorialsControl::FuncTouchButton},
      {"SlotGray", &TutorialsControl::FuncSlotGray},   {"TimePause", &TutorialsControl::FuncTimePause},
      {"TouchSlot", &TutorialsControl::FuncTouchSlot}, {"OpenDialog", &TutorialsControl::FuncOpenDialog},
      {"FreeProp", &TutorialsControl::FuncFreeProp},   {"SceneParam", &TutorialsControl::FuncSceneParam},
  };
  for (const auto& [name, operation] : kOperations) {
    if (name == type) return operation;
  }
  // For an unknown type NextStep runs nothing, and the script waits for a tap on the mask.
  return nullptr;
}

void TutorialsControl::NextStep() {
  if (!isPlay_) return;
  EndStep();
  if (++nCurStep >= std::ssize(cfg)) return Close();

  // A new owner for each step: EndStep destroys it, and with it the listeners and tweens bound to
  // it.
  stepOwner_ = std::make_unique<Object>();
  // The default is that a tap on the mask goes on. Steps that wait for something particular switch
  // this off.
  btnMask->interactable = true;
  // Operations can call NextStep again, so the index is kept to compare afterwards. If step 0 is a
  // Mask and step 1 a Delay, the inner call stops at 1, and the outer one sees 0 against 1 and
  // leaves the dim alone.
  const int index = nCurStep;
  // A copy, which stays valid if a listener starts another script and cfg is replaced while the
  // operation runs.
  const TutorialStep step = cfg[index];
  const Operation operation = OperationOf(step.type);
  MDebug::Log(Format("======NextStep:{0}  method:{1}", step.type, operation ? "Func" + step.type : ""));
  if (operation) (this->*operation)(step);
  // A step that has gone on, or ended the script, has already moved past this one.
  if (isPlay_ && nCurStep == index) LiftDimWhileShowingNothing();
}

void TutorialsControl::LiftDimWhileShowingNothing() {
  if (!bDimmed_ || !lifted_.empty() || textHint->GetNode().Parent()->IsActive()) return;
  bDimLifted_ = true;
  // Not SetMaskTransparency, which would clear bDimmed_ and leave EndStep unable to tell that the
  // dim has to come back.
  FadeMask(0);
}

void TutorialsControl::EndStep() {
  stepOwner_.reset();
  sCondition.clear();
  // The last node lifted goes back first, so each Pop finds the nodes placed as they were just
  // after its own move.
  for (const SaveTransform& node : lifted_ | std::views::reverse) node.Pop();
  lifted_.clear();
  textHint->GetNode().Parent()->SetActive(false);
  aniHand->GetNode().SetActive(false);
  if (std::exchange(bDimLifted_, false) && bDimmed_) FadeMask(fMaskAlpha);
}

void TutorialsControl::EqualCondition(const std::string& name) {
  // An empty sCondition means that no step is waiting, so even an empty name must not match it.
  if (!sCondition.empty() && name == sCondition) NextStep();
}

void TutorialsControl::SetMaskTransparency(bool b_sure) {
  bDimmed_ = b_sure;
  FadeMask(b_sure ? fMaskAlpha : 0);
}

void TutorialsControl::FadeMask(float alpha) {
  // Two fades at once would both write the mask's alpha.
  Tweens::KillOf(*imgMask);
  Tweens::FadeTo(*imgMask, alpha, kMaskFadeSeconds);
}

void TutorialsControl::FuncMask(const TutorialStep& step) {
  // A member that the script leaves out changes nothing here, while FuncBtnSkip takes a missing
  // `show` as false.
  if (step.show) imgMask->GetNode().SetActive(*step.show);
  if (step.alpha) SetMaskTransparency(*step.alpha);
  NextStep();
}

void TutorialsControl::FuncBtnSkip(const TutorialStep& step) {
  tfBtnSkip->SetActive(step.show.value_or(false));
  NextStep();
}

void TutorialsControl::FuncTargetOpt(const TutorialStep& step) {
  MDebug::Log(Format("=====one:{0}", step.target));
  if (Node* target = tfRoot->FindChild(step.target)) {
    if (step.show) target->SetActive(*step.show);
    if (step.white) target->Get<Image>().SetColor(kWhite);
  }
  NextStep();
}

// Applies to the whole board. A later TouchSlot step takes the gray off its own cells.
void TutorialsControl::FuncSlotGray(const TutorialStep& step) {
  for (const auto& slot : Board().ltSlots) slot->SetGray(step.gray);
  NextStep();
}

void TutorialsControl::FuncTimePause(const TutorialStep& step) {
  // Neither EndStep nor Close takes this pause back, so a script that pauses needs a later step
  // that resumes.
  DispatcherMgr::Emit(Events::kPauseGame, step.pause);
  NextStep();
}

void TutorialsControl::FuncOpenDialog(const TutorialStep& step) {
  const auto resume = [] {
    // The player may have paused while the tiles were being dealt.
    if (SceneMgr::showingDialogs().empty()) DispatcherMgr::Emit(Events::kPauseGame, false);
  };
  // The game is paused only once the dialog exists, since its closing is what resumes it. The
  // script does not wait for that and goes on at once.
  if (auto* dialog = SceneMgr::AddNode<DialogShow>("Prefab/" + step.name)) {
    DispatcherMgr::Emit(Events::kPauseGame, true);
    dialog->func_callback_close = {this, resume};
  }
  NextStep();
}

void TutorialsControl::FuncFreeProp(const TutorialStep& step) {
  const std::optional<PropID> prop = MemberNamed<PropID>(step.prop);
  // With no bomb on the board the script ends here instead of going on. A name that is no PropID
  // matches nothing and is passed over below.
  if (prop == PropID::MagicStick && !Board().IsHaveBoom()) return Close();
  if (PropExpendControl* button = prop ? Global::pMain()->pMenuCtrl->ButtonOf(*prop) : nullptr)
    button->SetFree(true);
  NextStep();
}

void TutorialsControl::FuncSceneParam(const TutorialStep& step) {
  SceneMgr::SetData(step.param);
  NextStep();
}

void TutorialsControl::FuncDelay(const TutorialStep& step) {
  btnMask->interactable = false;
  // Bound to the step's owner, so an interrupted script is not moved on by an old delay.
  Tweens::Delay(step.time, {stepOwner_.get(), [this] { NextStep(); }});
}

void TutorialsControl::FuncCondition(const TutorialStep& step) {
  btnMask->interactable = false;
  sCondition = step.name;
}

// Leaves the mask open to taps, so either the target or a tap anywhere on the mask goes on.
// FuncTouchButton accepts the target alone.
void TutorialsControl::FuncTarget(const TutorialStep& step) {
  AwaitTarget(step, Events::kTutorialsTouchButton);
}

void TutorialsControl::FuncTouchProp(const TutorialStep& step) {
  btnMask->interactable = false;
  AwaitTarget(step, Events::kTutorialsTouchProp);
}

void TutorialsControl::FuncTouchButton(const TutorialStep& step) {
  btnMask->interactable = false;
  AwaitTarget(step, Events::kTutorialsTouchButton);
}

void TutorialsControl::FuncTouchSlot(const TutorialStep& step) {
  // The cells may already be cleared or blocked, and then the link that the step waits for could
  // not be made.
  if (!IsLinkable(step.slots)) return NextStep();
  btnMask->interactable = false;
  // The order of `slots` matters: the first and the last cell lifted become the ends of the hand's
  // path.
  for (const int index : step.slots) {
    GameScene::SlotItem& slot = *Board().ltSlots[index];
    slot.SetGray(false);
    lifted_.emplace_back(slot.GetNode(), *tfContent);
  }
  PointAtLifted(step);
  Await(Events::kTutorialsTouchSlot);
}

void TutorialsControl::AwaitTarget(const TutorialStep& step, std::string_view event) {
  Node* target = tfRoot->FindChild(step.target);
  // Waiting here could leave the player stuck, as the callers may have closed the mask to taps.
  // NextStep opens it again.
  if (!IsUsable(target)) return NextStep();
  lifted_.emplace_back(*target, *tfContent);
  PointAtLifted(step);
  Await(event);
}

void TutorialsControl::Await(std::string_view event) {
  DispatcherMgr::Once(event, stepOwner_.get(), [this] { NextStep(); });
}

// Needs at least one lifted node, as it reads the first and last children of tfContent. With a
// single one both are the same, and the hand stays in place.
void TutorialsControl::PointAtLifted(const TutorialStep& step) {
  const Vec2 first = tfContent->Child(0).LocalPosition();
  const Vec2 last = tfContent->Child(tfContent->ChildCount() - 1).LocalPosition();
  if (step.hint) {
    Node& card = *textHint->GetNode().Parent();
    // The card keeps its own x and follows the node in height only: a node at y 100 with an offy
    // of 80 puts it at 180.
    card.SetLocalPosition({card.LocalPosition().x, first.y + step.hint->offy});
    card.SetActive(true);
    LanguageExtend::SetLKey(*textHint, step.hint->text);
  }
  if (step.hand) {
    const Ref<Node> hand = aniHand->GetNode();
    const Vec2 offset{step.hand->offx, step.hand->offy};
    // Captures by value, because the tween calls it long after this function has returned. Halfway
    // between x 0 and x 200 the hand is at 100 plus the offset.
    const auto place = [=](float way) { hand->SetLocalPosition(glm::mix(first, last, way) + offset); };
    // Placed before it is shown, so that it does not appear where the last step left it.
    place(0);
    hand->SetWorldRotation(step.hand->rotation);
    hand->SetActive(true);
    Tweens::Value(stepOwner_.get(), 0, 1, kHandTravelSeconds, place)
        .SetEase(Ease::InOutQuart)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
  }
}

}  // namespace twinpath
