/*
 * Sets up, reads and repairs the ticket counts of the mini-games, giving three tickets to a game
 * without an entry.
 */
#include "playerdata/records/AmusementPark.h"

#include "framework/logging/MDebug.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"

namespace twinpath::DBStruct {

void AmusementPark::InitData() {
  *this = {};
  InitTickets();
}

void AmusementPark::ReadLocalData() {
  // Only games already in the map are read, so the entries must exist beforehand.
  for (auto& [game, count] : tickets) Mirror::Read(GEnum::AmuPark::Tickets(game), count);
  Mirror::Read(GEnum::AmuPark::DIALOG, unlock);
}

void AmusementPark::Repair() {
  constexpr int kPlayedOut = -1;  // not even the game for a video is left
  for (auto& [game, count] : tickets) Limits::Confine(count, kPlayedOut, Limits::kLargestAllowance);
}

void AmusementPark::UpdateOnlineData() {
  if (tickets.empty()) InitTickets();
  // Older documents know only three games.
  tickets.emplace(NameOf(AmusementParkType::Klotski), kFirstTickets);
  Repair();
}

void AmusementPark::InitTickets() {
  MDebug::Log("============_init_tickets");
  for (AmusementParkType game : MembersOf<AmusementParkType>()) tickets.emplace(NameOf(game), kFirstTickets);
}

}  // namespace twinpath::DBStruct
