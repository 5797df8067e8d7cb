/*
 * Fills the static maps of GameDatabase from constant row arrays and answers keyed lookups on
 * them. Init() runs one private builder per table; each passes its map, the map's name and its row
 * array to BuildTable, which makes a fresh record per row, fills it through the record's Fields()
 * pointers and adds it under the row's first cell. The Get functions pass the same map name to At,
 * so build errors and lookup errors name a table alike. They do not call Init() themselves, so it
 * has to run before the first lookup.
 */
#include "tables/GameDatabase.h"

#include "tables/TableRow.h"

namespace game {

namespace {

// The rows as literal tables, one cell per field in field order, fed to the
// one table builder. Every value is typed out, never computed, so each double
// is exactly its decimal text.

constexpr TableRow<GunInformationDatabase> kGunRows[] = {
    {0, "Hand gun", 10, 0.25, 0.25, 1.0, 1},
    {1, "Light machine gun", 16, 0.125, 0.6, 0.65, 1},
    {2, "Sniper", 3, 0.5, 1.0, 2.0, 1},
    {3, "Shot gun", 8, 0.35, 0.75, 0.9, 3},
};

// The second cell is 200001 plus the key, and the third cycles through 0 to 3, so it equals the
// key modulo 4: row 6 has 200007 and 2. The tenth cell rises by one every four rows. The last two
// cells change together: row 4 ends in 0, 22500 and row 5 in 1, 60, so the final number does not
// grow steadily down the table.
constexpr TableRow<BuddyDatabase> kBuddyRows[] = {
    {0, 200001, 0, 0, 0, 100, 2, 4, 0, 1, 0, 0},
    {1, 200002, 1, 0, 0, 120, 2, 8, 10, 1, 0, 2500},
    {2, 200003, 2, 0, 0, 80, 2, 3, 15, 1, 0, 5000},
    {3, 200004, 3, 0, 0, 110, 2, 5, 20, 1, 0, 7500},
    {4, 200005, 0, 0, 0, 106, 105, 8, 25, 2, 0, 22500},
    {5, 200006, 1, 0, 0, 126, 105, 12, 30, 2, 1, 60},
    {6, 200007, 2, 0, 0, 86, 105, 7, 35, 2, 1, 60},
    {7, 200008, 3, 0, 0, 116, 105, 9, 40, 2, 1, 60},
    {8, 200009, 0, 0, 0, 132, 210, 20, 45, 3, 1, 100},
    {9, 200010, 1, 0, 0, 152, 210, 24, 50, 3, 1, 100},
    {10, 200011, 2, 0, 0, 112, 210, 19, 55, 3, 1, 100},
    {11, 200012, 3, 0, 0, 142, 210, 21, 60, 3, 1, 100},
    {12, 200013, 0, 0, 0, 188, 325, 40, 65, 4, 1, 150},
    {13, 200014, 1, 0, 0, 208, 325, 44, 70, 4, 1, 150},
    {14, 200015, 2, 0, 0, 168, 325, 39, 75, 4, 1, 150},
    {15, 200016, 3, 0, 0, 198, 325, 41, 80, 4, 1, 150},
    {16, 200017, 0, 0, 0, 281, 450, 68, 85, 5, 1, 200},
    {17, 200018, 1, 0, 0, 301, 450, 72, 90, 5, 1, 200},
    {18, 200019, 2, 0, 0, 261, 450, 67, 95, 5, 1, 200},
    {19, 200020, 3, 0, 0, 291, 450, 69, 100, 5, 1, 200},
};

// From row 2 on, the seventh cell is four times the key (row 10 has 40), while rows 0 and 1 both
// hold 0. The eleventh cell turns from 0 to 1 at row 7, and there the last cell drops from 180000
// to 100, then climbs by 20 a row up to 340. A new row goes at the end with key 20, which keeps
// the keys free of gaps.
constexpr TableRow<CarDatabase> kCarRows[] = {
    {0, 300001, 22, 235, 48, 0, 0, 3, 10, 1, 0, 0},
    {1, 300002, 22, 235, 48, 1, 0, 2, 20, 1, 0, 0},
    {2, 300003, 22, 235, 48, 1, 8, 1, 20, 1, 0, 5000},
    {3, 300004, 25, 240, 50, 1, 12, 0, 20, 2, 0, 10000},
    {4, 300005, 25, 240, 50, 1, 16, 5, 5, 2, 0, 30000},
    {5, 300006, 25, 240, 50, 1, 20, 3, 30, 2, 0, 90000},
    {6, 300007, 29, 344, 138, 1, 24, 2, 40, 3, 0, 180000},
    {7, 300008, 29, 344, 138, 2, 28, 1, 40, 3, 1, 100},
    {8, 300009, 29, 344, 138, 2, 32, 0, 40, 3, 1, 120},
    {9, 300010, 29, 448, 226, 2, 36, 6, 10, 3, 1, 140},
    {10, 300011, 33, 448, 226, 2, 40, 3, 60, 4, 1, 160},
    {11, 300012, 33, 448, 226, 2, 44, 2, 60, 4, 1, 180},
    {12, 300013, 33, 500, 270, 2, 48, 1, 60, 4, 1, 200},
    {13, 300014, 35, 500, 270, 3, 52, 0, 60, 5, 1, 220},
    {14, 300015, 35, 500, 270, 3, 56, 5, 10, 5, 1, 240},
    {15, 300016, 35, 500, 270, 3, 60, 3, 100, 5, 1, 260},
    {16, 300017, 38, 550, 300, 3, 64, 2, 80, 6, 1, 280},
    {17, 300018, 38, 550, 300, 3, 68, 1, 80, 6, 1, 300},
    {18, 300019, 38, 550, 300, 3, 72, 0, 80, 6, 1, 320},
    {19, 300020, 42, 550, 300, 3, 76, 6, 20, 7, 1, 340},
};

// Name and description run in step with the key, so row 4 has 500005 and 600005. The unlock level
// never falls from one row to the next, from 0 up to 96. Rows whose target is "player_self" or
// "none" have a talentValue of 0. Whole numbers such as 6 may stand in the double column because a
// constant that converts exactly does not count as narrowing.
constexpr TableRow<TalentDatabase> kTalentRows[] = {
    {0, 500001, 600001, 1.2, "enemy_all", true, 5, 0, 1},
    {1, 500002, 600002, 0, "player_self", true, 8, 0, 2},
    {2, 500003, 600003, 0.8, "enemy_all", true, 6, 0, 1},
    {3, 500004, 600004, 0, "none", true, 8, 6, 3},
    {4, 500005, 600005, 1.5, "enemy_self", true, 6, 9, 0},
    {5, 500006, 600006, 6, "enemy_self", true, 6, 14, 0},
    {6, 500007, 600007, 1.2, "enemy_all", true, 6, 18, 1},
    {7, 500008, 600008, 4.5, "enemy_all", true, 8, 26, 1},
    {8, 500009, 600009, 0, "player_self", true, 10, 34, 2},
    {9, 500010, 600010, 0, "none", true, 10, 42, 3},
    {10, 500011, 600011, 0.48, "enemy_all", true, 12, 52, 1},
    {11, 500012, 600012, 2, "enemy_all", true, 8, 62, 1},
    {12, 500013, 600013, 7.5, "enemy_all", true, 8, 74, 1},
    {13, 500014, 600014, 8, "enemy_all", true, 8, 84, 1},
    {14, 500015, 600015, 9, "enemy_all", true, 15, 92, 0},
    {15, 500016, 600016, 0, "player_self", true, 20, 96, 2},
};

// The first three cells of these rows are the same as in rows 0 to 6 of kTowerRows, so a change to
// a shared number such as 80004 concerns both tables. The fourth cell never falls down the table,
// and the last two switch from 40, 50 to 1, 20 at row 5.
constexpr TableRow<UndergroundBuildingDatabase> kUndergroundRows[] = {
    {0, 80001, 90001, 0, 40, 50},
    {1, 80002, 90002, 0, 40, 50},
    {2, 80003, 90003, 0, 40, 50},
    {3, 80004, 90004, 3, 40, 50},
    {4, 80005, 90005, 5, 40, 50},
    {5, 80006, 90006, 7, 1, 20},
    {6, 80007, 90007, 8, 1, 20},
};

// After id and name come minValue, maxValue, canRepeat, randRate and canReset. The randRate cells
// add up to 860, so in a weighted draw over all ten rows, row 0 would come up 120 times in 860,
// about 14 percent, and row 3 40 times, under 5 percent. Changing one weight therefore shifts the
// share of the other rows too. Rows 3 and 4 are the two that have canRepeat false.
constexpr TableRow<EquirpmentSpecialEffectDatabase> kSpecialEffectRows[] = {
    {0, 6001, 1, 101, true, 120, false},
    {1, 6002, 1, 101, true, 120, false},
    {2, 6003, 1, 101, true, 120, false},
    {3, 6004, 1, 16, false, 40, false},
    {4, 6005, 1, 16, false, 40, false},
    {5, 6006, 1, 151, true, 40, false},
    {6, 6007, 1, 51, true, 80, false},
    {7, 6008, 1, 2001, true, 100, false},
    {8, 6009, 1, 101, true, 100, false},
    {9, 6010, 1, 101, true, 100, false},
};

// The first cell has to match the ConsumeItemType values: ExpBonusPotion is 1, which leads to row
// {1, 7002, 200}. Renumbering the enum or these rows alone would give a potion another potion's
// name and rewardValue.
constexpr TableRow<ItemDatabase> kItemRows[] = {
    {0, 7001, 1}, {1, 7002, 200}, {2, 7003, 100}, {3, 7004, 100}, {4, 7005, 100},
};

// The seventh cell splits the rows into three groups. Where it is 1 (rows 3, 13 and 14), the
// fourth and last cells are 0 and the fifth is 1. Where it is 2 (rows 9 to 12), the fourth and
// last cells are equal and double from row to row, 100, 200, 400, 800, and the sixth doubles with
// them from 50 to 400.
constexpr TableRow<TowerBuildingDatabase> kTowerRows[] = {
    {0, 80001, 90001, 80, 50, 5, 0, 40},
    {1, 80002, 90002, 80, 50, 15, 0, 40},
    {2, 80003, 90003, 80, 50, 25, 0, 40},
    {3, 80004, 90004, 0, 1, 50, 1, 0},
    {4, 80005, 90005, 20, 50, 50, 0, 10},
    {5, 80006, 90006, 5, 50, 100, 0, 2},
    {6, 80007, 90007, 1, 20, 200, 0, 3},
    {7, 80008, 90008, 1, 20, 350, 0, 3},
    {8, 80009, 90009, 10, 20, 500, 0, 5},
    {9, 80010, 90010, 100, 100, 50, 2, 100},
    {10, 80011, 90011, 200, 100, 100, 2, 200},
    {11, 80012, 90012, 400, 100, 200, 2, 400},
    {12, 80013, 90013, 800, 100, 400, 2, 800},
    {13, 80014, 90014, 0, 1, 150, 1, 0},
    {14, 80015, 90015, 0, 1, 500, 1, 0},
};

// From row 1 on, cityName is 400000 plus the key; row 0 shares 400001 with row 1. Each key from 9
// to 90 that divides by 9 is a "Boss_" row whose bossName is 70004 plus key / 9: key 27 gives
// 70007, "Boss_C". The other rows use the four "Soldier_" types with names 70001 to 70004.
// hasSecondStage is true exactly where stageChange is something other than "None", so the two
// cells have to be edited together; the boss rows 9, 27 and 90 have no second stage.
constexpr TableRow<CityDatabase> kCityRows[] = {
    {0, 0, 400001, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {1, 0, 400001, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {2, 0, 400002, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {3, 0, 400003, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {4, 0, 400004, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {5, 0, 400005, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {6, 0, 400006, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {7, 0, 400007, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {8, 0, 400008, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {9, 0, 400009, 70005, "Boss_A", 3, 0, 0, false, "None"},
    {10, 0, 400010, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {11, 0, 400011, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {12, 0, 400012, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {13, 0, 400013, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {14, 0, 400014, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {15, 0, 400015, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {16, 1, 400016, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {17, 1, 400017, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {18, 1, 400018, 70006, "Boss_B", 0, 0, 0, true, "Texture_Attack_"},
    {19, 1, 400019, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {20, 1, 400020, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {21, 1, 400021, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {22, 1, 400022, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {23, 1, 400023, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {24, 1, 400024, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {25, 1, 400025, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {26, 1, 400026, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {27, 3, 400027, 70007, "Boss_C", 3, 3, 1, false, "None"},
    {28, 1, 400028, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {29, 1, 400029, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {30, 1, 400030, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {31, 2, 400031, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {32, 2, 400032, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {33, 2, 400033, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {34, 2, 400034, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {35, 2, 400035, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {36, 2, 400036, 70008, "Boss_D", 0, 0, 0, true, "Weapon_1"},
    {37, 2, 400037, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {38, 2, 400038, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {39, 2, 400039, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {40, 2, 400040, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {41, 2, 400041, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {42, 2, 400042, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {43, 2, 400043, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {44, 2, 400044, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {45, 2, 400045, 70009, "Boss_E", 0, 1, 0, true, "Weapon_2"},
    {46, 3, 400046, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {47, 3, 400047, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {48, 3, 400048, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {49, 3, 400049, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {50, 3, 400050, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {51, 3, 400051, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {52, 3, 400052, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {53, 3, 400053, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {54, 3, 400054, 70010, "Boss_F", 0, 3, 1, true, "Weapon_1"},
    {55, 3, 400055, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {56, 3, 400056, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {57, 3, 400057, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {58, 3, 400058, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {59, 3, 400059, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {60, 3, 400060, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {61, 4, 400061, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {62, 4, 400062, 70001, "Soldier_0", 0, 1, 2, false, "None"},
    {63, 4, 400063, 70011, "Boss_G", 2, 2, 3, true, "Weapon_3"},
    {64, 4, 400064, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {65, 4, 400065, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {66, 4, 400066, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {67, 4, 400067, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {68, 4, 400068, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {69, 4, 400069, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {70, 4, 400070, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {71, 4, 400071, 70003, "Soldier_2", 2, 3, 2, false, "None"},
    {72, 4, 400072, 70012, "Boss_H", 0, 2, 3, true, "Weapon_3"},
    {73, 4, 400073, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {74, 4, 400074, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {75, 4, 400075, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {76, 5, 400076, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {77, 5, 400077, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {78, 5, 400078, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {79, 5, 400079, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {80, 5, 400080, 70002, "Soldier_1", 1, 0, 0, false, "None"},
    {81, 5, 400081, 70013, "Boss_I", 3, 4, 3, true, "Texture_Defense_"},
    {82, 5, 400082, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {83, 5, 400083, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {84, 5, 400084, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {85, 5, 400085, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {86, 5, 400086, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {87, 5, 400087, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {88, 5, 400088, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {89, 5, 400089, 70004, "Soldier_3", 3, 0, 1, false, "None"},
    {90, 5, 400090, 70014, "Boss_J", 2, 2, 4, false, "None"},
    {91, 6, 400091, 70001, "Soldier_0", 0, 1, 2, false, "None"},
};

// The 28 rows form four blocks of seven, with key = block * 7 + position, both counted from 0.
// Position 0 has rewardType 0 with 500, 5000, 10000 and 15000. Positions 2 to 5 have rewardType 1
// with the value block + 2, so key 17 (block 2, position 3) gives 4. The closing position has a
// different type in each block: 3, 7, 8, 6.
constexpr TableRow<DailyRewardDatabase> kDailyRewardRows[] = {
    {0, 0, 500}, {1, 0, 2500}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {6, 3, 3},
    {7, 0, 5000}, {8, 2, 100}, {9, 1, 3}, {10, 1, 3}, {11, 1, 3}, {12, 1, 3}, {13, 7, 4},
    {14, 0, 10000}, {15, 2, 250}, {16, 1, 4}, {17, 1, 4}, {18, 1, 4}, {19, 1, 4}, {20, 8, 4},
    {21, 0, 15000}, {22, 2, 500}, {23, 1, 5}, {24, 1, 5}, {25, 1, 5}, {26, 1, 5}, {27, 6, 4},
};

// The sixth cell can be negative: row 0 has -1 with 0 after it. Where it goes from 0 to 1 at row
// 4, the seventh cell falls from 12000 to 40 and then rises again. The third, fourth, fifth and
// last cells grow with every row.
constexpr TableRow<CaptureDefenderDatabase> kCaptureDefenderRows[] = {
    {0, 700001, 150, 5, 3, -1, 0, 100},
    {1, 700002, 504, 16, 8, 0, 300, 1200},
    {2, 700003, 1150, 37, 18, 0, 5000, 3000},
    {3, 700004, 1987, 63, 30, 0, 12000, 5000},
    {4, 700005, 2978, 94, 45, 1, 40, 8000},
    {5, 700006, 4103, 130, 61, 1, 60, 12000},
    {6, 700007, 5346, 169, 79, 1, 80, 15000},
    {7, 700008, 6698, 212, 99, 1, 120, 18000},
    {8, 700009, 8150, 258, 121, 1, 150, 22000},
    {9, 700010, 9696, 307, 143, 1, 200, 28000},
    {10, 700011, 11330, 359, 167, 1, 250, 32000},
    {11, 700012, 13049, 413, 193, 1, 300, 36000},
};

}  // namespace

// Each builder reads its own array and writes its own map, so none depends on another having run.
// The guard flag is a plain bool without a lock, so the call belongs before other threads use the
// tables.
void GameDatabase::Init() {
  // Without this return a second call would add key 0 to gunInformationMap again, and BuildTable
  // throws on a repeated key.
  if (_hasInit) return;
  InitGunInformation();
  InitBuddy();
  InitCar();
  InitTalent();
  InitUndergroundBuilding();
  InitEquirpmentSpecialEffect();
  InitItemDatabase();
  InitTowerBuildingDatabase();
  InitCityDatabase();
  InitDailyRewardDatabase();
  InitCaptureDefenderDatabase();
  // Set last, so HasInit() reports true only after all the builders have returned.
  _hasInit = true;
}

// The record type, row type and row count are deduced from the arguments, so a row added to the
// array needs no change here. The int64_t id is cast to int32_t to serve as the map key.
void GameDatabase::InitGunInformation() {
  BuildTable(gunInformationMap, "gunInformationMap", kGunRows);
}

void GameDatabase::InitBuddy() {
  BuildTable(buddyMap, "buddyMap", kBuddyRows);
}

void GameDatabase::InitCar() {
  BuildTable(carMap, "carMap", kCarRows);
}

// The target cells are const char* and are copied into each record's std::string, so changing a
// record leaves the constant rows as they were.
void GameDatabase::InitTalent() {
  BuildTable(talentMap, "talentMap", kTalentRows);
}

void GameDatabase::InitUndergroundBuilding() {
  BuildTable(undergroundBuildingMap, "undergroundBuildingMap", kUndergroundRows);
}

void GameDatabase::InitEquirpmentSpecialEffect() {
  BuildTable(equirpmentSpecialEffectMap, "equirpmentSpecialEffectMap", kSpecialEffectRows);
}

// This map is called itemDatabase, without the Map ending, and the string follows it because it is
// what error messages show.
void GameDatabase::InitItemDatabase() {
  BuildTable(itemDatabase, "itemDatabase", kItemRows);
}

void GameDatabase::InitTowerBuildingDatabase() {
  BuildTable(towerBuildingMap, "towerBuildingMap", kTowerRows);
}

void GameDatabase::InitCityDatabase() {
  BuildTable(cityMap, "cityMap", kCityRows);
}

// kItemRows also has three int32_t cells per row, yet it could not be passed here by mistake: the
// row type carries its record's Fields function, and FillInto would not compile against another
// record class.
void GameDatabase::InitDailyRewardDatabase() {
  BuildTable(dailyRewardMap, "dailyRewardMap", kDailyRewardRows);
}

void GameDatabase::InitCaptureDefenderDatabase() {
  BuildTable(captureDefenderMap, "captureDefenderMap", kCaptureDefenderRows);
}

// Returns a reference to a shared_ptr, so no owner is added until the caller copies it. The const
// covers the pointer, not the record: a setter called through it changes the row for its other
// readers as well. Built keys are 0 to 3.
const std::shared_ptr<GunInformationDatabase>& GameDatabase::GetGunInformation(int32_t gunType) {
  return At(gunInformationMap, gunType, "gunInformationMap");
}
const std::shared_ptr<BuddyDatabase>& GameDatabase::GetBuddy(int32_t id) { return At(buddyMap, id, "buddyMap"); }
const std::shared_ptr<CarDatabase>& GameDatabase::GetCar(int32_t id) { return At(carMap, id, "carMap"); }
const std::shared_ptr<TalentDatabase>& GameDatabase::GetTalent(int32_t id) { return At(talentMap, id, "talentMap"); }
// Keys run from 0 to 6 here and from 0 to 14 in GetTowerBuilding, so key 7 is found there but
// throws here.
const std::shared_ptr<UndergroundBuildingDatabase>& GameDatabase::GetUndergroundBuilding(int32_t id) {
  return At(undergroundBuildingMap, id, "undergroundBuildingMap");
}
// Takes the row key 0 to 9, not the name number: 6004 is the name of the row with key 3.
const std::shared_ptr<EquirpmentSpecialEffectDatabase>& GameDatabase::GetEquirpmentSpecialEffect(int32_t id) {
  return At(equirpmentSpecialEffectMap, id, "equirpmentSpecialEffectMap");
}
// ConsumeItemType is a scoped enum, so a caller has to cast it to int32_t before passing it.
const std::shared_ptr<ItemDatabase>& GameDatabase::GetItem(int32_t id) { return At(itemDatabase, id, "itemDatabase"); }
const std::shared_ptr<TowerBuildingDatabase>& GameDatabase::GetTowerBuilding(int32_t id) {
  return At(towerBuildingMap, id, "towerBuildingMap");
}
// Floor keys run from 0 to 91; key 92 throws and does not fall back to the last city.
const std::shared_ptr<CityDatabase>& GameDatabase::GetCity(int32_t floorKey) { return At(cityMap, floorKey, "cityMap"); }
// Days count from 0: the first is day 0, the last is 27, and a running day count has to be brought
// into that range by the caller.
const std::shared_ptr<DailyRewardDatabase>& GameDatabase::GetDailyReward(int32_t day) {
  return At(dailyRewardMap, day, "dailyRewardMap");
}
const std::shared_ptr<CaptureDefenderDatabase>& GameDatabase::GetCaptureDefender(int32_t id) {
  return At(captureDefenderMap, id, "captureDefenderMap");
}

}  // namespace game
