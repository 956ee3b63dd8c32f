/*
 * Registers the components of the mini-games and of the amusement park. Several of the games have
 * classes with equal names in different namespaces, so some layout names carry the namespace as a
 * prefix, joined by a dot.
 */
#include "app/components/Components.h"
#include "minigames/common/UpdateScoreControl.h"
#include "minigames/findsame/GameFindSameScene.h"
#include "minigames/klotski/GameKlotskiScene.h"
#include "minigames/park/AmusementParkItem.h"
#include "minigames/park/InitAmusementParkSet.h"
#include "minigames/park/ParkGameResultControl.h"
#include "minigames/park/UnlockPartyDialog.h"
#include "minigames/woodblock/Block.h"
#include "minigames/woodblock/BlockShapeSpawner.h"
#include "minigames/woodblock/GameBoardGenerator.h"
#include "minigames/woodblock/GamePlay.h"
#include "minigames/woodblock/ReviveWoodBlockDialog.h"
#include "minigames/woodblock/SettlementWoodBlockDialog.h"
#include "minigames/woodblock/ShapeBlockList.h"
#include "minigames/woodblock/ShapeInfo.h"
#include "minigames/woodblock/WoodBlockUI.h"
#include "minigames/zuma/GameZumaScene.h"
#include "minigames/zuma/GizmosOne.h"

namespace twinpath {

// The prefix is part of the string and is not derived from the class. Scenes and the wood block
// classes go without it although they too lie in namespaces, so a layout must copy the exact
// string from here.
void AddMiniGamesComponents(ComponentRegistry& registry) {
  registry.Add<AmusementParkItem>("AmusementParkItem");
  registry.Add<EditorZumaPath::GizmosOne>("EditorZumaPath.GizmosOne");
  registry.Add<GameFindSame::GameFindSameScene>("GameFindSameScene");
  // SlotControl is registered four times across the lists: bare for the main game, and as
  // GameFindSame.SlotControl, GameKlotski.SlotControl and GameZuma.SlotControl. SlotItem follows
  // the same pattern.
  registry.Add<GameFindSame::SlotControl>("GameFindSame.SlotControl");
  registry.Add<GameFindSame::SlotItem>("GameFindSame.SlotItem");
  registry.Add<GameKlotski::GameKlotskiScene>("GameKlotskiScene");
  // This name and the two after it carry the prefix although no other list registers the same bare
  // name. The spelling follows the class, and layouts have to match it.
  registry.Add<GameKlotski::JudgetLinkControl>("GameKlotski.JudgetLinkControl");
  registry.Add<GameKlotski::LandItem>("GameKlotski.LandItem");
  registry.Add<GameKlotski::OperationControl>("GameKlotski.OperationControl");
  registry.Add<GameKlotski::SlotControl>("GameKlotski.SlotControl");
  registry.Add<GameKlotski::SlotItem>("GameKlotski.SlotItem");
  registry.Add<GameWoodBlock::Block>("Block");
  registry.Add<GameWoodBlock::BlockShapeSpawner>("BlockShapeSpawner");
  registry.Add<GameWoodBlock::GameBoardGenerator>("GameBoardGenerator");
  registry.Add<GameWoodBlock::GamePlay>("GamePlay");
  registry.Add<GameWoodBlock::ReviveWoodBlockDialog>("ReviveWoodBlockDialog");
  registry.Add<GameWoodBlock::SettlementWoodBlockDialog>("SettlementWoodBlockDialog");
  registry.Add<GameWoodBlock::ShapeBlockList>("ShapeBlockList");
  registry.Add<GameWoodBlock::ShapeInfo>("ShapeInfo");
  registry.Add<GameWoodBlock::WoodBlockUI>("WoodBlockUI");
  registry.Add<GameZuma::GameZumaScene>("GameZumaScene");
  registry.Add<GameZuma::SlotControl>("GameZuma.SlotControl");
  registry.Add<GameZuma::SlotItem>("GameZuma.SlotItem");
  registry.Add<InitAmusementParkSet>("InitAmusementParkSet");
  registry.Add<ParkGameResultControl>("ParkGameResultControl");
  registry.Add<UnlockPartyDialog>("UnlockPartyDialog");
  registry.Add<UpdateScoreControl>("UpdateScoreControl");
}

}  // namespace twinpath
