#pragma once

#include "playerdata/records/DBNames.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

/// A record of nothing but counters, which start at 0 and are mirrored under their own names.
template <class T>
struct CounterRecord : Record<T> {
  void InitData() { Self() = {}; }

  void ReadLocalData() {
    Self().Describe(
        [](std::string_view name, int& count) { Mirror::Read(Mirror::KeyOf(T::kCollection, name), count); });
  }

  void Repair() {
    Self().Describe([](std::string_view, int& count) { Limits::ConfineCounts({&count}); });
  }

 private:
  T& Self() { return static_cast<T&>(*this); }
};

/// Totals over the normal levels.
struct AchievementUser : CounterRecord<AchievementUser> {
  static constexpr std::string_view kCollection = DBNames::AchievementUsers;

  int winNum = 0;
  int loseNum = 0;
  /// Revives.
  int resurgenceNum = 0;
  int maxScore = 0;
  int sumScore = 0;
  /// Pairs removed.
  int sumEliminate = 0;
  int sumStar = 0;
  /// Stars towards the weekly ranking.
  int sumWeekStar = 0;

  void Describe(auto&& field) {
    field("winNum", winNum);
    field("loseNum", loseNum);
    field("resurgenceNum", resurgenceNum);
    field("maxScore", maxScore);
    field("sumScore", sumScore);
    field("sumEliminate", sumEliminate);
    field("sumStar", sumStar);
    field("sumWeekStar", sumWeekStar);
  }

  /// `sumStar` has no mirror: it is counted from the user and star-map records, which must be read first.
  void ReadLocalData();
};

/// Totals over the challenge levels.
struct AchievementChallenge : CounterRecord<AchievementChallenge> {
  static constexpr std::string_view kCollection = DBNames::AchievementChallenges;

  int winNum = 0;
  int loseNum = 0;
  int resurgenceNum = 0;

  void Describe(auto&& field) {
    field("winNum", winNum);
    field("loseNum", loseNum);
    field("resurgenceNum", resurgenceNum);
  }
};

/// How often the mini-games were started, in all and each, and their best scores.
struct AchievementPark : CounterRecord<AchievementPark> {
  static constexpr std::string_view kCollection = DBNames::AchievementParks;

  int sumNum = 0;
  int sumZuma = 0;
  int maxZumaScore = 0;
  int sumFindSame = 0;
  int maxFindSameScore = 0;
  int sumWood = 0;
  int maxWoodScore = 0;
  int sumKlotski = 0;
  int maxKlotskiScore = 0;

  void Describe(auto&& field) {
    field("sumNum", sumNum);
    field("sumZuma", sumZuma);
    field("maxZumaScore", maxZumaScore);
    field("sumFindSame", sumFindSame);
    field("maxFindSameScore", maxFindSameScore);
    field("sumWood", sumWood);
    field("maxWoodScore", maxWoodScore);
    field("sumKlotski", sumKlotski);
    field("maxKlotskiScore", maxKlotskiScore);
  }
};

}  // namespace twinpath::DBStruct
