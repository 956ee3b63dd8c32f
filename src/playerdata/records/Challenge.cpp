/*
 * Resets the challenge progress with today as its reference date, reads it from the local mirror
 * and confines it to valid ranges.
 */
#include "playerdata/records/Challenge.h"

#include "engine/core/DateTime.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"

namespace twinpath::DBStruct {

void Challenge::InitData() { *this = {.refTime = DateTime::Today().ToString()}; }

void Challenge::ReadLocalData() {
  namespace Key = GEnum::Challenge;
  Mirror::Read(Key::ID, cid);
  Mirror::Read(Key::MAXLV, maxlv);
  Mirror::Read(Key::NEWLV, newlv);
  Mirror::Read(Key::HELLMODE, bHellMode);
  Mirror::Read(Key::CHEST, bReceive);
  Mirror::Read(Key::DIALOG, unlock);
  Mirror::Read(Key::CHESTID, chestid);
  Mirror::Read(Key::POSID, posid);
  Mirror::Read(Key::USEDPOSID, usedid);
  Mirror::ReadDate(Key::TIME, refTime);
  Mirror::Read(Key::STARNUM, lvStar);
}

void Challenge::Repair() {
  Limits::ConfineCounts({&maxlv, &newlv}, Limits::kMostLevels);
  for (int& stars : lvStar) Limits::Confine(stars, 0, Limits::kMostStars);
  // Drops entries from the front and keeps the last ones: with a limit of 3, five entries lose the
  // first two. The size test keeps `end() - kRememberedMaps` inside the list.
  if (usedid.size() > kRememberedMaps) usedid.erase(usedid.begin(), usedid.end() - kRememberedMaps);
}

}  // namespace twinpath::DBStruct
