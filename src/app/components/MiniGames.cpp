#include "app/components/Components.h"
#include "minigames/common/UpdateScoreControl.h"
#include "minigames/park/AmusementParkItem.h"
#include "minigames/park/InitAmusementParkSet.h"
#include "minigames/park/ParkGameResultControl.h"
#include "minigames/park/UnlockPartyDialog.h"

namespace twinpath {

void AddMiniGamesComponents(ComponentRegistry& registry) {
  registry.Add<AmusementParkItem>("AmusementParkItem");
  registry.Add<InitAmusementParkSet>("InitAmusementParkSet");
  registry.Add<ParkGameResultControl>("ParkGameResultControl");
  registry.Add<UnlockPartyDialog>("UnlockPartyDialog");
  registry.Add<UpdateScoreControl>("UpdateScoreControl");
}

}  // namespace twinpath
