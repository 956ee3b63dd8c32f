/*
 * Draws one level of the challenge map, with its number, icons and stars, and passes taps on to
 * the map. The map calls Init with the state and then sets `clickCallback`, which must be in place
 * before a tap.
 */
#include "linkgame/challenge/LvItem.h"

#include <fmt/core.h>

#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "playerdata/records/Limits.h"

namespace twinpath::Challenge {

void LvItem::Bind(Fields& fields) {
  fields.Required("playingIcon", playingIcon);
  fields.Required("clearanceIcon", clearanceIcon);
  fields.Required("tfStarLayer", tfStarLayer);
  fields.Required("value1", value1);
  fields.Required("value2", value2);
  fields.Required("value3", value3);
  BindClick(fields, "Click", this, &LvItem::Click);
}

void LvItem::Init(State newState, int newIndex, Vec2 position) {
  state = newState;
  index = newIndex;
  GetNode().SetLocalPosition(position);
  for (const Ref<Text>& number : {value1, value2, value3}) number->SetText(std::to_string(index + 1));
  playingIcon->SetActive(state != State::Locked);
  clearanceIcon->SetActive(state == State::Cleared);
  tfStarLayer->SetActive(state != State::Locked);
  SetStarCount(*tfStarLayer, Global::pChallenge().GetStar(index));
}

void LvItem::SetStarCount(Node& root, int n) {
  for (int star = 1; star <= Limits::kMostStars; ++star) {
    // Stars are switched off as well as on, so a later call with fewer clears the rest: n = 2
    // lights Star1 and Star2 only.
    root.Child(fmt::format("Star{}/Image", star)).SetActive(star <= n);
  }
}

// A cleared level may be played again.
void LvItem::Click() {
  if (state != State::Locked) clickCallback(index);
}

}  // namespace twinpath::Challenge
