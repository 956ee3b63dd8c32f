#pragma once

#include <string>
#include <vector>

#include "mainscreen/tables/Table.h"

namespace twinpath {

/// A star of the map: a named run of levels.
struct StarMapCfg {
  int id = 0;
  /// The numbers, from 1, of its first and last level.
  int min = 0;
  int max = 0;
  /// A language key.
  std::string name;

  int count() const { return max - min + 1; }

  void Describe(auto&& field) {
    field("id", id);
    field("min", min);
    field("max", max);
    field("name", name);
  }
};

/// The star map's model: its stars, and how well each level was played.
class StarMapMgr {
 public:
  /// In map order, without gaps.
  Table<StarMapCfg> cfgs;

  /// Loads `cfgs`. The records need them, so this comes before `DBMgr::Init`.
  void LoadCfgs();
  /// Takes the levels' stars from the records.
  void Init();

  int GetMaxLvCount() const { return cfgs.empty() ? 0 : cfgs.back()->max; }
  /// By level index, from 0.
  int GetStar(int index) const;
  /// Books the result of a level, if it is better than the last.
  void SetStar(int index, int stars);
  int GetStarNum() const { return GetStarNum(1, GetMaxLvCount()); }
  /// The stars of the levels numbered `first` to `last`, from 1.
  int GetStarNum(int first, int last) const;
  /// "41/60".
  std::string GetStarToString(const StarMapCfg& star) const;
  /// The name's key of the star that holds the next level; empty beyond the map.
  std::string GetCurStarName() const;
  /// The player has just finished a star, and there is another.
  bool IsSwitchScene() const;

 private:
  std::vector<int> ayStarNum;
};

}  // namespace twinpath
