#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace twinpath {

class MButton;
class WaitingDialog;

/// Switches screens, adds dialogs and owns the waiting overlay. Screens and dialogs live side by side under
/// the main root; the top root lies above them.
namespace SceneMgr {

/// The canvas against the 720 x 1280 that layouts are drawn for.
struct StructWinScale {
  float x = 1, y = 1, min = 1, max = 1;
};

void SetRoots(Node& mainRoot, Node& topRoot);
Node& tfMainRoot();
Node& tfTopRoot();

void SetBasicValues(const Node& mainCanvas);
void InitSceneSize();
float width();
float height();
inline float widthH() { return width() / 2; }
inline float heightH() { return height() / 2; }
const StructWinScale& scale();

/// Puts the screen "_ScenePrefab/" + `name` behind the current one, fades that out and runs `callback`.
/// All event listeners are dropped. Open dialogs stay on screen, so close them first. A screen that does not
/// exist is logged, nothing changes and `callback` never runs; false then tells the caller to undo what it
/// made ready for the switch.
bool LoadScene(const std::string& name, const std::string& alias = {}, Callback<> callback = {});
/// `LoadScene` from a button that leads away: the button is off for the switch, and stays live when there is
/// no switch to make.
bool LoadSceneFrom(MButton& button, const std::string& name, const std::string& alias = {},
                   Callback<> callback = {});
/// Whether the screen `name` exists, as `LoadScene` would find it; a missing one is logged.
bool HasScreen(const std::string& name);
const std::string& sCurSceneName();
/// The current screen's alias, or else its name, for analytics.
const std::string& sEnterIn();
/// The current screen; while a switch runs, still the old one.
Node* objCurScene();
bool IsSwitching();

/// Keeps a text for the next screen, which can take it once; after that it is empty.
void SetData(std::string data);
std::string GetData();

/// Builds the template at `path` under `root` and lists it as an open dialog. A template that does not exist
/// is logged and gives nothing, and the game goes on without the dialog.
Node* AddDialog(std::string_view path, Node& root, bool worldPositionStays);
template <class T = Node>
T* AddNode(std::string_view path, bool worldPositionStays = false) {
  Node* dialog = AddDialog(path, tfMainRoot(), worldPositionStays);
  return dialog ? &dialog->Get<T>() : nullptr;
}
template <class T = Node>
T* AddTopNode(std::string_view path, bool worldPositionStays = false) {
  Node* dialog = AddDialog(path, tfTopRoot(), worldPositionStays);
  return dialog ? &dialog->Get<T>() : nullptr;
}
/// `AddNode` for a dialog that something waits on: without its layout, `orElse` runs at once in place of the
/// dialog's close, so that what waits goes on.
template <class T = Node>
T* AddNodeOr(std::string_view path, const Callback<>& orElse) {
  T* dialog = AddNode<T>(path);
  if (!dialog) orElse();
  return dialog;
}
void RemoveDialog(const Node& dialog);
/// The dialogs that were added since the last switch and still exist.
const std::vector<Ref<Node>>& showingDialogs();
/// One of them asks for the player: any but a toast, over which play goes on.
bool IsDialogOpen();

/// Blocks input. The spinner shows after `showTime`, or never when that is negative. The overlay closes
/// itself `destroyTime` later and runs `callback`, or waits for `CloseWaiting` when that is not positive.
WaitingDialog* OpenWaiting(float destroyTime, float showTime, Callback<> callback = {});
void CloseWaiting();
/// The overlay, while it is open.
WaitingDialog* pWaiting();

}  // namespace SceneMgr
}  // namespace twinpath
