#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "framework/dialogs/SceneMgr.h"

/// What a player sees of the game, and the first steps that nearly every test and tour takes.
namespace twinpath {

std::string CurrentScreen();
/// The names of the dialogs and overlays on screen, the topmost last.
std::vector<std::string> OpenDialogs();
bool IsOpen(std::string_view dialog);
/// Throws unless a press at `point` reaches `handler`: an `Interruption` while a dialog is open.
void RequireReach(const Driver& game, Vec2 point, const Component& handler);
/// Waits until `ready`. Throws `Interruption` when a dialog comes over the game first, which holds a game in
/// play, and `DriveError` when neither comes.
void AwaitTurn(Driver& game, const std::function<bool()>& ready);
std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);

// These throw `DriveError` when they wait in vain.

/// Until that screen is in place and takes taps.
void AwaitScreen(Driver& game, std::string_view screen);
/// Until that dialog has dropped in.
void AwaitDialog(Driver& game, std::string_view dialog);
void AwaitClosed(Driver& game, std::string_view dialog);

/// What opened a dialog gave back; a `DriveError` naming the `layout` when it gave nothing.
template <class T>
T& Opened(T* dialog, std::string_view layout) {
  if (!dialog) throw DriveError(fmt::format("the layout {} is missing", layout));
  return *dialog;
}
/// `SceneMgr::AddNode`, for a dialog that must be there.
template <class T = Node>
T& AddRequired(std::string_view path) {
  return Opened(SceneMgr::AddNode<T>(path), path);
}
template <class T = Node>
T& AddRequiredTop(std::string_view path) {
  return Opened(SceneMgr::AddTopNode<T>(path), path);
}

/// Takes a game that has just been launched through the terms and the loading screen.
void EnterMainScreen(Driver& game);
/// The same for a player who has passed that many levels, has seen the notices that come with them and has
/// had today's sign-in reward, so that nothing covers the screen.
void StartAtMainScreen(Driver& game, int levelsPassed);

}  // namespace twinpath
