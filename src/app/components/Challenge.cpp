/*
 * Registers the components of the challenges, the festival dressing and the choice of themes and
 * backgrounds, pairing each class with the name that a layout uses for it.
 */
#include "app/components/Components.h"
#include "linkgame/challenge/ChallengeDialog.h"
#include "linkgame/challenge/ChallengeScene.h"
#include "linkgame/challenge/ChestItem.h"
#include "linkgame/challenge/EnterHellChallengeDialog.h"
#include "linkgame/challenge/LvItem.h"
#include "mainscreen/customisation/BgDialog.h"
#include "mainscreen/customisation/BgItem.h"
#include "mainscreen/customisation/BgScroll.h"
#include "mainscreen/customisation/BgTipDialog.h"
#include "mainscreen/customisation/FestivalDressing.h"
#include "mainscreen/customisation/ThemeAndBgDialog.h"
#include "mainscreen/customisation/ThemeScroll.h"

namespace twinpath {

// The classes come from three namespaces, but the registered names leave the namespace out. A
// layout therefore says BgItem, not ThemeAndBg::BgItem, and a class can move to another namespace
// without a change to the layouts.
void AddChallengeComponents(ComponentRegistry& registry) {
  registry.Add<Challenge::ChallengeDialog>("ChallengeDialog");
  registry.Add<Challenge::ChallengeScene>("ChallengeScene");
  registry.Add<Challenge::ChestItem>("ChestItem");
  registry.Add<Challenge::EnterHellChallengeDialog>("EnterHellChallengeDialog");
  registry.Add<Challenge::LvItem>("LvItem");
  registry.Add<Festival::FestivalImage>("FestivalImage");
  registry.Add<Festival::FestivalPos>("FestivalPos");
  registry.Add<Festival::FestivalPrefab>("FestivalPrefab");
  // BgItem and BgItems, like ThemeItem and ThemeItems below, are separate components whose names
  // differ by one letter, so a slip in a layout can still name a registered class.
  registry.Add<ThemeAndBg::BgDialog>("BgDialog");
  registry.Add<ThemeAndBg::BgItem>("BgItem");
  registry.Add<ThemeAndBg::BgItems>("BgItems");
  registry.Add<ThemeAndBg::BgScroll>("BgScroll");
  registry.Add<ThemeAndBg::BgTipDialog>("BgTipDialog");
  registry.Add<ThemeAndBg::ThemeAndBgDialog>("ThemeAndBgDialog");
  registry.Add<ThemeAndBg::ThemeItem>("ThemeItem");
  registry.Add<ThemeAndBg::ThemeItems>("ThemeItems");
  registry.Add<ThemeAndBg::ThemeScroll>("ThemeScroll");
}

}  // namespace twinpath
