/*
 * Turns a table row into a sector's icon and amount, keeping the parsed reward in `rew` for the
 * dialog to pay out when the wheel stops there.
 */
#include "mainscreen/rewards/wheel/TurntableItem.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "mainscreen/rewards/RewardItem.h"

namespace twinpath {

void TurntableItem::Bind(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("value", value);
  fields.Required("lightObj", lightObj);
}

void TurntableItem::Init(const cfbt_Turntable& row) {
  rew = ParseReward(row.rew);
  value->SetText(fmt::format("+{}", rew.count));
  ShowPropIcon(*icon, rew.id);
}

}  // namespace twinpath
