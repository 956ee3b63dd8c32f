/*
 * Keeps the player's challenge: its levels, map and chest, the progress and stars, and the time at
 * which the period ends. `Reset` carries on a running period or starts a new one, and
 * `BecomeHellMode` starts a second chain within the same period. Values live in the saved record;
 * `SavedField` and `ReportStars` change or report them, and either queue them for a later `Send`
 * or send at once. `LoadRows` turns the saved ids into the table rows, so it must run after the
 * ids change and before `cfg` is read.
 */
#include "linkgame/challenge/ChallengeMgr.h"

#include <algorithm>
#include <cmath>

#include "framework/extend/ListExtend.h"
#include "framework/extend/MMath.h"
#include "framework/extend/StringExtend.h"
#include "framework/storage/StorageMgr.h"
#include "linkgame/challenge/Rotation.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/RecordDate.h"

namespace twinpath::Challenge {
namespace {

namespace Key = GEnum::Challenge;

DBStruct::Challenge& Saved() { return DB::Challenge().D(); }

/// A field of the record, with the names that it is sent and mirrored under.
template <class T>
struct SavedField {
  T DBStruct::Challenge::*member;
  const char* name;
  const char* key;

  /// Changes and mirrors the field; it goes out with the next send.
  T Add(const T& value) const {
    Saved().*member = value;
    DB::Challenge().Add_(name, value, key);
    // Handing the value back lets a caller draw, store and use an id in one expression.
    return value;
  }

