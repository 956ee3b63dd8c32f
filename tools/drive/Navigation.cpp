/*
 * Tells what is on screen from the scene tree and waits, through the driver, for it to change.
 * `OpenDialogs` is the base of most of it: the waits for dialogs, the choice between
 * `Interruption` and `DriveError`, and the text of a failed wait all rest on its list. The two
 * functions that start a game write the player's records first and only then tap through to the
 * main screen.
 */
#include "drive/Navigation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/NodeContext.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/SceneMgr.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {
namespace {

constexpr float kDropInSeconds = 0.35f;

// `done` is used only during this call, so the callers' lambdas may hold views of strings that
// live no longer than that.
void Await(Driver& game, std::string_view what, const std::function<bool()>& done) {
  if (game.WaitUntil(done)) return;
  throw DriveError(fmt::format("waited in vain for {}; on screen: {} [{}]", what, CurrentScreen(),
                               fmt::join(OpenDialogs(), ", ")));
}

}  // namespace

std::string CurrentScreen() { return SceneMgr::sCurSceneName(); }

std::vector<std::string> OpenDialogs() {
  std::vector<std::string> names;
  // Without a current scene there is nothing to tell dialogs from, so the list stays empty.
  if (CurrentScreen().empty()) return names;
  const auto add = [&names](const Node& parent, const auto& isDialog) {
    for (const Node& node : parent.Children()) {
      if (node.IsActive() && isDialog(node)) names.push_back(node.Name());
    }
  };
  // The three layers are added from the bottom up, which is what makes `back()` the topmost dialog
  // for the callers.
  add(SceneMgr::tfMainRoot(),
      [](const Node& node) { return &node != SceneMgr::objCurScene() && node.Name() != CurrentScreen(); });
  // Flying icons live up here too, and the host's stand-ins beside the game's root.
  add(SceneMgr::tfTopRoot(), [](const Node& node) { return node.Name().ends_with("Dialog"); });
  // Only a later sibling that is exactly as large as the root counts as an overlay; smaller nodes
  // are passed over.
  add(App().Root(),
      [](const Node& node) { return node.SiblingIndex() > 0 && node.Size() == App().Root().Size(); });
  return names;
}

bool IsOpen(std::string_view dialog) { return std::ranges::count(OpenDialogs(), dialog) > 0; }

void RequireReach(const Driver& game, Vec2 point, const Component& handler) {
  // The very same component must answer the press; another one on the same node does not count.
  if (game.PressTargetAt(point) == &handler) return;
  const std::string& name = handler.GetNode().Name();
  if (const std::vector<std::string> dialogs = OpenDialogs(); !dialogs.empty())
    throw Interruption(fmt::format("{} covers the {}", dialogs.back(), name));
  throw DriveError(fmt::format("no press reaches the {}", name));
}

void AwaitTurn(Driver& game, const std::function<bool()>& ready) {
  const bool came = game.WaitUntil([&] { return ready() || !OpenDialogs().empty(); });
  // Readiness is asked again before the dialogs, so a game that is ready goes on even with a
  // dialog open.
  if (ready()) return;
  if (const std::vector<std::string> dialogs = OpenDialogs(); !dialogs.empty())
    throw Interruption(fmt::format("{} covers the game", dialogs.back()));
  if (!came) throw DriveError("the game is stuck");
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Text* text : App().Root().FindAll<Text>()) {
    const NodeContext context = NodeContext::Of(text->GetNode());
    const Rect bounds = context.toWorld.Bounds(context.rect);
    // The centre is tested as well because a rectangle without area has an empty intersection even
    // when it lies in view.
    const bool inView = context.clip.Contains(bounds.Centre()) || !bounds.Intersect(context.clip).IsEmpty();
    const bool shows = text->IsLive() && context.alpha * text->GetColor().a > 0 && !context.toWorld.IsFlat();
    if (inView && shows && !text->Value().empty()) texts.push_back(text->Value());
  }
  return texts;
}

// An empty `part` is found in every text, so it asks whether there is any visible text at all.
bool IsTextVisible(std::string_view part) {
  return std::ranges::any_of(VisibleTexts(),
                             [part](const auto& text) { return text.find(part) != text.npos; });
}

void AwaitScreen(Driver& game, std::string_view screen) {
  Await(game, screen, [screen] { return CurrentScreen() == screen && !SceneMgr::IsSwitching(); });
}

void AwaitDialog(Driver& game, std::string_view dialog) {
  Await(game, dialog, [dialog] { return IsOpen(dialog); });
  game.Wait(kDropInSeconds);
}

void AwaitClosed(Driver& game, std::string_view dialog) {
  // A dialog that was never open counts as closed, so this returns at once if called too early.
  Await(game, fmt::format("{} to close", dialog), [dialog] { return !IsOpen(dialog); });
}

void EnterMainScreen(Driver& game) {
  game.Set("termsAgree", 1);
  game.Tap("StartBtn");
  AwaitScreen(game, "MainScene");
}

void StartAtMainScreen(Driver& game, int levelsPassed) {
  game.Set(GEnum::User::MaxLevel, levelsPassed);
  game.Set(GEnum::User::NewLevel, levelsPassed);
  // With 20 levels passed, the park's notice is marked as seen (20 > 15) and the challenge's is
  // not (20 > 25 fails).
  game.Set(GEnum::AmuPark::DIALOG, levelsPassed > 15);
  game.Set(GEnum::Challenge::DIALOG, levelsPassed > 25);
  game.Set(GEnum::User::SITIME, DateTime::Today().ToString());
  game.Set(GEnum::User::SIRECEIVED, true);
  EnterMainScreen(game);
}

}  // namespace twinpath
