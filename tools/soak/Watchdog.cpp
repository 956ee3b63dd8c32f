#include "soak/Watchdog.h"

#include <fmt/format.h>

#include "drive/BoardView.h"
#include "drive/Navigation.h"
#include "framework/Needs.h"
#include "framework/registry/Global.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/tutorials/TutorialsControl.h"
#include "playerdata/Needs.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/DB.h"

namespace twinpath::soak {
namespace {

/// Far longer than any animation or time-out.
constexpr double kPatienceSeconds = 30;
/// So long the player may tap at a game that does not listen, before the watchdog asks whether it ever will.
constexpr double kHinderedSeconds = 3;

/// Each of these tells of one event, and two events can come close together.
const std::set<std::string> kMayStack = {"TipDialog", "TooltipDialog", "IdentityTipDialog",
                                         "CurrencyRewardDialog"};

template <class Record>
void RequireSaved(Record live) {
  Record loaded;
  loaded.InitData();
  const Json initial = ToJson(loaded);
  loaded.ReadLocalData();
  loaded.Repair();
  live.Repair();
  if constexpr (std::is_same_v<Record, DBStruct::User>) {
    // The record hears of the switches when the settings are closed; the device has saved them before.
    loaded.bMusic = live.bMusic;
    loaded.bSound = live.bSound;
  }
  // A download may hand out kinds that are not goods. Their counts mean nothing, and are not loaded.
  if constexpr (std::is_same_v<Record, DBStruct::Backpack>) {
    std::erase_if(live.prop, [&loaded](const auto& entry) { return !loaded.prop.contains(entry.first); });
  }
  // The stars of generated levels are not loaded.
  if constexpr (std::is_same_v<Record, DBStruct::StarMap>) {
    std::erase_if(live.lvStar,
                  [](const auto& entry) { return std::stoi(entry.first) > Needs::MapLevelCount(); });
  }
  const Json saved = ToJson(loaded);
  for (const auto& [field, value] : ToJson(live).Members()) {
    // A date that has never been set follows the clock.
    if (saved[field] == initial[field] && value.IsString() && DateTime::Parse(value.AsString())) continue;
    Require(saved[field] == value, "{}.{} is {}, but would be loaded as {}", Record::kCollection, field,
            value.Dump(), saved[field].Dump());
  }
}

}  // namespace

std::string Whereabouts() { return fmt::format("{} [{}]", CurrentScreen(), fmt::join(OpenDialogs(), ", ")); }

void Watchdog::Check() {
  if (App().IsPaused() || App().IsQuitting()) return;
  NotePlace();
  CheckCounts();
  CheckBoard();

  if (App().Time() < lastFree_) lastFree_ = 0;  // it was launched again
  if (App().Time() - lastFree_ < kHinderedSeconds) return;
  for (const double start = App().Time(); const char* hindrance = Hindrance(); wait_()) {
    Require(App().Time() - start < kPatienceSeconds, "stuck on {}: {}", Whereabouts(), hindrance);
  }
  lastFree_ = App().Time();
}

void Watchdog::CheckSaved() const {
  if (!DBMgr::I().bInitEnd || CurrentScreen() == "LoadingScene" || !Needs::IsSaveLocal()) return;
  const auto checkAll = [](auto&... records) { (RequireSaved(records.D()), ...); };
  checkAll(DB::Backpack(), DB::StarMap(), DB::AmuPark(), DB::Challenge(), DB::Other(), DB::Task(),
           DB::User());
}

void Watchdog::NotePlace() {
  if (const std::string screen = CurrentScreen(); screen != screen_)
    round_.Count("screens", screen_ = screen);
  const std::vector<std::string> dialogs = OpenDialogs();
  for (const std::string& dialog : dialogs) {
    if (std::ranges::count(dialogs_, dialog) == 0) round_.Count("dialogs", dialog);
    Require(kMayStack.contains(dialog) || std::ranges::count(dialogs, dialog) == 1, "{} is open twice: {}",
            dialog, Whereabouts());
  }
  dialogs_ = dialogs;
}

void Watchdog::CheckCounts() const {
  if (!DBMgr::I().bInitEnd) return;
  for (const auto& [name, count] : DB::Backpack().D().prop) Require(count >= 0, "{} is {}", name, count);
  // At -1 the game that a video pays for is used up too.
  for (const auto& [name, count] : DB::AmuPark().D().tickets)
    Require(count >= -1, "{} has {} tickets", name, count);
  const DBStruct::User& user = DB::User().D();
  const DBStruct::Other& other = DB::Other().D();
  const std::array counts{user.maxlv,    user.scStar,      user.tuNum,     user.pigGold,
                          other.wadHint, other.wadRefresh, other.wadTheme, other.wadMagicStick};
  Require(std::ranges::min(counts) >= 0, "a count is negative: {}", fmt::join(counts, " "));
}

void Watchdog::CheckBoard() const {
  if (!IsBoardReady()) return;
  const BoardView board = ReadBoard(game_);
  Require(board.score >= 0 && board.time >= 0, "the score is {} and the time {}", board.score, board.time);
  std::map<int, int> tiles;
  for (const BoardView::Place& place : board.cells) ++tiles[place.kind];
  for (const auto& [kind, count] : tiles)
    Require(kind == 0 || count % 2 == 0, "a tile of kind {} has no partner", kind);
}

const char* Watchdog::Hindrance() const {
  if (App().IsQuitting()) return nullptr;
  if (game_.Controls().empty()) return "no tap reaches anything";
  const Ref<GameScene::GameMain> main = Global::pMain();
  if (!main || !OpenDialogs().empty() || main->pTutorialsCtrl->IsPlay()) return nullptr;
  if (!main->IsPlaying()) return "the board takes no taps";
  if (main->IsPaused()) return "the level is paused without a dialog";
  const GameScene::Grid grid = ReadBoard(game_).ToGrid();
  return FindHint(grid, IndexKinds(grid)) ? nullptr : "no pair can be linked";
}

}  // namespace twinpath::soak
