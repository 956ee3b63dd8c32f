/*
 * Tests loaded tables against the rules their readers rely on, with one overload for each row
 * type. All but the free gold table go through CheckRows, which asks for a least number of rows
 * and unique ids and runs a rule on each row. What only the whole table can show, such as a free
 * row or both modes, is tested after that. The first broken rule throws and ends the check, so
 * later steps may build on earlier ones. Parsed rewards are dropped, as parsing them is itself the
 * test.
 */
#include "mainscreen/tables/TableChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/EnumNames.h"
#include "engine/data/Json.h"
#include "framework/extend/StringExtend.h"
#include "playerdata/records/Challenge.h"
#include "playerdata/records/Reward.h"
#include "playerdata/records/TInfo.h"
#include "playerdata/records/User.h"

namespace twinpath {
namespace {

/// Keeps sums and products of a table's numbers far from overflowing.
constexpr int kLargestNumber = 1'000'000;

// The text is copied into the error because `rule` may view a temporary string of the caller's.
void Require(bool holds, std::string_view rule) {
  if (!holds) throw DataError(std::string(rule));
}

// Both ends are included.
bool InRange(int number, int lowest, int highest = kLargestNumber) {
  return number >= lowest && number <= highest;
}

void RequireRows(const auto& rows, size_t fewest, std::string_view which = "rows") {
  Require(rows.size() >= fewest, fmt::format("at least {} {} are needed", fewest, which));
}

/// What holds for every table, and `checkRow` for each row.
template <class T>
void CheckRows(const Table<T>& rows, size_t fewest, const auto& checkRow) {
  RequireRows(rows, fewest);
  std::set<decltype(T::id)> ids;
  // An error from a row is thrown again with the row's id in front, as in "row 7: the id is used
  // twice".
  for (const Row<T>& row : rows) {
    try {
      // The set refuses an id it already holds, and `second` is then false.
      Require(ids.insert(row->id).second, "the id is used twice");
      checkRow(*row);
    } catch (const DataError& error) {
      throw DataError(fmt::format("row {}: {}", row->id, error.what()));
    }
  }
}

// Order counts as well: 1, 2, 4 fails at the third row, and so does 2, 1 at the first. An empty
// table passes, so callers check the size before.
void RequireCountingIds(const auto& rows) {
  int next = 1;
  for (const auto& row : rows) Require(row->id == next++, "the ids must run 1, 2, 3 ...");
}

// A row whose isHellMode is neither 0 nor 1 counts for neither mode.
template <class T>
void RequireBothModes(const Table<T>& rows, size_t fewest) {
  RequireRows(Where(rows, &T::isHellMode, 0), fewest, "normal rows");
  RequireRows(Where(rows, &T::isHellMode, 1), fewest, "hell-mode rows");
}

}  // namespace

void CheckTable(const Table<cfbt_Background>& rows) {
  CheckRows(rows, 1, [](const cfbt_Background& row) {
    // A price may go down to -1, an id only to 0.
    Require(InRange(row.id, 0) && InRange(row.buyUnlock, -1), "the id or the price is out of range");
  });
  RequireRows(Where(rows, &cfbt_Background::isFree, 1), 1, "free rows");
}

void CheckTable(const Table<cfbt_Challenge>& rows) {
  CheckRows(rows, 1, [](const cfbt_Challenge& row) {
    // With three ids lvNum may be 1 to 3, so spare ids are allowed. With no ids every lvNum fails,
    // since nothing lies between 1 and 0.
    const int levels = std::ssize(StringExtend::ToInt(row.lvIds, '|'));
    Require(InRange(row.lvNum, 1, levels), "lvIds must name lvNum levels");
  });
  RequireBothModes(rows, 1);
}

void CheckTable(const Table<cfbt_ChallengeChest>& rows) {
  CheckRows(rows, 1, [](const cfbt_ChallengeChest& row) { ParseRewards(row.rews); });
  // The first chest of each mode is never drawn.
  RequireBothModes(rows, 2);
}

void CheckTable(const Table<cfbt_ChallengePos>& rows) {
  // With one row more than kRememberedMaps, at least one is left over when that many are set
  // aside.
  CheckRows(rows, DBStruct::Challenge::kRememberedMaps + 1, [](const cfbt_ChallengePos& row) {
    RequireRows(StringExtend::ToVector2(row.poses, '|'), 1, "positions");
  });
}

void CheckTable(const Table<cfbt_FreeGold>& rows) {
  constexpr size_t kVideos = 5;
  // Rows are read by position here, so the size must be known before the indexing below. The first
  // five hold a single reward each and the sixth a list.
  RequireRows(rows, kVideos + 1);
  for (size_t i = 0; i < kVideos; ++i) ParseReward(rows[i]->rew);
  ParseRewards(rows[kVideos]->rew);
}

void CheckTable(const Table<cfbt_PropBuy>& rows) {
  CheckRows(rows, 1, [](const cfbt_PropBuy& row) {
    // The cast accepts any number, so it is the empty name that turns an unknown prop away.
    Require(!NameOf(PropID(row.id)).empty(), "the id is no prop");
    Require(InRange(row.price, 0) && InRange(row.num, 1), "the price or the number is out of range");
  });
  // These four must be present, while other props may be left out.
  for (PropID prop : {PropID::Refresh, PropID::Hint, PropID::Atlas, PropID::MagicStick}) {
    Require(FindById(rows, static_cast<int>(prop)) != nullptr, fmt::format("{} has no row", NameOf(prop)));
  }
}

void CheckTable(const Table<cfbt_SignIn>& rows) {
  CheckRows(rows, DBStruct::User::kSignInDays, [](const cfbt_SignIn& row) { ParseRewards(row.rew); });
}

void CheckTable(const Table<cfbt_StarChest>& rows) {
  // Four come in order, and the later ones are drawn from the rest.
  CheckRows(rows, 5, [](const cfbt_StarChest& row) {
    Require(InRange(row.cNum, 1), "cNum is out of range");
    ParseRewards(row.rew);
  });
  RequireCountingIds(rows);
}

void CheckTable(const Table<cfbt_Stores>& rows) {
  CheckRows(rows, 1, [](const cfbt_Stores& row) { ParseRewards(row.item); });
}

void CheckTable(const Table<cfbt_Task>& rows) {
  using ExternalTask::TaskType;
  CheckRows(rows, 1, [](const cfbt_Task& row) {
    Require(!NameOf(TaskType(row.type)).empty(), "the type is unknown");
    Require(InRange(row.condition, 1), "the condition is out of range");
    ParseReward(row.rew);
  });
  // A chain ends in four tasks that are drawn at random.
  for (TaskType type : MembersOf<TaskType>()) {
    // The four are counted for each type apart, so a long table still fails if one type has three.
    RequireRows(Where(rows, &cfbt_Task::type, static_cast<int>(type)), 4, "tasks of each type");
  }
}

void CheckTable(const Table<cfbt_Theme>& rows) {
  CheckRows(rows, 1, [](const cfbt_Theme& row) { Require(InRange(row.id, 0), "the id is out of range"); });
  RequireRows(Where(rows, &cfbt_Theme::isFree, 1), 1, "free rows");
}

void CheckTable(const Table<cfbt_Turntable>& rows) {
  constexpr size_t kSectors = 8;
  Require(rows.size() <= kSectors, "the wheel has only eight sectors");
  CheckRows(rows, 1, [](const cfbt_Turntable& row) {
    Require(InRange(row.weight, 0), "the weight is out of range");
    ParseReward(row.rew);
  });
  RequireCountingIds(rows);
  // Weights are not negative by now, so one that isn't zero makes their sum positive: 0, 0, 5
  // passes and 0, 0, 0 fails.
  Require(std::ranges::any_of(rows, &cfbt_Turntable::weight), "no sector has a chance");
}

}  // namespace twinpath
