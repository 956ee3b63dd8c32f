/*
 * Keeps the selected themes and the marks of unlocked ones. `sIds` is a working copy of the
 * selection in the user record: Init loads it, Select changes it and writes it back, and
 * IsSelected reads it. Changes to the record also go to StorageMgr and through DB's Set.
 */
#include "mainscreen/customisation/ThemeMgr.h"

#include <algorithm>

#include "framework/storage/StorageMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Storage.h"

namespace twinpath::ThemeAndBg {

void ThemeMgr::Init() {
  constexpr size_t kMostSelectedAtFirst = 8;
  sIds = SelectedIds();
  if (!sIds.empty()) return;
  for (const auto& row : Where(DataCfg::cfbt_Themes(), &cfbt_Theme::isFree, 1)) {
    // Ten free themes would give the first eight; further rows pass without effect.
    if (sIds.size() < kMostSelectedAtFirst) sIds.push_back(row->id);
  }
  SetSelectedIds(sIds);
}

const std::vector<int>& ThemeMgr::SelectedIds() const { return DB::User().D().teSid; }

// This writes the record but leaves `sIds` alone, so IsSelected does not follow a direct call.
void ThemeMgr::SetSelectedIds(const std::vector<int>& ids) {
  DB::User().D().teSid = ids;
  StorageMgr::SetObject(GEnum::User::TEIDS, ids, true);
  DB::User().Set("teSid", ids);
}

bool ThemeMgr::Select(int id) {
  // erase returns how many it removed; 0 means that the theme was not selected, so it is added.
  // Taking out the last one leaves an empty selection, which Init would fill again.
  if (std::erase(sIds, id) == 0) sIds.push_back(id);
  SetSelectedIds(sIds);
  return IsSelected(id);
}

bool ThemeMgr::IsSelected(int id) const { return std::ranges::find(sIds, id) != sIds.end(); }

bool ThemeMgr::Tip() const { return DB::User().D().teTip; }

void ThemeMgr::SetTip(bool waiting) {
  DB::User().D().teTip = waiting;
  StorageMgr::SetBool(GEnum::User::TETIP, waiting, true);
  DB::User().Set("teTip", waiting);
}

void ThemeMgr::Save(int id) {
  DB::User().D().teUnlock[std::to_string(id)] = true;
  StorageMgr::SetBool(GEnum::User::ThemeOwned(id), true, true);
  DB::User().Set("teUnlock", DB::User().D().teUnlock);
}

bool ThemeMgr::JudgeOwned(int id) const {
  const auto& marks = DB::User().D().teUnlock;
  const auto mark = marks.find(std::to_string(id));
  return mark != marks.end() && mark->second;
}

// A level of -1 is excluded first, since any count would reach it. A mark counts only where
// adUnlock is 1.
bool ThemeMgr::IsOwned(const cfbt_Theme& row) const {
  return row.isFree == 1 || (row.lvUnlock != -1 && Storage::MaxLevel() >= row.lvUnlock) ||
         (row.adUnlock == 1 && JudgeOwned(row.id));
}

}  // namespace twinpath::ThemeAndBg
