#pragma once

#include <map>
#include <string>
#include <vector>

namespace twinpath::Festival {

/// A member's name is also the folder of its decorations, below "UI/Festival/".
enum class FestivalType { None, Halloween, Thanksgiving, Christmas };

/// The tile packs of a festival.
struct FestivalData {
  std::vector<int> atlas;
};

/// The calendar of festivals.
class FestivalMgr {
 public:
  /// A festival, from its first day to its last.
  struct FestivalInfo {
    FestivalType type = FestivalType::None;
    std::string startDate;
    std::string endDate;
  };

  static const FestivalMgr& Instance();

  /// The festivals that are on today, followed by `None`. The first is the one that dresses the screens.
  std::vector<FestivalType> GetFestival() const;
  /// The festivals that have begun, whether or not they are over.
  std::vector<FestivalType> GetFestivalByDate() const;
  /// Whether it is on today; never for `None`.
  bool IsInEffect(FestivalType type) const;
  /// The tile packs of all the festivals that are on today.
  std::vector<int> PacksInEffect() const;

  /// Where two overlap, the earlier entry comes first.
  const std::vector<FestivalInfo> infos = {
      {FestivalType::Christmas, "2020/11/26 0:00:00", "2020/12/31 0:00:00"},
      {FestivalType::Thanksgiving, "2020/11/26 0:00:00", "2020/11/29 0:00:00"},
      {FestivalType::Halloween, "2020/10/29 0:00:00", "2020/11/2 0:00:00"},
  };
  /// Each festival's tile packs.
  const std::map<FestivalType, std::vector<int>> cfgs = {
      {FestivalType::Halloween, {1000, 1001}},
      {FestivalType::Thanksgiving, {1002}},
      {FestivalType::Christmas, {1003, 1004}},
  };
};

}  // namespace twinpath::Festival
