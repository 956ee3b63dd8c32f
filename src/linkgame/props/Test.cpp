/*
 * Keeps two counts for each prop: Modify moves the stored one, and ModifyShow lets the shown one
 * catch up later. Init must run first to load both.
 */
#include "linkgame/props/Test.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {
namespace {

std::string KeyOf(PropID id) { return GEnum::Backpack::Prop(std::string(NameOf(id))); }

}  // namespace

void Test::Init() {
  for (const PropID id : MembersOf<PropID>()) {
    if (id != PropID::ExeAd) stored_[id] = StorageMgr::GetInt(KeyOf(id));
  }
  shown_ = stored_;
}

void Test::Modify(PropID id, int n_count) { StorageMgr::SetInt(KeyOf(id), stored_[id] += n_count, true); }

void Test::ModifyShow(PropID id, int n_count) {
  const int before = shown_[id];
  // With 3 shown, 5 stored and n_count 4, the display stops at 5.
  shown_[id] = std::min(before + n_count, stored_[id]);
  DispatcherMgr::Emit(Events::UpdateOf(id), before, shown_[id]);
}

}  // namespace twinpath
