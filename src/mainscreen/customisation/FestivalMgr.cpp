/*
 * Compares the fixed calendar with today's date at each call, so answers change with the day and
 * nothing is stored. The festival lists keep the order of `infos`, which decides who comes first
 * in an overlap.
 */
#include "mainscreen/customisation/FestivalMgr.h"

#include <algorithm>

#include "engine/core/DateTime.h"

namespace twinpath::Festival {
namespace {

bool HasBegun(const FestivalMgr::FestivalInfo& info) {
  return DateTime::Parse(info.startDate).value() <= DateTime::Today();
}

// Both ends count: a festival whose last day is today is still on.
bool IsOn(const FestivalMgr::FestivalInfo& info) {
  return HasBegun(info) && DateTime::Today() <= DateTime::Parse(info.endDate).value();
}

}  // namespace

const FestivalMgr& FestivalMgr::Instance() {
  static const FestivalMgr calendar;
  return calendar;
}

std::vector<FestivalType> FestivalMgr::GetFestival() const {
  std::vector<FestivalType> types;
  for (const FestivalInfo& info : infos) {
    if (IsOn(info)) types.push_back(info.type);
  }
  // Keeps the list from being empty, so callers may take front() unchecked.
  types.push_back(FestivalType::None);
  return types;
}

std::vector<FestivalType> FestivalMgr::GetFestivalByDate() const {
  std::vector<FestivalType> types;
  for (const FestivalInfo& info : infos) {
    if (HasBegun(info)) types.push_back(info.type);
  }
  return types;
}

bool FestivalMgr::IsInEffect(FestivalType type) const {
  return std::ranges::any_of(infos, [type](const auto& info) { return info.type == type && IsOn(info); });
}

std::vector<int> FestivalMgr::PacksInEffect() const {
  std::vector<int> packs;
  for (FestivalType type : GetFestival()) {
    // None has no packs in `cfgs`, so a day without a festival gives an empty list.
    if (cfgs.contains(type)) std::ranges::copy(cfgs.at(type), std::back_inserter(packs));
  }
  return packs;
}

}  // namespace twinpath::Festival
