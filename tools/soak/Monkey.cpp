/*
 * Drives the game with weighted random choices. Play makes one move per input through Act, lets
 * time pass, and has the watchdog look before and after that wait. Act tries a sensible move
 * first, then a tap towards errand_, and else draws from a table of blunter moves. Most moves end
 * in Do, which sends one line of the driver's language and throws unless the answer is ok. A wait
 * can change board and dialogs, so LinkPair and PlayMiniGame look again after their rest.
 */
#include "soak/Monkey.h"

#include <numeric>

#include "drive/BallChainBot.h"
#include "drive/Commands.h"
#include "drive/FindPairsBot.h"
#include "drive/LinkBot.h"
#include "drive/Navigation.h"
#include "drive/SlideThreeBot.h"
#include "drive/WoodBlockBot.h"
#include "engine/core/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "framework/registry/Global.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/scene/GameMain.h"
#include "playerdata/records/AmusementParkType.h"
#include "soak/Mutation.h"

namespace twinpath::soak {
namespace {

constexpr int kMostStepsHome = 500;
constexpr int kSecondsPerDay = 24 * 60 * 60;

/// The index of one of the weights, each as likely as it is heavy.
size_t Draw(const std::vector<int>& weights, Dice& dice) {
  // Takes the weights off a number from 1 to their sum until nothing is left. With 5, 0 and 3, a
  // draw of 5 gives index 0, and a draw of 6 leaves 1, 1, -2, so index 2. A weight of 0 is thus
  // never drawn, but the sum must be positive.
  int left = dice.Between(1, std::accumulate(weights.begin(), weights.end(), 0));
  return std::ranges::find_if(weights, [&left](int weight) { return (left -= weight) <= 0; }) -
         weights.begin();
}

}  // namespace

void Monkey::Play(int inputs) {
  for (; inputs > 0; --inputs) {
    if (App().IsQuitting()) {
      if (!mayRestart) return;
      Restart();
    }
    if (dice_.Percent(2)) ChangeMood();
    Act();
    watchdog_.Check();
    if (dice_.Percent(mood_ == Mood::Frantic ? 1 : 4)) {
      Rest();
    } else {
      Wait(mood_ == Mood::Frantic ? dice_.Between(0, 3) : dice_.Between(0, 30));
    }
    watchdog_.Check();
  }
}

void Monkey::ChangeMood() {
  // Two chances in five each for Keen and Curious, one in five for Frantic. At 2 percent per input
  // a mood is drawn anew about every 50 inputs, and may come out the same.
  mood_ = dice_.OneOf<Mood>({Mood::Keen, Mood::Keen, Mood::Curious, Mood::Curious, Mood::Frantic});
  if (dice_.Percent(50)) return;
  const std::string game(NameOf(dice_.OneOf(MembersOf<AmusementParkType>())));
  // TapAny takes the first name that is on the screen, so the last step comes first: Play is
  // tapped where it shows, and ParkBtn only while it does not.
  errand_ = dice_.OneOf<std::vector<std::string>>(
      {{"LvBtn"},
       {game + "/Bar/Play", "ParkBtn"},
       {"EnterHellChallengeDialog/Panel/AdBtn", "HellBtn", "Lv6", "Lv1", "ChallengeBtn"}});
}

void Monkey::Act() {
  if (dice_.Percent(mood_ == Mood::Keen ? 96 : 50) && PlayWell()) return round_.Count("inputs", "good move");
  if (dice_.Percent(mood_ == Mood::Keen ? 60 : 10) && RunErrand())
    return round_.Count("inputs", "tap with a purpose");

  struct Move {
    const char* name;
    void (Monkey::*make)();
    int weight;
  };
  // onCommand hears only what passes through Do. The moves multiplied by direct reach the game by
  // other ways, so they drop out while someone listens.
  const int direct = onCommand ? 0 : 1;
  // A weight of 0 takes a move out of the draw. Outside a game, with no field in focus, no
  // listener and restarts allowed, the sum is 965, so a tap on a control comes up 58 times in 100.
  const std::vector<Move> moves = {
      {"tap on a control", &Monkey::TapControl, 560},
      {"tap anywhere", &Monkey::TapAnywhere, 50},
      {"double tap", &Monkey::DoubleTap, 90},
      {"drag", &Monkey::Drag, 50},
      {"two fingers", &Monkey::TwoFingers, 90 * direct},
      {"back key", &Monkey::Back, 70},
      {"typing", &Monkey::Type, App().GetInput().Focus() ? 500 * direct : 0},
      {"long wait", &Monkey::Idle, 12},
      {"doze", &Monkey::Doze, CurrentScreen().find("Game") == std::string::npos ? 0 : 12},
      {"background", &Monkey::LeaveAndReturn, 20},
      {"clock jump", &Monkey::JumpClock, 8},
      {"plug-in message", &Monkey::SendPluginMessage, 10 * direct},
      {"restart", &Monkey::Restart, mayRestart ? 5 : 0}};
  std::vector<int> weights;
  for (const Move& move : moves) weights.push_back(move.weight);
  const Move& move = moves[Draw(weights, dice_)];
  if (round_.verbose) fmt::print(stderr, "-- {:.2f} {}: {}\n", App().Time(), Whereabouts(), move.name);
  round_.Count("inputs", move.name);
  (this->*move.make)();
}

void Monkey::GoHome() {
  Wait(1);  // a game that has just been launched starts now, and not by being looked at
  for (int steps = 0; !OpenDialogs().empty() || !game_.FindControl("LvBtn"); ++steps) {
    Require(steps < kMostStepsHome, "no way leads from {} to the main screen", Whereabouts());
    // A minor whose time is up comes back at noon the next day.
    if (IsOpen("IdentityPopDialog"))
      Do("clock " + DateTime::Today().AddSeconds(1.5 * kSecondsPerDay).ToString());
    if (App().IsQuitting()) {
      if (!mayRestart) return;
      Restart();
    }
    // A quarter of the steps press back, and a fifth of the others pass over the named buttons, so
    // that two buttons that lead to each other cannot trap it.
    if (dice_.Percent(25)) {
      Back();
    } else if (dice_.Percent(20) ||
               !(FillInIdentityForm() || TapAny({"StartBtn", "HomeBtn", "GiveUpBtn", "No", "Yes", "CloseBtn",
                                                 "Close", "PauseBtn"}))) {
      if (dice_.Percent(50) || !LinkPair()) TapControl();
    }
    Wait(30);
    watchdog_.Check();
  }
  watchdog_.CheckSaved();
}

void Monkey::Do(const std::string& command) {
  if (round_.verbose) fmt::print(stderr, "{}\n", command);
  // Called before the command runs, so that the listener also has the line that makes the game
  // fail.
  if (onCommand) onCommand(command);
  const Json answer = RunCommand(game_, command);
  Require(answer["ok"] == true, "\"{}\" gave {}", command, answer.Dump());
}

Vec2 Monkey::AnyPoint() {
  const Vec2Int window(game_.GetHost().GetDisplay().Points().window);
  return {dice_.Between(0, window.x), dice_.Between(0, window.y)};
}

Vec2 Monkey::AnyControl() {
  constexpr int kWeightOfUnused = 60;
  // Controls that share a path, as the tiles do, count as one.
  std::map<std::string, std::vector<Vec2>> controls;
  for (const auto& [path, point] : game_.Controls()) controls[path].push_back(point);
  if (controls.empty()) return AnyPoint();

  std::vector<int> weights;
  // An untried path weighs 61, one chosen once 31, and from 60 choices on the division gives 0 and
  // leaves the 1, so no control ever drops out.
  for (const auto& [path, points] : controls)
    weights.push_back(1 + kWeightOfUnused / (1 + timesChosen_[path]));
  const auto& [path, points] = *std::next(controls.begin(), Draw(weights, dice_));
  ++timesChosen_[path];
  if (round_.verbose) fmt::print(stderr, "   {}\n", path);
  return dice_.OneOf(points);
}

bool Monkey::TapAny(const std::vector<std::string>& names) {
  const std::vector<Driver::Control> controls = game_.Controls();
  for (const std::string& name : names) {
    for (const auto& [path, point] : controls) {
      // The slash keeps Close from matching a control named PanelClose. The order of names
      // decides, not that of the controls.
      if (!path.ends_with("/" + name)) continue;
      if (round_.verbose) fmt::print(stderr, "   {}\n", path);
      Tap(point);
      return true;
    }
  }
  return false;
}

bool Monkey::PlayWell() { return LinkPair() || (!onCommand && (PlayMiniGame() || FillInIdentityForm())); }

// Close is tapped only with a dialog open, because mini-games have a button of that name as well
// and would be left through it.
bool Monkey::RunErrand() {
  return TapAny(errand_) ||
         TapAny({"StartBtn", "NextBtn", "ContinueBtn", "GotItBtn", "NoThanksBtn", "PurchaseCancel", "Ok"}) ||
         (!OpenDialogs().empty() && TapAny({"Close", "CloseBtn"}));
}

void Monkey::Rest() {
  constexpr int kHalfAMinute = 1800;
  // The draw is stretched to at most double and then capped: 600 gives 600 to 1200 frames, while
  // 1800 stays 1800.
  const int frames = dice_.OneOf<int>({1, 6, 30, 120, 600, kHalfAMinute});
  Do(fmt::format("rest {}",
                 std::min(dice_.Between(frames, 2 * frames), kHalfAMinute) * Driver::kFrameSeconds));
}

void Monkey::LookBeforeFirstMove(Node* game) {
  if (!game || inPlay_.Get() == game) return;
  inPlay_ = game;
  Rest();
}

bool Monkey::LinkPair() {
  if (!IsBoardReady() || !OpenDialogs().empty()) return false;
  LookBeforeFirstMove(&Global::pMain()->GetNode());
  // The rest may have ended the level or opened a dialog, so the first check no longer counts.
  if (!IsBoardReady() || !OpenDialogs().empty()) return false;
  const BoardView board = ReadBoard(game_);
  std::optional<GameScene::CellPair> pair = LinkBot(game_).FindPair();
  if (!pair) {
    // Unlike the bot, it peeps under the covers.
    const GameScene::Grid grid = board.ToGrid();
    const auto hint = FindHint(grid, IndexKinds(grid));
    if (!hint || dice_.Percent(20)) return false;
    pair = {hint->first, hint->second};
  }
  Tap(board.At(pair->first).point);
  // The second tap is left out if the first leaves nothing selected on the board. If the level is
  // gone after the first, the second still goes to its old point.
  if (!Global::pMain() || !Global::pMain()->pSlotCtrl->ltSlotSelect.empty())
    Tap(board.At(pair->second).point);
  return true;
}

bool Monkey::PlayMiniGame() {
  const std::string screen = CurrentScreen();
  // A game whose close button is dead is about to be left.
  if (!screen.starts_with("Game") || !OpenDialogs().empty() ||
      !(game_.FindControl("Close") || game_.FindControl("CloseBtn")) || dice_.Percent(30))
    return false;
  LookBeforeFirstMove(game_.FindNode(screen));
  if (!OpenDialogs().empty() || CurrentScreen() != screen) return false;
  try {
    if (screen == "GameZumaScene") return BallChainBot(game_, 0.5f).Move();
    if (screen == "GameFindSameScene") return FindPairsBot::TapPair(game_);
    if (screen == "GameKlotskiScene") return SlideThreeBot::MakeGroup(game_);
    if (screen == "GameWoodBlockScene") return WoodBlockBot(game_).Move(WoodBlockBot::Style::Careless);
  } catch (const Interruption& error) {
    // A payment's late answer, or the end of a minor's time to play, opens its dialog over the game.
    round_.Count("bots interrupted", error.what());
  } catch (const DriveError& error) {
    // The bots expect a game that nobody else has touched: a tile may be selected already.
    round_.Count("bots put off", error.what());
  }
  // Also reached on a Game screen without a bot. Answering false lets PlayWell and Act go on to
  // their other choices instead of ending the round.
  return false;
}

bool Monkey::FillInIdentityForm() {
  if (!game_.FindControl("Verify")) return false;
  // An invented adult; no place has the region code 910000.
  game_.FindNode("Name/Input")->Get<InputField>().SetText("林小满");
  game_.FindNode("Number/Input")->Get<InputField>().SetText("91000019900517003X");
  return TapAny({"Verify"});
}

void Monkey::DoubleTap() {
  const Vec2 point = AnyControl();
  Tap(point);
  Wait(dice_.Between(0, 10));
  Tap(point);
}

void Monkey::Drag() {
  const Vec2 from = dice_.Percent(50) ? AnyControl() : AnyPoint(), to = AnyPoint();
  Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

void Monkey::TwoFingers() {
  Input& input = game_.GetInput();
  const Viewport viewport = game_.GetHost().GetDisplay().Points();
  std::array points{viewport.ToWorld(AnyControl()), viewport.ToWorld(AnyControl())};
  for (const int finger : {0, 1}) {
    input.PointerDown(finger, points[finger]);
    Wait(dice_.Between(0, 1));
  }
  for (const int finger : dice_.Shuffled<int>({0, 1})) {
    // The moved point is kept, so that the finger is lifted where it last was.
    if (dice_.Percent(20)) input.PointerMove(finger, points[finger] = viewport.ToWorld(AnyPoint()));
    if (dice_.Percent(10)) Back();
    input.PointerUp(finger, points[finger]);
    Wait(dice_.OneOf<int>({0, 0, 1, 5, 40}));
  }
  Wait(2);
}

void Monkey::Type() { game_.Type(dice_.Percent(50) ? "Robin" : WildText(dice_)); }

void Monkey::Idle() { Do(fmt::format("wait {}", dice_.OneOf<int>({2, 3, 5, 12}))); }

/// Until the time has run out, or thereabouts.
void Monkey::Doze() {
  constexpr int kMostSeconds = 300;
  const auto isNearlyOver = [this] { return IsBoardReady() && ReadBoard(game_).time <= 1; };
  // Half the time it wakes with a second or less on the clock, so that a move can meet the end of
  // the level; otherwise it sleeps on into it.
  const bool wakesEarly = dice_.Percent(50);
  for (int second = 0; second < kMostSeconds && OpenDialogs().empty() && !(wakesEarly && isNearlyOver());
       ++second) {
    Wait(60);
    // With the level's timer stopped the time would never run out.
    if (IsBoardReady() && !Global::pMain()->bPlayTimer) return;
  }
}

void Monkey::LeaveAndReturn() {
  Do("background");
  if (dice_.Percent(30)) JumpClock();
  Do("foreground");
}

void Monkey::JumpClock() {
  const int days = dice_.OneOf<int>({0, 1, 1, 1, 2, 7, 40, 400, -1, -400});
  // Counts from the start of the day, so the time of day is replaced. With kSecondsPerDay - 2 it
  // is 23:59:58, and the date changes two seconds later.
  Do("clock " + game_.GetHost()
                    .Now()
                    .Date()
                    .AddDays(days)
                    .AddSeconds(dice_.Percent(30) ? kSecondsPerDay - 2 : dice_.Between(0, kSecondsPerDay))
                    .ToString());
}

void Monkey::SendPluginMessage() {
  const auto [method, message] =
      dice_.OneOf<std::pair<std::string, std::string>>({{"nativeCall", "reward|succ|huawei"},
                                                        {"nativeCall", "inter|close"},
                                                        {"sdkCall", "login|succ|30"},
                                                        {"sdkCall", "login|fail|0"}});
  const std::string mutated = dice_.Percent(30) ? MutateBytes(message, dice_) : MutateText(message, dice_);
  if (round_.verbose) fmt::print(stderr, "   {} {:.40}\n", method, mutated);
  App().SendMessage("NativeBridge", method, mutated);
  Wait(1);
}

void Monkey::Restart() {
  // Must come before the restart, which loads the records from the store and so would hide what
  // was never saved.
  watchdog_.CheckSaved();
  game_.Restart();
  Wait(2);
  if (dice_.Percent(80)) TapAny({"StartBtn"});
}

}  // namespace twinpath::soak
