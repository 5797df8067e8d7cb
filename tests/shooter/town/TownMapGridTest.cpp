// The town map grid: neighbours and their entry sides, the three town
// numbers, edge barriers and labels by the player's level, the map's point
// picks, and a crossing through a gate from one map to the next.
#include "shooter/town/BigMapCenter.h"

#include <gtest/gtest.h>

#include <string>

#include "data/UserSetting.h"
#include "platform/core/Assets.h"
#include "platform/nav/MapGeometry.h"
#include "platform/physics/Physics.h"
#include "profile/ProfileNotices.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "shooter/HeliContent.h"
#include "shooter/PlayerCarContent.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr const char* kSides[] = {"N", "S", "E", "W"};

// A map piece as content builds it: per side an entry point, a barrier and
// a label, plus edge start points with their face points.
void BuildMapPiece(SceneObject& root, int32_t town) {
  root.SetName("City_" + std::to_string(town));
  platform::MapGeometry::Ground(&root.transform(), {.name = "ground", .size = {140, 1, 140}});
  auto& o = SceneObject::Create("MapDataHolder", &root);
  auto& h = o.Add<MapDataHolder>();
  auto node = [&o](const std::string& name, Vec3 at) -> SceneObject& {
    auto& n = SceneObject::Create(name, &o);
    n.transform().SetLocalPosition(at);
    return n;
  };
  const Vec3 dirs[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
  MapDataHolder::Points* entries[] = {&h.NorthPoint, &h.SouthPoint, &h.EastPoint, &h.WestPoint};
  MapDataHolder::Points* blocks[] = {&h.NorthBlock, &h.SouthBlock, &h.EastBlock, &h.WestBlock};
  MapDataHolder::Texts* words[] = {&h.NorthWord, &h.SouthWord, &h.EastWord, &h.WestWord};
  for (int i = 0; i < 4; ++i) {
    const std::string side = kSides[i];
    entries[i]->emplace_back(node("Entry_" + side, dirs[i] * 58));
    blocks[i]->emplace_back(node("Block_" + side, dirs[i] * 63));
    words[i]->emplace_back(node("Text_" + side, dirs[i] * 62).Add<platform::Label>());
    h.RandomStartPoint_Edge.emplace_back(node("Edge_" + side, dirs[i] * 60));
    h.RandomStartPoint_Edge_Face.emplace_back(node("Face_" + side, dirs[i] * 40));
  }
  h.MapCenter = node("MapCenter", {});
  node(BigMapCenter::kPlayerLoginPoint, {3, 0, 3});
  node(BigMapCenter::kCarPoint, {-5, 0, 2});
}

class TownGrid : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    for (int32_t t = 1; t <= 10; ++t)
      platform::Assets::RegisterTemplate("Prefabs/City/City_" + std::to_string(t),
                                         [t](SceneObject& r) { BuildMapPiece(r, t); });
    for (int32_t t = 1; t <= 10; ++t) GameLanguageManager::languageMap[50000 + t] = "Town" + std::to_string(t);
    GameLanguageManager::languageMap[BigMapCenter::kLockedTextId] = "Locked";
    town = &SceneObject::Create("Town").Add<BigMapCenter>();
    missions = &SceneObject::Create("Missions").Add<CityMissionScript>();
    auto& cutObj = SceneObject::Create("Cut");
    cut = &cutObj.Add<CutSceneScript>();
    cut->MapRunner_CityName = SceneObject::Create("RunnerName", &cutObj).Add<platform::Label>();
    // The player keeps to the body it moves.
    auto& rig = SceneObject::Create("PlayerRig");
    player->object().transform().SetParent(&rig.transform(), false);
    player->MoveBody = rig;
  }
  Vec3 Body() const { return player->MoveBody->transform().position(); }
  static MapDataHolder& Holder() { return *MapDataHolder::GetInstance().get(); }
  static void Level(int32_t level) { StaticHelper::GetUserProfile()->setUserLevel(level); }
  static std::string Word(int side) {
    const MapDataHolder::Texts* words[] = {&Holder().NorthWord, &Holder().SouthWord, &Holder().EastWord, &Holder().WestWord};
    return (*words[side])[0]->text();
  }
  static bool Blocked(int side) {
    const MapDataHolder::Points* blocks[] = {&Holder().NorthBlock, &Holder().SouthBlock, &Holder().EastBlock,
                                             &Holder().WestBlock};
    return (*blocks[side])[0]->activeSelf();
  }
  BigMapCenter* town = nullptr;
  CityMissionScript* missions = nullptr;
  CutSceneScript* cut = nullptr;
};