  void Set(const T& value) const {
    Add(value);
    // This also sends whatever earlier `Add` calls have queued.
    DB::Challenge().Send();
  }
};

using State = DBStruct::Challenge;
constexpr SavedField<int> kId{&State::cid, "cid", Key::ID};
constexpr SavedField<int> kMaxLv{&State::maxlv, "maxlv", Key::MAXLV};
constexpr SavedField<bool> kHellMode{&State::bHellMode, "bHellMode", Key::HELLMODE};
constexpr SavedField<bool> kReceived{&State::bReceive, "bReceive", Key::CHEST};
constexpr SavedField<bool> kUnlocked{&State::unlock, "unlock", Key::DIALOG};
constexpr SavedField<int> kChestId{&State::chestid, "chestid", Key::CHESTID};
constexpr SavedField<int> kPosId{&State::posid, "posid", Key::POSID};
constexpr SavedField<std::vector<int>> kUsedPosIds{&State::usedid, "usedid", Key::USEDPOSID};
constexpr SavedField<std::string> kRefreshTime{&State::refTime, "refTime", Key::TIME};

void ReportStars(bool sendLater) {
  // The stars are changed in place and then reported as a whole list. With `sendLater`, they wait
  // until some caller sends.
  StorageMgr::SetObject(Key::STARNUM, Saved().lvStar, true);
  DB::Challenge().Add("lvStar", Saved().lvStar);
  if (!sendLater) DB::Challenge().Send();
}

int Today() { return Rotation::DayNumber(DateTime::Today()); }

Table<cfbt_Challenge> Challenges(bool hell) {
  return Where(DataCfg::cfbt_Challenges(), &cfbt_Challenge::isHellMode, hell);
}

}  // namespace

void ChallengeMgr::Init() {
  // `MaxLv` counts the cleared levels, so with 4 cleared play resumes at index 4, the fifth level.
  // This comes before `Reset`, which puts `CurLv` back to 0 if it starts a new period.
  CurLv = MaxLv();
  Reset();
}

void ChallengeMgr::Reset() {
  // Ends are midnights; one that is not has still ended once it has passed, or the countdown that reaches it
  // would find the same period again.
  const bool isRunning = RefreshTime() > DateTime::Now() && Id() != 0;
  // A period that is still running is also replaced if one of its rows is no longer in the tables.
  // `StartPeriod` loads the new rows itself.
  if (!isRunning || !LoadRows()) StartPeriod();
  // The stars are only queued, so that the one `Send` below carries them together with the ids and
  // progress.
  InitStarNum(true);
  DB::Challenge().Send();
}

void ChallengeMgr::BecomeHellMode() {
  // Map and end time are left alone, so the hell chain ends with the period in which it was
  // opened.
  _hellId();
  StartChain(true);
  InitStarNum(true);
  DB::Challenge().Send();
}

void ChallengeMgr::StartPeriod() {
  int surDays = 0;
  _id(surDays);
  _posId();
  // `surDays` is how much of the period has passed. If a period had 7 days and 2 were gone, it
  // would end 5 days after today's midnight, so a late start does not move the end.
  kRefreshTime.Add(DateTime::Today().AddDays(Rotation::kPeriodDays - surDays).ToString());
  StartChain(false);
}

void ChallengeMgr::StartChain(bool hell) {
  // The caller has stored the challenge id by now. `LoadRows` at the end needs that id and the
  // chest's.
  _chestId(hell);
  kHellMode.Add(hell);
  CurLv = kMaxLv.Add(0);
  kReceived.Add(false);
  // Stars left from the last chain would be taken for those of the new levels by `InitStarNum`.
  ClearStar(true);
  LoadRows();
}

bool ChallengeMgr::LoadRows() {
  cfg = FindById(DataCfg::cfbt_Challenges(), Id());
  posCfg = FindById(DataCfg::cfbt_ChallengePoss(), PosId());
  chestCfg = FindById(DataCfg::cfbt_ChallengeChests(), ChestId());
  // One missing row makes the whole challenge count as not loaded.
  return cfg && posCfg && chestCfg;
}

int ChallengeMgr::_id(int& surDays) {
  const auto rows = Challenges(false);
  surDays = Today() % Rotation::kPeriodDays;
  // The row depends on the day number and the size of the table, not on chance, so asking again on
  // the same day gives the same challenge.
  return kId.Add(rows.at(Rotation::NormalIndex(Today(), std::ssize(rows)))->id);
}

int ChallengeMgr::_hellId() {
  const auto rows = Challenges(true);
  return kId.Add(rows.at(Rotation::HellIndex(Today(), std::ssize(rows)))->id);
}

int ChallengeMgr::_posId() {
  // Maps used lately are taken out of the draw. The table needs more rows than `kRememberedMaps`,
  // or nothing might be left to draw from.
  std::vector<int> used = UsedPosId();
  std::vector<int> free;
  for (const auto& row : DataCfg::cfbt_ChallengePoss()) free.push_back(row->id);
  ListExtend::_remove(free, used);
  const int id = ListExtend::Random(free);

  // The oldest map makes room for the new one: if three were remembered, 4, 7, 9 followed by 2
  // would become 7, 9, 2.
  if (used.size() >= State::kRememberedMaps) used.erase(used.begin());
  used.push_back(id);
  kUsedPosIds.Add(used);
  return kPosId.Add(id);
}

int ChallengeMgr::_chestId(bool isHell) {
  // Each mode needs at least two rows, because the draw below starts at index 1.
  const auto rows = Where(DataCfg::cfbt_ChallengeChests(), &cfbt_ChallengeChest::isHellMode, isHell);
  // The first chest of each mode is never drawn.
  return kChestId.Add(rows.at(MMath::Random(1, static_cast<int>(rows.size())))->id);
}

int ChallengeMgr::GetTimeRemaining() const {
  // Counted up, so that it is 0 only once the period has ended: the main screen's countdown renews the
  // period when it reaches 0.
  const double seconds = std::ceil(RefreshTime().SecondsSince(DateTime::Now()));
  // A period that is over gives 0, not a negative number, and the upper limit keeps a far-off date
  // within the cast. With 0.2 seconds left the result is 1.
  return static_cast<int>(std::clamp<double>(seconds, 0, Limits::kLargestCount));
}

int ChallengeMgr::GetLvId() const {
  const std::vector<int> ids = StringExtend::ToInt(cfg->lvIds, '|');
  // For `lvIds` of "12|15|18", `CurLv` 1 gives 15, and 3, with all levels cleared, gives 0.
  return CurLv < std::ssize(ids) ? ids.at(CurLv) : 0;
}

int ChallengeMgr::GetStar(int n_lv) const {
  return n_lv < std::ssize(Saved().lvStar) ? Saved().lvStar.at(n_lv) : 0;
}

void ChallengeMgr::SetStar(int n_lv, int n_star) {
  // A result can only improve: with 2 stars saved, 1 or 2 changes nothing and 3 is stored. Levels
  // beyond the list are ignored, so `InitStarNum` must have sized it first.
  if (n_lv >= std::ssize(Saved().lvStar) || GetStar(n_lv) >= n_star) return;
  Saved().lvStar[n_lv] = n_star;
  ReportStars(true);
}

void ChallengeMgr::InitStarNum(bool b_add) {
  std::vector<int>& stars = Saved().lvStar;
  // Levels that were cleared before stars were kept get them all.
  if (stars.empty()) stars.assign(std::min(MaxLv(), cfg->lvNum), Limits::kMostStars);
  // With 3 of 10 levels cleared and no stars kept, the list becomes three full scores and seven
  // zeros. A new chain has none cleared and gets ten zeros.
  if (std::ssize(stars) < cfg->lvNum) stars.resize(cfg->lvNum);
  ReportStars(b_add);
}

void ChallengeMgr::ClearStar(bool b_add) {
  Saved().lvStar.clear();
  ReportStars(b_add);
}

int ChallengeMgr::Id() const { return Saved().cid; }
// The setters from here on save and send at once, but load no rows: after a new id, `cfg`,
// `posCfg` and `chestCfg` stay as they were until `LoadRows` runs.
void ChallengeMgr::SetId(int id) { kId.Set(id); }
int ChallengeMgr::MaxLv() const { return Saved().maxlv; }
void ChallengeMgr::SetMaxLv(int cleared) { kMaxLv.Set(cleared); }
bool ChallengeMgr::IsHellMode() const { return Saved().bHellMode; }
void ChallengeMgr::SetIsHellMode(bool hell) { kHellMode.Set(hell); }
bool ChallengeMgr::IsReceived() const { return Saved().bReceive; }
void ChallengeMgr::SetIsReceived(bool received) { kReceived.Set(received); }
bool ChallengeMgr::Dialog() const { return Saved().unlock; }
void ChallengeMgr::SetDialog(bool unlocked) { kUnlocked.Set(unlocked); }
int ChallengeMgr::ChestId() const { return Saved().chestid; }
void ChallengeMgr::SetChestId(int id) { kChestId.Set(id); }
int ChallengeMgr::PosId() const { return Saved().posid; }
void ChallengeMgr::SetPosId(int id) { kPosId.Set(id); }
const std::vector<int>& ChallengeMgr::UsedPosId() const { return Saved().usedid; }
void ChallengeMgr::SetUsedPosId(const std::vector<int>& ids) { kUsedPosIds.Set(ids); }
DateTime ChallengeMgr::RefreshTime() const { return RecordDate(Saved().refTime); }
void ChallengeMgr::SetRefreshTime(DateTime time) { kRefreshTime.Set(time.ToString()); }

}  // namespace twinpath::Challenge
