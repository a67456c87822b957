/*
 * Holds the SQL script that creates the five tables of the user database.
 */
#include "state/user_tables.h"

// IF NOT EXISTS leaves a table that is already there as it is, so a column added here does not
// reach an existing database.
const char* const kUserDatabaseSchema = R"(
CREATE TABLE IF NOT EXISTS Tbl_Data_Int (Id INTEGER, Data INTEGER);
CREATE TABLE IF NOT EXISTS Tbl_Data_Str (Id INTEGER, Data TEXT);
CREATE TABLE IF NOT EXISTS Tbl_Stage (Game_Mode INTEGER, Stage_Id INTEGER, Stage_Data INTEGER);
CREATE TABLE IF NOT EXISTS Tbl_Score (Score INTEGER, Name TEXT, CountryCode TEXT, InsertTime TEXT);
CREATE TABLE IF NOT EXISTS Tbl_User_Item (
  category_id INTEGER, item_id INTEGER, use_flag INTEGER, name TEXT,
  state01 INTEGER, state02 INTEGER, state03 INTEGER, state04 INTEGER, state05 INTEGER,
  state06 INTEGER, state07 INTEGER, state08 INTEGER, state09 INTEGER, state10 INTEGER);
)";
