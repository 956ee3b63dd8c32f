/*
 * Holds one table for each row type and fills them from their JSON resources. `Init` sends each
 * type through `Load`, which checks the rows before storing them, and the accessors hand out
 * references to the stored tables. An accessor loads nothing itself, so `Init` has to run first.
 */
#include "mainscreen/tables/DataCfg.h"

#include "engine/core/RunScoped.h"
#include "framework/loading/LoadMgr.h"
#include "mainscreen/tables/TableChecks.h"

namespace twinpath::DataCfg {
namespace {

// The row type alone selects the table, so `Load` and the accessor meet at the same object.
template <class T>
Table<T>& Rows() {
  return RunScoped<Table<T>>();
}

// When no table comes back, an empty one is stored, which also replaces the rows of an earlier
// load.
template <class T>
void Load(std::string_view resource) {
  const auto check = [](const Table<T>& rows) {
    CheckTable(rows);
    return true;
  };
  Rows<T>() = LoadMgr::LoadJson<Table<T>>(resource, check).value_or(Table<T>());
}

}  // namespace

// A new table needs a line here as well as an accessor below, or it stays empty.
void Init() {
  Load<cfbt_Background>("Json/cfbt_Background");
  Load<cfbt_Challenge>("Json/cfbt_Challenge");
  Load<cfbt_ChallengeChest>("Json/cfbt_ChallengeChest");
  Load<cfbt_ChallengePos>("Json/cfbt_ChallengePos");
  Load<cfbt_FreeGold>("Json/cfbt_FreeGold");
  Load<cfbt_PropBuy>("Json/cfbt_PropBuy");
  Load<cfbt_SignIn>("Json/cfbt_SignIn");
  Load<cfbt_StarChest>("Json/cfbt_StarChest");
  Load<cfbt_Stores>("Json/cfbt_Stores");
  Load<cfbt_Task>("Json/cfbt_Task");
  Load<cfbt_Theme>("Json/cfbt_Theme");
  Load<cfbt_Turntable>("Json/cfbt_Turntable");
}

const Table<cfbt_Background>& cfbt_Backgrounds() { return Rows<cfbt_Background>(); }
const Table<cfbt_Challenge>& cfbt_Challenges() { return Rows<cfbt_Challenge>(); }
const Table<cfbt_ChallengeChest>& cfbt_ChallengeChests() { return Rows<cfbt_ChallengeChest>(); }
const Table<cfbt_ChallengePos>& cfbt_ChallengePoss() { return Rows<cfbt_ChallengePos>(); }
const Table<cfbt_FreeGold>& cfbt_FreeGolds() { return Rows<cfbt_FreeGold>(); }
const Table<cfbt_PropBuy>& cfbt_PropBuys() { return Rows<cfbt_PropBuy>(); }
const Table<cfbt_SignIn>& cfbt_SignIns() { return Rows<cfbt_SignIn>(); }
const Table<cfbt_StarChest>& cfbt_StarChests() { return Rows<cfbt_StarChest>(); }
const Table<cfbt_Stores>& cfbt_Storess() { return Rows<cfbt_Stores>(); }
const Table<cfbt_Task>& cfbt_Tasks() { return Rows<cfbt_Task>(); }
const Table<cfbt_Theme>& cfbt_Themes() { return Rows<cfbt_Theme>(); }
const Table<cfbt_Turntable>& cfbt_Turntables() { return Rows<cfbt_Turntable>(); }

}  // namespace twinpath::DataCfg
