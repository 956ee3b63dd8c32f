/*
 * Registers the components of the tile-linking game itself: the board, the props, the result
 * dialogs, the progress displays and the tutorials. The classes lie in several namespaces, and
 * their layout names are mostly the bare class names.
 */
#include "app/components/Components.h"
#include "linkgame/board/AnimationHint.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/LinkFailControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/board/SlotItem.h"
#include "linkgame/props/BuyPropDialog.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/props/PropExpendControl.h"
#include "linkgame/props/UpdateProp.h"
#include "linkgame/results/InitResurgenceSet.h"
#include "linkgame/results/LostDialog.h"
#include "linkgame/results/PauseDialog.h"
#include "linkgame/results/ResurgenceDialog.h"
#include "linkgame/results/RewardControl.h"
#include "linkgame/results/RewardItem.h"
#include "linkgame/results/StarCountControl.h"
#include "linkgame/results/WinDialog.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "linkgame/scene/TimeProgress.h"
#include "linkgame/tutorials/TutorialsControl.h"

namespace twinpath {

void AddLinkGameComponents(ComponentRegistry& registry) {
  registry.Add<AnimationHint>("AnimationHint");
  registry.Add<BuyPropDialog>("BuyPropDialog");
  registry.Add<GameResult::InitResurgenceSet>("InitResurgenceSet");
  registry.Add<GameResult::LostDialog>("LostDialog");
  registry.Add<GameResult::ResurgenceDialog>("ResurgenceDialog");
  registry.Add<GameResult::RewardControl>("RewardControl");
  // The exception to the bare names: the Store list registers a different class as RewardItem, so
  // this one takes a longer name to keep the two apart. A layout for the result screen must use
  // ResultRewardItem.
  registry.Add<GameResult::RewardItem>("ResultRewardItem");
  registry.Add<GameResult::StarCountControl>("StarCountControl");
  registry.Add<GameResult::WinDialog>("WinDialog");
  registry.Add<GameScene::GameMain>("GameMain");
  registry.Add<GameScene::JudgeControl>("JudgeControl");
  registry.Add<GameScene::LinkFailControl>("LinkFailControl");
  // SlotControl and SlotItem without a prefix mean the classes of this game. The mini-games have
  // classes with the same names and register them with a prefix, such as GameZuma.SlotItem.
  registry.Add<GameScene::SlotControl>("SlotControl");
  registry.Add<GameScene::SlotItem>("SlotItem");
  registry.Add<MenuControl>("MenuControl");
  registry.Add<PauseDialog>("PauseDialog");
  registry.Add<PropExpendControl>("PropExpendControl");
  registry.Add<ScoreStarProgress>("ScoreStarProgress");
  registry.Add<TimeProgress>("TimeProgress");
  registry.Add<TutorialsControl>("TutorialsControl");
  registry.Add<UpdateProp>("UpdateProp");
}

}  // namespace twinpath
