#include "app/components/Components.h"
#include "linkgame/board/AnimationHint.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/LinkFailControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/board/SlotItem.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "linkgame/scene/TimeProgress.h"

namespace twinpath {

void AddLinkGameComponents(ComponentRegistry& registry) {
  registry.Add<AnimationHint>("AnimationHint");
  registry.Add<GameScene::GameMain>("GameMain");
  registry.Add<GameScene::JudgeControl>("JudgeControl");
  registry.Add<GameScene::LinkFailControl>("LinkFailControl");
  registry.Add<GameScene::SlotControl>("SlotControl");
  registry.Add<GameScene::SlotItem>("SlotItem");
  registry.Add<ScoreStarProgress>("ScoreStarProgress");
  registry.Add<TimeProgress>("TimeProgress");
}

}  // namespace twinpath
