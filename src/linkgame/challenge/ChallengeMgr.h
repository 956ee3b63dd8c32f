#pragma once

#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"

namespace twinpath {
struct cfbt_Challenge;
struct cfbt_ChallengeChest;
struct cfbt_ChallengePos;
}  // namespace twinpath

namespace twinpath::Challenge {

/// The rules of the challenge mode: every two days a new chain of levels, with its map and its chest, which
/// the player may follow with a harder one in hell mode.
class ChallengeMgr : public Object {
 public:
  void Init();
  /// Keeps the running period, or starts a new one when it is over, and loads its rows.
  void Reset();
  /// Replaces the period's challenge and chest by harder ones. Its map and its end stay.
  void BecomeHellMode();

  /// Whole seconds until the period ends, a part of one counted as one: 0 only once it has ended.
  int GetTimeRemaining() const;
  /// The id of the level `CurLv` in the table of challenge levels; 0 past the last.
  int GetLvId() const;
  /// The screen that shows the current mode's map.
  const char* MapScreen() const { return IsHellMode() ? kHellMapScreen : "ChallengeScene"; }
  static constexpr char kHellMapScreen[] = "HellChallengeScene";

  int GetStar(int n_lv) const;
  /// Keeps the better rating. The caller sends the record.
  void SetStar(int n_lv, int n_star);
  /// These send the record unless `b_add`.
  void InitStarNum(bool b_add);
  void ClearStar(bool b_add);

  // The saved state. Each setter mirrors its field and sends it.
  int Id() const;
  void SetId(int id);
  /// How many levels are cleared.
  int MaxLv() const;
  void SetMaxLv(int cleared);
  bool IsHellMode() const;
  void SetIsHellMode(bool hell);
  /// The chest has been opened.
  bool IsReceived() const;
  void SetIsReceived(bool received);
  /// The mode is unlocked.
  bool Dialog() const;
  void SetDialog(bool unlocked);
  int ChestId() const;
  void SetChestId(int id);
  int PosId() const;
  void SetPosId(int id);
  const std::vector<int>& UsedPosId() const;
  void SetUsedPosId(const std::vector<int>& ids);
  /// When the period ends.
  DateTime RefreshTime() const;
  void SetRefreshTime(DateTime time);

  /// The index of the level being played.
  int CurLv = 0;
  std::shared_ptr<const cfbt_Challenge> cfg;
  std::shared_ptr<const cfbt_ChallengePos> posCfg;
  std::shared_ptr<const cfbt_ChallengeChest> chestCfg;

 private:
  void StartPeriod();
  void StartChain(bool hell);
  /// False when a table has no row for one of the stored ids.
  bool LoadRows();

  // Each chooses a row, stores its id and returns it. `surDays` is how many days of the period have gone by.
  int _id(int& surDays);
  int _hellId();
  int _posId();
  int _chestId(bool isHell);
};

}  // namespace twinpath::Challenge
