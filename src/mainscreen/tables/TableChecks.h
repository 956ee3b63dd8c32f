#pragma once

#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

// Each throws `DataError`, saying why, unless the table has all that its readers count on.

void CheckTable(const Table<cfbt_Background>& rows);
void CheckTable(const Table<cfbt_Challenge>& rows);
void CheckTable(const Table<cfbt_ChallengeChest>& rows);
void CheckTable(const Table<cfbt_ChallengePos>& rows);
void CheckTable(const Table<cfbt_FreeGold>& rows);
void CheckTable(const Table<cfbt_PropBuy>& rows);
void CheckTable(const Table<cfbt_SignIn>& rows);
void CheckTable(const Table<cfbt_StarChest>& rows);
void CheckTable(const Table<cfbt_Stores>& rows);
void CheckTable(const Table<cfbt_Task>& rows);
void CheckTable(const Table<cfbt_Theme>& rows);
void CheckTable(const Table<cfbt_Turntable>& rows);

}  // namespace twinpath
