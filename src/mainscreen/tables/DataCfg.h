#pragma once

#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

/// The feature tables. Each is empty until `Init`, and has passed its `CheckTable` afterwards.
namespace twinpath::DataCfg {

/// Loads them all anew. A downloaded table is preferred to the shipped one, unless it is faulty.
void Init();

const Table<cfbt_Background>& cfbt_Backgrounds();
const Table<cfbt_Challenge>& cfbt_Challenges();
const Table<cfbt_ChallengeChest>& cfbt_ChallengeChests();
const Table<cfbt_ChallengePos>& cfbt_ChallengePoss();
const Table<cfbt_FreeGold>& cfbt_FreeGolds();
const Table<cfbt_PropBuy>& cfbt_PropBuys();
const Table<cfbt_SignIn>& cfbt_SignIns();
const Table<cfbt_StarChest>& cfbt_StarChests();
const Table<cfbt_Stores>& cfbt_Storess();
const Table<cfbt_Task>& cfbt_Tasks();
const Table<cfbt_Theme>& cfbt_Themes();
const Table<cfbt_Turntable>& cfbt_Turntables();

}  // namespace twinpath::DataCfg
