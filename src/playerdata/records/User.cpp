/*
 * Fills the user record with its starting values, loads it from the local keys, and confines its
 * numbers to their ranges. It also adds up the playing time, measured from a moment that `Global`
 * holds, not the record.
 */
#include "playerdata/records/User.h"

#include <fmt/core.h>

#include "engine/core/DateTime.h"
#include "framework/registry/Global.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/Needs.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"

namespace twinpath::DBStruct {

namespace Key = GEnum::User;

void User::InitData() {
  *this = {};
  // Language, music and sound come from device keys, so a fresh record keeps the choices made on
  // this device.
  languageid = StorageMgr::GetString(GEnum::Device::Language, "");
  bMusic = StorageMgr::GetBool(GEnum::Device::Music, true);
  bSound = StorageMgr::GetBool(GEnum::Device::Sound, true);
  siTime = DateTime::Today().ToString();
  scid = -1;
  scReceive = true;
  bgSid = -1;
  // Two days back, so that the date is not today's in a record that has never had a refill.
  tuTime = DateTime::Today().AddDays(-2).ToString();
}

void User::ReadLocalData() {
  Mirror::Read(Mirror::KeyOf(kCollection, "totalTime"), totalTime);
  Mirror::Read(Key::NONCONSUMABLE, bExeAd);
  Mirror::Read(Key::MaxLevel, maxlv);
  Mirror::Read(Key::NewLevel, newlv);
  Mirror::Read(Key::HeadID, nHeadId);
  Mirror::Read(Key::SIDAY, siDay);
  Mirror::ReadDate(Key::SITIME, siTime);
  Mirror::Read(Key::SIRECEIVED, siReceive);
  Mirror::Read(Key::SCSTAR, scStar);
  Mirror::Read(Key::SCID, scid);
  Mirror::Read(Key::SCISFIRSTRECEIVE, scReceive);
  Mirror::Read(Key::BGID, bgSid);
  Mirror::Read(Key::BGTIP, bgTip);
  // One key per background on the device becomes one entry per id in each of the three maps.
  for (int id : Needs::BackgroundIds()) {
    Mirror::ReadEntry(Key::BackgroundOwned(id), bgUnlock, id);
    Mirror::ReadEntry(fmt::format("Background_Settlement_Tip_{}", id), bgSeTip, id);
    Mirror::ReadEntry(fmt::format("Background_Settlement_Tip_Condition_{}", id), bgSeTipCondition, id);
  }
  Mirror::Read(Key::TEIDS, teSid);
  Mirror::Read(Key::TETIP, teTip);
  for (int id : Needs::ThemeIds()) Mirror::ReadEntry(Key::ThemeOwned(id), teUnlock, id);
  Mirror::Read(Key::TUNUM, tuNum);
  Mirror::ReadDate(Key::TUTIME, tuTime);
  Mirror::Read(Key::PigBankGold, pigGold);
}

void User::Repair() {
  Limits::ConfineCounts({&totalTime, &scStar, &pigGold});
  Limits::ConfineCounts({&maxlv, &newlv}, Limits::kMostLevels);
  Limits::Confine(tuNum, 0, Limits::kLargestAllowance);
  // An index into the seven days, so 0 to 6.
  Limits::Confine(siDay, 0, kSignInDays - 1);
  // The lower bound is -1 here and for `bgSid`, because -1 stands for no id.
  Limits::Confine(scid, -1, Limits::kLargestCount);
  Limits::Confine(bgSid, -1, Limits::kLargestCount);
}

void User::UpdateGameTotalTime() {
  const DateTime now = DateTime::Now();
  // The player may have set the clock back, or centuries ahead.
  const double room = Limits::kLargestCount - totalTime;
  // The cast drops the fraction: 12.7 seconds add 12. A clock set back gives a negative span,
  // which adds 0. `std::clamp` needs `room` to be at least 0, so `totalTime` must not exceed
  // `kLargestCount` beforehand.
  totalTime += static_cast<int>(std::clamp(now.SecondsSince(Global::pGameTotalTime()), 0.0, room));
  // Moves the start even if nothing was added, so the same span is not counted twice.
  Global::SetGameTotalTime(now);
  DB::User().Set_("totalTime", totalTime);
}

}  // namespace twinpath::DBStruct
