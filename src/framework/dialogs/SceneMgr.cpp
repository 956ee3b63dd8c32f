/*
 * Keeps the run's current screen, open dialogs and waiting overlay in one State, and switches
 * screens with a fade. LoadScene builds the next screen behind the current one with its input off;
 * only when the fade completes does it become objCurScene, the old screen get destroyed and the
 * new one accept input. Dialogs are listed as references that turn empty when their node is gone,
 * and showingDialogs prunes those on reading. SetRoots has to come first, since screens, dialogs
 * and the overlay are all built under the two roots.
 */
#include "framework/dialogs/SceneMgr.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/dialogs/WaitingDialog.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/loading/LoadMgr.h"
#include "framework/widgets/MButton.h"

namespace twinpath::SceneMgr {
namespace {

constexpr Vec2 kReferenceResolution{720, 1280};
constexpr float kFadeSeconds = 0.2f;

struct State {
  Ref<Node> tfMainRoot, tfTopRoot;
  std::string sCurSceneName, sEnterIn;
  std::vector<Ref<Node>> showingDialogs;
  Ref<Node> objCurScene;
  Ref<WaitingDialog> pWaiting;
  Vec2 size = kReferenceResolution;
  StructWinScale scale;
  std::string data;
  Tween fade;
};

State& state() { return RunScoped<State>(); }

}  // namespace

void SetRoots(Node& mainRoot, Node& topRoot) {
  state().tfMainRoot = mainRoot;
  state().tfTopRoot = topRoot;
}

Node& tfMainRoot() { return *state().tfMainRoot; }
Node& tfTopRoot() { return *state().tfTopRoot; }

void SetBasicValues(const Node& mainCanvas) {
  InitSceneSize();
  const Vec2 factor = mainCanvas.Size() / kReferenceResolution;
  // A canvas of 1080 x 1600 gives x 1.5 and y 1.25, so min is 1.25 and max is 1.5.
  state().scale = {factor.x, factor.y, std::min(factor.x, factor.y), std::max(factor.x, factor.y)};
}

void InitSceneSize() { state().size = App().Root().Size(); }
float width() { return state().size.x; }
float height() { return state().size.y; }
const StructWinScale& scale() { return state().scale; }

bool LoadScene(const std::string& name, const std::string& alias, Callback<> callback) {
  // Looked for first: a switch that cannot be made leaves the current screen as it was.
  const Template* screen = LoadMgr::Load<Template>("_ScenePrefab/" + name);
  if (!screen) return false;
  State& s = state();
  s.fade.Kill(true);  // a switch that is still fading would otherwise leave its screen behind for good
  s.showingDialogs.clear();
  s.sEnterIn = alias.empty() ? name : alias;
  s.sCurSceneName = name;
  // Has to come before Instantiate, or listeners that the new screen adds while it is being built
  // would be dropped as well.
  DispatcherMgr::Clear();

  const Ref<Node> next = screen->Instantiate(tfMainRoot(), 0);
  next->GetOrAdd<CanvasGroup>().interactable = false;

  const Sequence fade(WholeRun());
  // The first screen of a run has nothing to fade out, so the sequence stays empty and only its
  // completion counts.
  if (s.objCurScene) {
    CanvasGroup& old = s.objCurScene->GetOrAdd<CanvasGroup>();
    old.interactable = old.blocksRaycasts = false;
    fade.Append(Tweens::FadeTo(old, 0, kFadeSeconds));
  }
  s.fade = fade.OnComplete(WholeRun(), [next, callback] {
    // The next screen becomes current before the old one is destroyed, so objCurScene never points
    // to a screen on its way out. On the first switch there is no old one.
    if (const Ref<Node> old = std::exchange(state().objCurScene, next)) old->Destroy();
    next->Get<CanvasGroup>().interactable = true;
    callback();
  });
  return true;
}

bool LoadSceneFrom(MButton& button, const std::string& name, const std::string& alias, Callback<> callback) {
  // Off before the switch starts, so that a second tap cannot ask for another one.
  button.SetInteractable(false);
  const bool isSwitching = LoadScene(name, alias, std::move(callback));
  if (!isSwitching) button.SetInteractable(true);
  return isSwitching;
}

bool HasScreen(const std::string& name) { return LoadMgr::Load<Template>("_ScenePrefab/" + name); }

const std::string& sCurSceneName() { return state().sCurSceneName; }
const std::string& sEnterIn() { return state().sEnterIn; }
Node* objCurScene() { return state().objCurScene.Get(); }
bool IsSwitching() { return state().fade.IsActive(); }

void SetData(std::string data) { state().data = std::move(data); }
std::string GetData() { return std::exchange(state().data, {}); }

Node* AddDialog(std::string_view path, Node& root, bool worldPositionStays) {
  Node* dialog = LoadMgr::LoadRes(path, root);
  if (!dialog) return nullptr;
  // Reuses the layout's local coordinates as world coordinates, so the place of root no longer
  // shifts the dialog.
  if (worldPositionStays) dialog->SetWorldPosition(dialog->LocalPosition());
  state().showingDialogs.emplace_back(*dialog);
  return dialog;
}

void RemoveDialog(const Node& dialog) { std::erase(state().showingDialogs, &dialog); }

const std::vector<Ref<Node>>& showingDialogs() {
  // Some nodes go without RemoveDialog, as in TooltipDialog::Close. Their empty entries would keep
  // BackKeyReaches false if they stayed in the list.
  std::erase_if(state().showingDialogs, [](const Ref<Node>& dialog) { return !dialog; });
  return state().showingDialogs;
}

// Having a DialogBase is the test, so a TooltipDialog, which is a plain Component, does not count.
bool IsDialogOpen() {
  return std::ranges::any_of(showingDialogs(),
                             [](const Ref<Node>& dialog) { return dialog->Find<DialogBase>(); });
}

WaitingDialog* OpenWaiting(float destroyTime, float showTime, Callback<> callback) {
  Ref<WaitingDialog>& waiting = state().pWaiting;
  // An overlay that is still open is used again and gets the new times and callback.
  if (!waiting) waiting = LoadMgr::LoadRes<WaitingDialog>("Prefab/WaitingDialog", tfTopRoot());
  if (!waiting) return nullptr;
  // Clears the reference before the callback runs, so a callback that calls OpenWaiting gets a new
  // overlay and not the one that is closing.
  const auto forget = [callback] {
    state().pWaiting = nullptr;
    callback();
  };
  waiting->Show(destroyTime, showTime, {WholeRun(), forget}, true);
  return waiting.Get();
}

void CloseWaiting() {
  // Emptied before Destroy_, so pWaiting already reports no overlay while this one is being taken
  // down.
  if (const Ref<WaitingDialog> waiting = std::exchange(state().pWaiting, nullptr)) waiting->Destroy_();
}

WaitingDialog* pWaiting() { return state().pWaiting.Get(); }

}  // namespace twinpath::SceneMgr