TEST(TownGridTable, NeighboursSidesAndTownIds) {
  struct Case {
    const char* dir;
    int32_t map;
    const char* next;
  } cases[] = {
      {"NE", 4, "3_S"},    {"WS", 1, "-999_X"}, {"N", 11, "-995_X"},     {"N", 0, "-995_X"}, {"x_Gate", 2, "-995_X"},
      {"East_Gate", 1, "2_W"}, {"South_Gate", 2, "4_W"}, {"W", 4, "2_S"}, {"E", 6, "8_W"}, {"E", 8, "10_S"},
      {"S", 9, "10_W"},    {"W", 10, "9_S"},    {"S", 10, "8_E"},     {"E", 5, "-999_X"},
  };
  for (const auto& c : cases) EXPECT_EQ(BigMapCenter::FindNextMap(c.dir, c.map), c.next) << c.dir << " at " << c.map;
  const int32_t ids[] = {1, 2, 3, 9, 6, 4, 7, 8, 5, 10};
  for (int32_t p = 1; p <= 10; ++p) EXPECT_EQ(BigMapCenter::PosToMapId(p), ids[p - 1]) << p;
  EXPECT_EQ(BigMapCenter::PosToMapId(0), 1);
  EXPECT_EQ(BigMapCenter::PosToMapId(11), 1);
  EXPECT_EQ(BigMapCenter::PosToMapId(BigMapCenter::FindNextMap("W", 4)), 2);
  EXPECT_EQ(BigMapCenter::PosToMapId("6_W"), 4);
}

TEST(TownGridTable, EveryLinkLeadsBackThroughTheSideItEntered) {
  int32_t links = 0;
  for (int32_t p = 1; p <= 10; ++p)
    for (const char* side : kSides) {
      const std::string next = BigMapCenter::FindNextMap(side, p);
      if (next.starts_with("-999")) continue;
      ++links;
      const int32_t q = std::stoi(next.substr(0, next.find('_')));
      const std::string back = BigMapCenter::FindNextMap(next.substr(next.find('_') + 1), q);
      EXPECT_EQ(back, std::to_string(p) + "_" + side) << side << " from " << p;
    }
  EXPECT_EQ(links, 22);  // eleven links, both ways
}

TEST_F(TownGrid, RegionIdsAndUnlockLevels) {
  town->CurrentMapId = 2;
  EXPECT_EQ(town->FindNextMapRegionId("South_Gate"), 4);
  EXPECT_EQ(town->FindNextMapRegionId("North_Gate"), -999);
  EXPECT_EQ(town->FindNextMapRegionId("gate"), -995);
  EXPECT_EQ(BigMapCenter::getMapUnlockLvByMapPos(-999), -999);
  EXPECT_EQ(BigMapCenter::getMapUnlockLvByMapPos("8_W"), 25);
  EXPECT_EQ(BigMapCenter::getMapUnlockLvByMapPos(7), 30);
  // Going west from 4 and then south from 2 comes back to 4 by its west edge.
  town->CurrentMapId = 4;
  const std::string west = town->FindNextMap("W");
  EXPECT_EQ(BigMapCenter::FindNextMap("S", std::stoi(west)), "4_W");
}

