/*
 * Holds the rules for backgrounds: which one is selected, which are owned and which festival gift
 * is due. Selection, ownership marks and the waiting tip live in the user record; a change goes to
 * that record, to StorageMgr and through DB's Set, while reads use the record alone. Ownership is
 * worked out anew at each call from the table row, the levels passed and the marks.
 */
#include "mainscreen/customisation/BgMgr.h"

#include <algorithm>

#include "framework/events/DispatcherMgr.h"
#include "framework/storage/StorageMgr.h"
#include "mainscreen/customisation/FestivalMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Storage.h"

namespace twinpath::ThemeAndBg {

using Festival::FestivalMgr;
using Festival::FestivalType;

void BgMgr::Init() {
  const auto& rows = DataCfg::cfbt_Backgrounds();
  // An id that the table does not have counts as no selection.
  if (FindById(rows, SelectedId())) return;
  const auto free = Where(rows, &cfbt_Background::isFree, 1);
  if (!free.empty()) SetSelectedId(free.front()->id);
}

int BgMgr::SelectedId() const { return DB::User().D().bgSid; }

void BgMgr::SetSelectedId(int id) {
  DB::User().D().bgSid = id;
  StorageMgr::SetInt(GEnum::User::BGID, id, true);
  DB::User().Set("bgSid", id);
}

void BgMgr::Use(int id) {
  // The selection comes first, so a listener that asks for SelectedId already gets the new id.
  SetSelectedId(id);
  DispatcherMgr::Emit(Events::kReplaceBg, id);
}

bool BgMgr::Tip() const { return DB::User().D().bgTip; }

void BgMgr::SetTip(bool waiting) {
  DB::User().D().bgTip = waiting;
  StorageMgr::SetBool(GEnum::User::BGTIP, waiting, true);
  DB::User().Set("bgTip", waiting);
}

void BgMgr::Save(int id) {
  DB::User().D().bgUnlock[std::to_string(id)] = true;
  StorageMgr::SetBool(GEnum::User::BackgroundOwned(id), true, true);
  DB::User().Set("bgUnlock." + std::to_string(id), true);
}

bool BgMgr::JudgeOwned(int id) const {
  const auto& marks = DB::User().D().bgUnlock;
  const auto mark = marks.find(std::to_string(id));
  return mark != marks.end() && mark->second;
}

bool BgMgr::IsOwned(const cfbt_Background& row) const {
  // With lvUnlock 20, 19 passed levels are too few and 20 suffice. The test for kNever must stay,
  // since any level count is at least -1. A mark counts only where buyUnlock is not kNever.
  return row.isFree == 1 || (row.lvUnlock != kNever && Storage::MaxLevel() >= row.lvUnlock) ||
         (row.buyUnlock != kNever && JudgeOwned(row.id));
}

int BgMgr::IsTip(int n) const {
  // The match below is exact: a background for level 20 is found at 20, not at 21.
  const int passed = n == -1 ? Storage::MaxLevel() : n;
  const auto rows = Where(DataCfg::cfbt_Backgrounds(), &cfbt_Background::lvUnlock, passed);
  return rows.empty() || JudgeOwned(rows.front()->id) ? 0 : rows.front()->id;
}

Row<cfbt_Background> BgMgr::IsSettlementTip() const {
  if (!isFirstEnter) return nullptr;
  for (FestivalType festival : FestivalMgr::Instance().GetFestival()) {
    // None closes the list of festivals and has no gifts.
    if (festival == FestivalType::None) continue;
    for (const auto& row : DataCfg::cfbt_Backgrounds()) {
      const bool isGift = FestivalType(row->festivalType) == festival && row->tipCondition != kNever;
      if (isGift && !JudgeOwned(row->id)) return row;
    }
  }
  return nullptr;
}

Table<cfbt_Background> BgMgr::GetByFestival() const {
  std::vector<FestivalType> listed = FestivalMgr::Instance().GetFestivalByDate();
  // GetFestivalByDate leaves None out; without it the ordinary backgrounds would be erased below.
  listed.push_back(FestivalType::None);
  Table<cfbt_Background> rows = DataCfg::cfbt_Backgrounds();
  std::erase_if(
      rows, [&](const auto& row) { return !std::ranges::count(listed, FestivalType(row->festivalType)); });
  return rows;
}

int BgMgr::Sort(const cfbt_Background& a, const cfbt_Background& b) const {
  // An owned row of order 9 precedes an unowned one of order 2. Equal orders give 1 both ways, so
  // callers should test for below 0, as BgScroll does.
  const bool isBefore = IsOwned(a) == IsOwned(b) ? a.order < b.order : IsOwned(a);
  return isBefore ? -1 : 1;
}

}  // namespace twinpath::ThemeAndBg
