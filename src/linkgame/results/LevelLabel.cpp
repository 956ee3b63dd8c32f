/*
 * Labels the level counting from 1, while nCurLv counts from 0: index 4 shows as 5.
 */
#include "linkgame/results/LevelLabel.h"

#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"

namespace twinpath {

void ShowLevelNumber(Text& label) {
  if (Global::isChallengeLv()) LanguageExtend::SetLBaseKey(label, "Language81");
  LanguageExtend::SetLBy(label, Global::pLevel().nCurLv() + 1);
}

}  // namespace twinpath