TEST_F(TownGrid, AMapBuildsTheTownOfItsPositionAndLabelsItsEdges) {
  Level(10);
  town->MakeMap(3);
  EXPECT_EQ(town->GetCurrentMapPos(), 3);
  EXPECT_EQ(town->GetCurrentCityId(), 3);
  EXPECT_EQ(missions->lastMap, 3);
  EXPECT_EQ(run->CurrentCity->name(), "City_3");
  EXPECT_EQ(Word(1), "Lv.12\nLocked");  // south: position 4 opens at 12
  EXPECT_TRUE(Blocked(1));
  EXPECT_EQ(Word(0), "");  // north: no neighbour, shut
  EXPECT_TRUE(Blocked(0));
  EXPECT_EQ(Word(3), "Town2");
  EXPECT_FALSE(Blocked(3));
  EXPECT_EQ(Word(2), "Lv.15\nLocked");
  // Position 4 is town 9.
  town->CloseMap();
  town->MakeMap(4);
  EXPECT_EQ(town->GetCurrentCityId(), 9);
  EXPECT_EQ(run->CurrentCity->name(), "City_9");
  // A position off the grid is logged and builds position 1.
  town->CloseMap();
  town->MakeMap(12);
  EXPECT_EQ(town->GetCurrentMapPos(), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

// Labels name the neighbour's town by its town id, not its grid position:
// positions 4, 5, 6 and 9 hold towns 9, 6, 4 and 5.
TEST_F(TownGrid, ALevelUpOpensAnEdgeAndNamesTheTownAtThatPosition) {
  struct Case {
    int32_t from;
    int side;
    int32_t unlock;
    const char* name;
  } cases[] = {{2, 1, 12, "Town9"}, {3, 2, 15, "Town6"}, {4, 2, 20, "Town4"}, {7, 2, 40, "Town5"}, {6, 2, 25, "Town8"}};
  for (const auto& c : cases) {
    Level(c.unlock - 1);
    town->MakeMap(c.from);
    EXPECT_EQ(Word(c.side), "Lv." + std::to_string(c.unlock) + "\nLocked") << c.from;
    EXPECT_TRUE(Blocked(c.side)) << c.from;
    Level(c.unlock);
    ProfileNotices::shooterLevelReached.Raise(c.unlock);
    EXPECT_EQ(Word(c.side), c.name) << c.from;
    EXPECT_FALSE(Blocked(c.side)) << c.from;
    town->CloseMap();
    Frames(1);
  }
}

TEST_F(TownGrid, EachMapGetsItsVillagersAndTheirCarsByTheFloor) {
  StaticHelper::GetUserProfile()->setUserCurrentFloor(10);
  auto& villager = SceneObject::Create("Villager");
  villager.Add<VillagerScript>();
  villager.SetActive(false);
  auto& car = SceneObject::Create("VillagerCar");
  car.Add<VillagerCarScript>();
  car.SetActive(false);
  town->Villager_pf = villager;
  town->VillagerCar_pf = car;
  town->MakeMap(2);
  ASSERT_EQ(spawner->villager_list.size(), 16u);
  ASSERT_EQ(spawner->villagerCar_list.size(), 4u);
  const VillagerScript& v = *spawner->villager_list[0];
  EXPECT_FLOAT_EQ(v.health_Max, 14);
  EXPECT_FLOAT_EQ(v.attack, 2);
  EXPECT_FLOAT_EQ(v.attack_Range, 30);
  EXPECT_FLOAT_EQ(v.attack_CD_Max, 1.5f);
  EXPECT_EQ(v.NumberOfCoin_Max, 2);
  EXPECT_EQ(v.NumberOfCoin_Min, 6);
  EXPECT_FALSE(v.isCoinflyToPlayer);
  EXPECT_FLOAT_EQ(spawner->villagerCar_list[0]->HP_MAX, 82);
  // The next map starts from fresh copies: none of the last map's stay.
  town->CloseMap();
  town->MakeMap(1);
  EXPECT_EQ(spawner->villager_list.size(), 16u);
  EXPECT_EQ(spawner->villagerCar_list.size(), 4u);
}

TEST_F(TownGrid, TheTownStartPlacesThePlayerAndTheCarAtTheTownsPoints) {
  StaticHelper::GetUserSetting(UserKey::LastStayCity)->setIntValue(6);
  town->BornInTown();
  EXPECT_EQ(town->GetCurrentMapPos(), 6);
  EXPECT_EQ(town->GetCurrentCityId(), 4);
  EXPECT_EQ(Body(), (Vec3{3, 0, 3}));
  // A stored position off the grid starts on position 1, logged.
  town->CloseMap();
  StaticHelper::GetUserSetting(UserKey::LastStayCity)->setIntValue(0);
  town->BornInTown();
  EXPECT_EQ(town->GetCurrentMapPos(), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

TEST_F(TownGrid, AGateCrossesToTheNextMapAndEntersByTheMatchingEdge) {
  Level(50);
  town->MakeMap(2);
  player->touchedGate = "South_Gate";
  player->AskGoMap();
  ASSERT_TRUE(player->isGoingMap);
  EXPECT_EQ(cut->MapRunner_CityName->text(), "Town9");
  // A second gate touched while crossing changes nothing.
  player->touchedGate = "East_Gate";
  player->AskGoMap();
  Seconds(1.2f + 1.0f + 0.1f);
  EXPECT_EQ(town->GetCurrentMapPos(), 4);
  EXPECT_EQ(town->GetCurrentCityId(), 9);
  // Entered by the west edge, at its entry point.
  EXPECT_EQ(Body(), (Vec3{-58, 0, 0}));
  Seconds(1.5f);
  EXPECT_FALSE(player->isGoingMap);
  // A gate without a neighbour, or without a side, leads nowhere.
  player->touchedGate = "South_Gate";
  player->AskGoMap();
  EXPECT_FALSE(player->isGoingMap);
  player->touchedGate = "Odd_Gate";
  player->AskGoMap();
  EXPECT_FALSE(player->isGoingMap);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

// A mission's actors belong to its map: its gates lead nowhere until it ends.
TEST_F(TownGrid, NoGateCrossesWhileAMissionIsInPlay) {
  Level(50);
  town->MakeMap(2);
  UserSetting row;
  row.setIntValue(17);
  missions->MakeMission(row);
  ASSERT_TRUE(missions->IsPlayingMission());
  player->touchedGate = "South_Gate";
  player->AskGoMap();
  EXPECT_FALSE(player->isGoingMap);
  EXPECT_EQ(town->GetCurrentMapPos(), 2);
}

// Arriving at the wheel: the car, not the walking body, stands at the
// edge's entry point facing into the map, and the new map's actors start
// 0.05 s later.
TEST_F(TownGrid, ArrivingByCarPutsTheCarAtTheEntryFacingInAndStartsTheActorsAMomentLater) {
  content::PlacePlayerCar(SceneObject::Create("Stage"));
  Frames(1);
  auto* car = CarController::GetInstance().get();
  ASSERT_NE(car, nullptr);
  town->MakeMap(2);
  car->GetIntoCar();
  ASSERT_TRUE(car->GetIsPlayerDrivingCar());
  spawner->isSpawning = false;
  town->MovePlayer("W");
  EXPECT_EQ(car->transform().position(), (Vec3{-58, 0, 0}));
  EXPECT_GT(car->transform().forward().x, 0.99f);  // toward the west edge's face point
  Frames(2);
  EXPECT_FALSE(spawner->isSpawning);
  Frames(2);
  EXPECT_TRUE(spawner->isSpawning);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Arriving in the air: the helicopter keeps its height over the edge's
// entry point and turns its body toward the face point; the walking body
// stays where it was.
TEST_F(TownGrid, ArrivingInTheHelicopterPutsItOverTheEntryAtItsHeightTurnedIn) {
  content::RegisterHeliTemplates();
  content::PlacePlayerHeli(SceneObject::Create("Stage"));
  Frames(1);
  auto* heli = HeliController::instance.get();
  ASSERT_NE(heli, nullptr);
  town->MakeMap(2);
  player->IsDrivingHeli = true;
  const Vec3 body = Body();
  const float height = heli->transform().position().y;
  town->MovePlayer("E");
  EXPECT_EQ(heli->transform().position(), (Vec3{58, height, 0}));
  EXPECT_LT(heli->PartalPos->transform().forward().x, -0.99f);  // toward the east edge's face point
  EXPECT_EQ(Body(), body);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownGrid, PointPicks) {
  town->MakeMap(1);
  MapDataHolder& h = Holder();
  // Within 4 of the east edge point, its face point; farther from all, the first.
  EXPECT_EQ(h.GetEdgeFacePoint({57, 0, 0})->name(), "Face_E");
  EXPECT_EQ(h.GetEdgeFacePoint({30, 0, 30})->name(), "Face_N");
  EXPECT_EQ(h.GetEnterArea("NE")->name(), "Entry_N");
  EXPECT_EQ(h.GetEnterArea("SE")->name(), "Entry_S");
  EXPECT_EQ(h.GetEnterArea("x")->name(), "Entry_N");
  // All edge points far: after 100 draws one of them all the same.
  h.RandomStartPoint_Edge_Far = h.RandomStartPoint_Edge;
  const Vec3 p = h.GetRandomEdgeStartPoint_NoFar();
  EXPECT_FLOAT_EQ(p.magnitude(), 60);
  h.RandomStartPoint_Edge_Far = {h.RandomStartPoint_Edge[0], h.RandomStartPoint_Edge[1], h.RandomStartPoint_Edge[2]};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(h.GetRandomEdgeStartPoint_NoFar(), (Vec3{-60, 0, 0}));
}

TEST_F(TownGrid, TheCurrentTownNameWithoutATownDirectorIsTownOneLogged) {
  town->CurrentCityId = 7;
  EXPECT_EQ(GameText::GetCurrentCityName(), "Town7");
  platform::DestroyNow(town->object());
  EXPECT_EQ(GameText::GetCurrentCityName(), "Town1");
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The authoring fill: groups under BigParent by name, sides by capital letter.
TEST(TownMapPoints, TheAuthoringFillSortsChildrenBySideLetter) {
  platform::Engine::Reset();
  auto& root = SceneObject::Create("Map");
  auto& h = root.Add<MapDataHolder>();
  auto& big = SceneObject::Create("Points", &root);
  h.BigParent = big;
  auto group = [&big](const char* name) -> SceneObject& { return SceneObject::Create(name, &big); };
  auto& edges = group("EdgePoint");
  for (const char* n : {"p_N", "p_S", "p_NE", "p_W"}) SceneObject::Create(n, &edges);
  auto& blocks = group("Block");
  SceneObject::Create("b_E", &blocks);
  auto& words = group("Word");
  auto& deep = SceneObject::Create("holder", &words);
  SceneObject::Create("Text_N1", &deep).Add<platform::Label>();
  SceneObject::Create("Text_W", &words).Add<platform::Label>();
  auto& gen = group("GenPoint");
  platform::Physics::AddBox(SceneObject::Create("g0", &gen), {.size = {4, 1, 4}, .isTrigger = true});
  SceneObject::Create("m0", &group("MiddlePoint"));
  SceneObject::Create("f0", &group("EdgeFacePoint"));
  group("GateCamPos");
  h.GetBackPoint();
  EXPECT_EQ(h.RandomStartPoint_Edge.size(), 4u);
  EXPECT_EQ(h.NorthPoint.size(), 2u);  // "p_NE" lands north and east
  EXPECT_EQ(h.EastPoint.size(), 1u);
  EXPECT_EQ(h.SouthPoint.size(), 1u);
  EXPECT_EQ(h.WestPoint.size(), 1u);
  EXPECT_EQ(h.EastBlock.size(), 1u);
  EXPECT_TRUE(h.NorthBlock.empty());
  EXPECT_EQ(h.NorthWord.size(), 1u);
  EXPECT_EQ(h.WestWord.size(), 1u);
  EXPECT_EQ(h.GenPoint.size(), 1u);
  EXPECT_EQ(h.RandomStartPoint_Middle.size(), 1u);
  EXPECT_EQ(h.RandomStartPoint_Edge_Face.size(), 1u);
  h.PutText_North("x");
  EXPECT_EQ(h.NorthWord[0]->text(), "x");
  h.SwitchBlock_East(false);
  EXPECT_FALSE(h.EastBlock[0]->activeSelf());
  // The raised road overlay sits one below the icon height.
  auto& road = SceneObject::Create("RoadII", &root);
  road.transform().SetPosition({3, 7, 5});
  h.RoadII = road;
  h.SetRoadII(20);
  EXPECT_EQ(road.transform().position(), (Vec3{3, 19, 5}));
}

}  // namespace
}  // namespace game::testing
