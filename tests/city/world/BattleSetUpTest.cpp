#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "data/UserSetting.h"
#include "rules/Formula.h"

namespace game::testing {
namespace {

class BattleSetUp : public CityWorld {
 protected:
  MapShopInfo& Shop(platform::Vec3 at) {
    auto& shop = platform::SceneObject::Create("shop").Add<MapShopInfo>();
    shop.object().transform().SetPosition(at);
    for (int i = 0; i < 5; ++i) {
      auto& p = platform::SceneObject::Create("enemyPoint_" + std::to_string(i));
      p.transform().SetPosition({at.x + static_cast<float>(i), 2, at.z});
      shop.enemyPoints.emplace_back(p);
    }
    car->currentShop = shop;
    return shop;
  }
  void Enemies(BattleManager& b, int n) {
    for (int i = static_cast<int>(b.enemys.size()); i < n; ++i) {
      auto& e = Fighter("slot_" + std::to_string(i), RoleType::Emeny);
      e.object().SetActive(false);
      b.enemys.emplace_back(e);
    }
  }
};

TEST_F(BattleSetUp, AShopShowsFiveStaffAtItsPoints) {
  auto& b = Battle(0);
  Enemies(b, 6);
  Shop({10, 0, 0});
  ASSERT_TRUE(b.InitBattle());
  EXPECT_EQ(b.countEnemy(), 5);
  EXPECT_FALSE(b.enemys[5]->object().activeSelf());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(b.enemys[i]->enemyType, EnemyType::Staff);
    EXPECT_EQ(b.enemys[i]->startSpwaningPoint.x, 10.0f + static_cast<float>(i));
    EXPECT_EQ(b.enemys[i]->startSpwaningPoint.y, 2.0f);  // the point itself, not the ground
  }
}

TEST_F(BattleSetUp, ABossFloorShowsTheBossAndItsPolice) {
  int32_t floor = 0;
  for (int32_t f = 1; f <= 90 && !floor; ++f) {
    auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor(f));
    if (row != GameDatabase::cityMap.end() && row->second->getPoliceCount() == 3) floor = f;
  }
  ASSERT_GT(floor, 0);
  GameData::SetCurrentFloor(floor);
  auto& b = Battle(0);
  Enemies(b, 5);
  Shop({0, 0, 0});
  car->status = AIStatus::MoveToBoss;
  ASSERT_TRUE(b.InitBattle());
  EXPECT_EQ(b.countEnemy(), 4);
  EXPECT_EQ(b.enemys[0]->roleType, RoleType::Boss);
  const auto& city = *GameDatabase::GetCity(Formula::getDatabaseCurrentFloor());
  EXPECT_EQ(b.enemys[0]->enemyType,
            city.getBossType().find("Boss") != std::string::npos ? EnemyType::Boss : EnemyType::Soldier);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(b.enemys[i]->enemyType, EnemyType::Police);
}

TEST_F(BattleSetUp, CaptureShopsUseTheTeamInOrderAndBadListsAreRefused) {
  auto& b = Battle(0);
  Enemies(b, 5);
  Shop({0, 0, 0});
  b.gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  auto data = std::make_shared<CaptureMapPvpData>();
  data->teamIds = {-1, 4, 20, 7};  // an empty and an unknown entry drop out
  data->teamLevels = {1, 0, 3, 5};
  data->defenderCount = 4;
  GameData::capturePvpLocationData = data;
  GameData::setTargetShopCount(2);
  ASSERT_TRUE(b.InitBattle());
  EXPECT_EQ(data->teamIds, (std::vector<int32_t>{4, 7}));
  EXPECT_EQ(data->teamLevels, (std::vector<int32_t>{1, 5}));
  EXPECT_DOUBLE_EQ(b.enemys[0]->maxHp(), Formula::getCaptureDefenderHp(4, 1));
  GameData::setTargetShopCount(1);
  ASSERT_TRUE(b.InitBattle());
  EXPECT_DOUBLE_EQ(b.enemys[0]->maxHp(), Formula::getCaptureDefenderHp(7, 5));
  GameData::setTargetShopCount(3);  // beyond the team
  EXPECT_FALSE(b.InitBattle());
  data->teamLevels = {1};  // lengths differ
  GameData::setTargetShopCount(1);
  EXPECT_FALSE(b.InitBattle());
  car->status = AIStatus::MoveToBoss;
  data->teamLevels = {1, 5};
  data->bossLevel = 3;
  ASSERT_TRUE(b.InitBattle());
  EXPECT_EQ(b.countEnemy(), 5);  // the earlier defenders stay until the fight is switched off
  EXPECT_EQ(b.enemys[0]->roleType, RoleType::Boss);
  EXPECT_DOUBLE_EQ(b.enemys[0]->maxHp(), Formula::getCaptureSuperDefenderHp(3));
}

TEST_F(BattleSetUp, BuddiesNeedASeatAndATeammate) {
  auto& b = Battle(1);
  for (int i = 0; i < 3; ++i) {
    auto& buddy = Fighter("buddy_" + std::to_string(i), RoleType::Buddy);
    buddy.object().SetActive(false);
    b.players.emplace_back(buddy);
  }
  int32_t twoSeats = -1;
  for (const auto& [id, row] : GameDatabase::carMap)
    if (row->getSeatSize() == 2) twoSeats = id;
  ASSERT_GE(twoSeats, 0);
  GameData::setLocalCurrentCar(twoSeats);
  auto& team = *GameData::localCurrentTeammateMap;
  team.at(0)->setIntValue(3);
  team.at(1)->setIntValue(-1);
  team.at(2)->setIntValue(5);
  b.ActivePlayers();
  EXPECT_TRUE(b.players[0]->object().activeSelf());
  EXPECT_TRUE(b.players[1]->object().activeSelf());
  EXPECT_FALSE(b.players[2]->object().activeSelf());  // empty slot
  EXPECT_FALSE(b.players[3]->object().activeSelf());  // no third seat
  EXPECT_DOUBLE_EQ(b.players[1]->maxHp(), Formula::getBuddyClass(3).hp);
}

TEST_F(BattleSetUp, ThePlayerStandsOnTheSideFartherFromTheShop) {
  auto& b = Battle(0);
  for (int i = 0; i < 4; ++i) {
    auto& l = platform::SceneObject::Create("L");
    l.transform().SetPosition({-1, 1, static_cast<float>(i)});
    car->leftPoints.emplace_back(l);
    auto& r = platform::SceneObject::Create("R");
    r.transform().SetPosition({1, 1, static_cast<float>(i)});
    car->rightPoints.emplace_back(r);
  }
  Shop({10, 0, 0});  // on the right
  b.SetPlayersPosition();
  EXPECT_EQ(b.player->startSpwaningPoint.x, -1.0f);
  EXPECT_EQ(b.player->startSpwaningPoint.y, 0.0f);
  EXPECT_EQ(b.getPlayerIndexPosition(1, true).z, 3.0f);
  EXPECT_EQ(b.getPlayerIndexPosition(2, true).x, 1.0f);
  car->currentShop->object().transform().SetPosition({0, 0, 0});  // equal distance: left
  b.SetPlayersPosition();
  EXPECT_EQ(b.player->startSpwaningPoint.x, -1.0f);
}

}  // namespace
}  // namespace game::testing
