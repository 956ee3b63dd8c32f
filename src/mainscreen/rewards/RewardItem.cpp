#include "mainscreen/rewards/RewardItem.h"

#include <fmt/core.h>

#include "framework/loading/LoadMgr.h"

namespace twinpath {

void ShowPropIcon(Image& icon, PropID kind) {
  icon.SetSprite(LoadMgr::LoadSprite(fmt::format("UI/NeedLoading/prop_{}", static_cast<int>(kind))));
  icon.SetNativeSize();
}

void RewardItem::Bind(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("valueTex", valueTex);
}

void RewardItem::Init(PropID kind, int count) {
  ShowPropIcon(*icon, kind);
  valueTex->SetText(std::to_string(count));
}

}  // namespace twinpath
