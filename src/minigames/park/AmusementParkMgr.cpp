/*
 * Reads and writes the ticket counts and leads the player back to the park. Each change goes to
 * the record, to local storage and into a pending update, which the caller sends, so that a reset
 * of all games needs one send. Leaving a game passes through an interstitial before the park scene
 * loads.
 */
#include "minigames/park/AmusementParkMgr.h"

#include <string>

#include "engine/core/EnumNames.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {
namespace {

/// Changes the record and its mirror; the caller sends it.
void WriteTickets(AmusementParkType type, int count) {
  // The enum member's name is the key in the record, so a renamed member would no longer find its
  // old count.
  const std::string game(NameOf(type));
  DB::AmuPark().D().tickets[game] = count;
  StorageMgr::SetInt(GEnum::AmuPark::Tickets(game), count, true);
  DB::AmuPark().Add("tickets." + game, count);
}

}  // namespace

int AmusementParkMgr::GetTicketsCount(AmusementParkType type) const {
  const auto& tickets = DB::AmuPark().D().tickets;
  const auto found = tickets.find(std::string(NameOf(type)));
  // A game without an entry counts as 0, which offers it for a video and does not close it.
  return found == tickets.end() ? 0 : found->second;
}

void AmusementParkMgr::SetTicketsCount(AmusementParkType type, int value) {
  WriteTickets(type, value);
  DB::AmuPark().Send();
}

void AmusementParkMgr::ModifyTicketsCount(AmusementParkType type, int delta) {
  SetTicketsCount(type, GetTicketsCount(type) + delta);
}

void AmusementParkMgr::RestartTicketsCount() {
  for (AmusementParkType type : MembersOf<AmusementParkType>()) {
    WriteTickets(type, DBStruct::AmusementPark::kFirstTickets);
  }
  DB::AmuPark().Send();
}

int AmusementParkMgr::GetTicketsMaxCount() const {
  int games = 0;
  // The extra 1 is the game for a video: 2 tickets allow 3 games, 0 allow 1, and -1 allows none.
  for (AmusementParkType type : MembersOf<AmusementParkType>()) games += GetTicketsCount(type) + 1;
  return games;
}

void AmusementParkMgr::BookFinishedGame(AmusementParkType type, int gold, int score) {
  // The ticket is spent before the report, so "GameNum" is the count that remains: a game started
  // with 2 reports 1 here. The start report carries the count before the game.
  ModifyTicketsCount(type, -1);
  SDKAnalytics::I()
      .Track("SmallGame_End")
      .Add("GameNum", GetTicketsCount(type))
      .Add("GameType", GameTypeNumber(type))
      .Add("GameGold", gold)
      .Add("GameScore", score)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

bool AmusementParkMgr::Dialog() const { return DB::AmuPark().D().unlock; }

void AmusementParkMgr::SetDialog(bool announced) {
  // The record is changed in memory first, so `Dialog` gives the new answer at once.
  DB::AmuPark().D().unlock = announced;
  DB::AmuPark().Set_("unlock", announced, GEnum::AmuPark::DIALOG);
}

void AmusementParkMgr::GoAmusementParkScene() {
  AudioMgr::I().StopMusic();
  AdManagerProxy::I().bannerHide();
  SceneMgr::LoadScene("AmusementParkScene");
}

void AmusementParkMgr::LeaveGame() {
  Global::ShowInterstitial({this, &AmusementParkMgr::GoAmusementParkScene}, INTER_PLACE::AdInterstitial);
}

QuitGameDialog* AmusementParkMgr::QuitGame(AmusementParkType type) {
  QuitGameDialog* dialog = SceneMgr::AddNode<QuitGameDialog>("Prefab/QuitGameDialog");
  // Without a dialog the caller gets null and has to test for it before setting the close
  // callback.
  if (!dialog) return nullptr;
  dialog->Show(GetTicketsCount(type));
  dialog->func_callback_sure = {this, &AmusementParkMgr::LeaveGame};
  return dialog;
}

}  // namespace twinpath
