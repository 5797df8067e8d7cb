/*
 * Checks what InitBattle and ActivePlayers prepare before a fight: which enemy slots are shown,
 * where they stand, and which role, hp and model they get. The choice follows the car's status,
 * the game mode and the shops left, with the floor's row in the city table giving the boss and its
 * police. Tests set these values first, call InitBattle and read the slots at once. The first
 * fixture uses plain fighters, and the second adds real rigs so that models, hp bars and the
 * boss's info bar can be checked. The last test covers the camera pivot during a teleport.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/CharacterContent.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanHpBar.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/SmoothCamera.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/Assets.h"
#include "platform/render/Camera.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "data/UserSetting.h"
#include "rules/Formula.h"

namespace game::testing {
namespace {

class BattleSetUp : public CityWorld {
 protected:
  // Builds a shop with five enemy points in a row along x, one unit apart and at height 2, and
  // makes it the car's current shop, where InitBattle finds it.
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
  // Tops the roster up to n hidden slots and keeps those already there. They start inactive, so a
  // slot seen active later was switched on by the set-up.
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
  // One slot more than the shop has points, to show that the sixth stays hidden.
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
  // Takes the first floor whose row has three police, so the test does not depend on a fixed floor
  // number. A result of 0 means none was found and stops the test.
  for (int32_t f = 1; f <= 90 && !floor; ++f) {
    auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor(f));
    if (row != GameDatabase::cityMap.end() && row->second->getPoliceCount() == 3) floor = f;
  }
  ASSERT_GT(floor, 0);
  GameData::SetCurrentFloor(floor);
  auto& b = Battle(0);
  Enemies(b, 5);
  Shop({0, 0, 0});
  // This status selects the boss set-up. Otherwise the staff of the shop would be shown.
  car->status = AIStatus::MoveToBoss;
  ASSERT_TRUE(b.InitBattle());
  // The boss in slot 0 and three police behind it make four, so the fifth slot stays hidden.
  EXPECT_EQ(b.countEnemy(), 4);
  EXPECT_EQ(b.enemys[0]->roleType, RoleType::Boss);
  const auto& city = *GameDatabase::GetCity(Formula::getDatabaseCurrentFloor());
  // A row whose type name contains "Boss" gives a Boss, and other names give a Soldier, while the
  // role is Boss in both cases.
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
  // The two lists go by index, so an entry leaves both at once. Of -1, 4, 20 and 7 only 4 and 7
  // remain, with the levels 0 and 5, and the 0 is raised to 1.
  data->teamIds = {-1, 4, 20, 7};  // an empty and an unknown entry drop out
  data->teamLevels = {1, 0, 3, 5};
  data->defenderCount = 4;
  // GameData holds the same shared object, which is why the cleaned lists can be read back through
  // the local pointer.
  GameData::capturePvpLocationData = data;
  // The entry follows from the shops left: with two defenders, two left gives the first entry and
  // one left gives the second.
  GameData::setTargetShopCount(2);
  ASSERT_TRUE(b.InitBattle());
  EXPECT_EQ(data->teamIds, (std::vector<int32_t>{4, 7}));
  EXPECT_EQ(data->teamLevels, (std::vector<int32_t>{1, 5}));
  EXPECT_DOUBLE_EQ(b.enemys[0]->maxHp(), Formula::getCaptureDefenderHp(4, 1));
  GameData::setTargetShopCount(1);
  ASSERT_TRUE(b.InitBattle());
  EXPECT_DOUBLE_EQ(b.enemys[0]->maxHp(), Formula::getCaptureDefenderHp(7, 5));
  // Three left would point before the start of the two entries, so the set-up is refused instead
  // of reading outside the list.
  GameData::setTargetShopCount(3);  // beyond the team
  EXPECT_FALSE(b.InitBattle());
  // Two ids with a single level cannot be paired, so this list is refused as well.
  data->teamLevels = {1};  // lengths differ
  GameData::setTargetShopCount(1);
  EXPECT_FALSE(b.InitBattle());
  car->status = AIStatus::MoveToBoss;
  data->teamLevels = {1, 5};
  // The super defender's hp comes from this level, not from the levels of the team.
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
  // Finds a car with exactly two seats in the table. If several match, the last one visited is
  // used.
  for (const auto& [id, row] : GameDatabase::carMap)
    if (row->getSeatSize() == 2) twoSeats = id;
  ASSERT_GE(twoSeats, 0);
  GameData::setLocalCurrentCar(twoSeats);
  auto& team = *GameData::localCurrentTeammateMap;
  // Slots 0 and 2 hold teammates and slot 1 is empty. Each slot keeps its own seat, so the empty
  // one does not pass its seat on to the third buddy.
  team.at(0)->setIntValue(3);
  team.at(1)->setIntValue(-1);
  team.at(2)->setIntValue(5);
  b.ActivePlayers();
  EXPECT_TRUE(b.players[0]->object().activeSelf());
  EXPECT_TRUE(b.players[1]->object().activeSelf());
  EXPECT_FALSE(b.players[2]->object().activeSelf());  // empty slot
  EXPECT_FALSE(b.players[3]->object().activeSelf());  // no third seat
  // Players[0] is the player itself, so buddy slot 0 is found at index 1 with the hp of buddy
  // class 3.
  EXPECT_DOUBLE_EQ(b.players[1]->maxHp(), Formula::getBuddyClass(3).hp);
}

TEST_F(BattleSetUp, ThePlayerStandsOnTheSideFartherFromTheShop) {
  auto& b = Battle(0);
  // Four points on either side of the car, at x -1 and x 1, with z from 0 to 3 so that the chosen
  // point can be told from its coordinates.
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
  // The points lie at height 1 but the player stands at 0, unlike the enemies, which keep the
  // height of their points.
  EXPECT_EQ(b.player->startSpwaningPoint.y, 0.0f);
  // Index 1 gets a place on z 3, while index 2 is on the other side of the car at x 1.
  EXPECT_EQ(b.getPlayerIndexPosition(1, true).z, 3.0f);
  EXPECT_EQ(b.getPlayerIndexPosition(2, true).x, 1.0f);
  // From the middle both sides are equally far. Without a fixed rule for the tie the player's side
  // would depend on rounding.
  car->currentShop->object().transform().SetPosition({0, 0, 0});  // equal distance: left
  b.SetPlayersPosition();
  EXPECT_EQ(b.player->startSpwaningPoint.x, -1.0f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The set-up with real rigs: each slot wears the model of its role, and the
// boss's info bar shows the floor's boss.
class BattleLooks : public BattleSetUp {
 protected:
  // The base set-up runs first, then the templates are registered, because the rigs added below
  // are built from them.
  void SetUp() override {
    BattleSetUp::SetUp();
    content::RegisterCharacterTemplates();
    b = &Battle(0);
    for (int i = 0; i < 5; ++i) {
      auto& e = Fighter("slot_" + std::to_string(i), RoleType::Emeny);
      // The slots start with a model outside the range of 1 to 8 that a shop draws from, so a slot
      // that was not dressed again is noticed.
      content::AddEnemyRig(e.object(), e, "Staff_9");
      e.object().SetActive(false);
      b->enemys.emplace_back(e);
    }
    Shop({0, 0, 0});
  }
  // The model name without the common enemy prefix, such as "Staff_3", so tests can compare it
  // with names from the tables.
  std::string Model(size_t i) const {
    const std::string name = b->enemys[i]->bodyNode()->bodyName;
    return name.substr(std::string(HumanBodyNode::kEnemyTemplatePrefix).size());
  }
  // A floor whose city row has that many police beside the boss and a "Boss" model.
  static int32_t BossFloor(int32_t police) {
    for (int32_t f = 1; f <= 200; ++f) {
      auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor(f));
      if (row != GameDatabase::cityMap.end() && row->second->getPoliceCount() == police &&
          row->second->getBossType().find("Boss") != std::string::npos)
        return f;
    }
    return 0;
  }
  BattleManager* b = nullptr;
};

TEST_F(BattleLooks, EachRoleWearsItsModel) {
  // A shop: five copies of one staff model, drawn from 1 to 8, body effects off.
  for (const auto& e : b->enemys) e->bodyNode()->hitLight->SetActive(true);
  ASSERT_TRUE(b->InitBattle());
  // The draw is random, so the test checks the prefix and that all five slots agree instead of
  // expecting one number.
  const std::string staff = Model(0);
  EXPECT_EQ(staff.rfind("Staff_", 0), 0u);
  EXPECT_NE(staff, "Staff_9");
  for (size_t i = 1; i < 5; ++i) EXPECT_EQ(Model(i), staff);
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(b->enemys[i]->bodyNode()->hitLight->activeSelf());

  // A boss floor: the row's boss model in slot 0, police models behind it.
  const int32_t floor = BossFloor(3);
  ASSERT_GT(floor, 0);
  // Must be set before InitBattle, which takes the boss's row from the current floor.
  GameData::SetCurrentFloor(floor);
  car->status = AIStatus::MoveToBoss;
  ASSERT_TRUE(b->InitBattle());
  EXPECT_EQ(Model(0), GameDatabase::GetCity(Formula::getDatabaseCurrentFloor())->getBossType());
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(Model(i).rfind("Police_", 0), 0u) << i;

  // Every boss model the city table names is a template.
  for (const auto& [id, row] : GameDatabase::cityMap)
    EXPECT_TRUE(platform::Assets::HasTemplate(HumanBodyNode::kEnemyTemplatePrefix + row->getBossType())) << row->getBossType();

  // A capture run: the defender of the team entry, then the super defender.
  b->gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  auto data = std::make_shared<CaptureMapPvpData>();
  data->teamIds = {3, 5};
  data->teamLevels = {1, 1};
  data->defenderCount = 2;
  GameData::capturePvpLocationData = data;
  GameData::setTargetShopCount(1);
  // The boss status from the step above has to go, or the capture run would open with the super
  // defender.
  car->status = AIStatus::Move;
  ASSERT_TRUE(b->InitBattle());
  // One shop is left of a team of two, so the second entry, 5, is used, and all five slots wear
  // the same defender.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Model(i), "defender_5") << i;
  car->status = AIStatus::MoveToBoss;
  ASSERT_TRUE(b->InitBattle());
  EXPECT_EQ(Model(0), "superDefender");

  // A team whose defenders stand in slots 0 and 2, as a row of the server
  // gives it: two defender battles, against the types in slot order.
  data = std::make_shared<CaptureMapPvpData>();
  // The empty entries are dropped before the shops left are counted, so two left picks 3 and one
  // left picks 7, although 7 stood in slot 2.
  data->teamIds = {3, -1, 7, -1};
  data->teamLevels = {2, 1, 4, 1};
  data->defenderCount = 2;
  GameData::capturePvpLocationData = data;
  car->status = AIStatus::Move;
  for (int32_t left : {2, 1}) {
    GameData::setTargetShopCount(left);
    ASSERT_TRUE(b->InitBattle()) << left;
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Model(i), left == 2 ? "defender_3" : "defender_7") << left << i;
  }
}

TEST_F(BattleLooks, TheBossBarShowsTheBossNameAndStrength) {
  auto& hud = platform::SceneObject::Create("hud").Add<InterfaceManager>();
  auto& barObject = platform::SceneObject::Create("bossInfo");
  auto& bar = barObject.Add<InterfaceInfoData>();
  bar.roleType = RoleType::Boss;
  bar.nameText = platform::SceneObject::Create("name", &barObject.transform()).Add<platform::Label>();
  bar.strengthTypeText = platform::SceneObject::Create("strength", &barObject.transform()).Add<platform::Label>();
  auto& frameObject = platform::SceneObject::Create("frame", &barObject.transform());
  frameObject.Add<platform::UiRect>();
  bar.frame = frameObject.Add<platform::Image>();
  bar.hpBar = platform::SceneObject::Create("hp", &barObject.transform()).Add<platform::Image>();
  barObject.SetActive(false);
  hud.bossInfo = bar;
  // Indexed directly by the strength type, so there has to be a colour for each type from 0 to 4.
  hud.strengthTypeColors = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  // All bosses share one text here, so the name check holds for whichever floor the search finds.
  for (const auto& [id, row] : GameDatabase::cityMap) GameLanguageManager::languageMap[row->getBossName()] = "Boss name";
  for (int32_t id = 60002; id <= 60005; ++id) GameLanguageManager::languageMap[id] = "strength " + std::to_string(id);

  struct Case {
    bool withStrength;
    platform::Vec3 at;
    platform::Vec2 size;
  };
  // A boss with a strength type needs room for a second line: the frame is 90 high instead of 70
  // and sits 10 lower, so its upper edge stays in place if the pivot is in the middle.
  for (const Case c : {Case{true, {-55, -30, 0}, {246, 90}}, Case{false, {-55, -20, 0}, {246, 70}}}) {
    int32_t floor = 0;
    // Looks for the first floor whose row does or does not have a strength type, as the case asks.
    for (int32_t f = 1; f <= 300 && !floor; ++f) {
      auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor(f));
      if (row != GameDatabase::cityMap.end() && (row->second->getStrengthType() != 0) == c.withStrength) floor = f;
    }
    ASSERT_GT(floor, 0);
    GameData::SetCurrentFloor(floor);
    const auto& city = *GameDatabase::GetCity(Formula::getDatabaseCurrentFloor());
    // Hidden again before each case, so that the set-up has to show the bar itself the second time
    // too.
    barObject.SetActive(false);
    car->status = AIStatus::MoveToBoss;
    ASSERT_TRUE(b->InitBattle());
    EXPECT_TRUE(barObject.activeSelf());
    EXPECT_EQ(bar.nameText->text(), "Boss name");
    EXPECT_EQ(bar.strengthTypeText->text(), InterfaceManager::getBossStrengthText(city.getStrengthType()));
    EXPECT_EQ(bar.strengthTypeText->color(), hud.strengthTypeColors[static_cast<size_t>(city.getStrengthType())]);
    EXPECT_TRUE(platform::Tweens::IsTweening(bar.strengthTypeText->object()));  // the looping punch
    const auto* rect = frameObject.Get<platform::UiRect>();
    EXPECT_EQ(rect->anchoredPosition3D(), c.at);
    EXPECT_EQ(rect->sizeDelta(), c.size);
  }
  // Giving up a boss respawn hides the bar and stills its strength text.
  b->status = BattleManager::Status::StopBossBattle;
  // A scale caught in the middle of the punch. Stopping the tween alone would leave the text at
  // 1.2, so giving up has to set it back to 1 as well.
  bar.strengthTypeText->object().transform().SetLocalScale({1.2f, 1.2f, 1.2f});
  b->RespwaningCloseButton();
  EXPECT_FALSE(barObject.activeSelf());
  EXPECT_FALSE(platform::Tweens::IsTweening(bar.strengthTypeText->object()));
  EXPECT_EQ(bar.strengthTypeText->object().transform().localScale(), (platform::Vec3{1, 1, 1}));
}

TEST_F(BattleLooks, CaptureSlotsFillTheirBarsAndBuddiesWearTheirModels) {
  // Capture defenders get a full hp bar at set-up.
  for (const auto& e : b->enemys) {
    auto& bar = e->object().Add<HumanHpBar>();
    // Under the rig's kept child, as the scene has it: a model swap keeps it.
    auto& kept = platform::SceneObject::Create("NoDel", &e->object().transform());
    bar.hpBarGroup = platform::SceneObject::Create("group", &kept.transform());
    // The group starts hidden, so a bar found active below was shown by the set-up.
    bar.hpBarGroup->SetActive(false);
    bar.hpBar = platform::SceneObject::Create("fill", &*bar.hpBarGroup).Add<platform::Image>();
  }
  b->gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  auto data = std::make_shared<CaptureMapPvpData>();
  data->teamIds = {2};
  data->teamLevels = {1};
  data->defenderCount = 1;
  GameData::capturePvpLocationData = data;
  GameData::setTargetShopCount(1);
  ASSERT_TRUE(b->InitBattle());
  for (const auto& e : b->enemys) EXPECT_TRUE(e->hpBar()->hpBarGroup->activeSelf());

  // A buddy in the car takes the model of its buddy id and turns to the enemies.
  auto& buddy = Fighter("buddy", RoleType::Buddy);
  // The buddy starts with another character's model, and the change to "buddy_4" shows that the id
  // in the teammate slot decides.
  content::AddCharacterRig(buddy.object(), std::string(HumanBodyNode::kCharacterTemplatePrefix) + "Character_1");
  buddy.object().SetActive(false);
  b->players.emplace_back(buddy);
  int32_t seats = -1;
  for (const auto& [id, row] : GameDatabase::carMap)
    if (row->getSeatSize() >= 1) seats = id;
  ASSERT_GE(seats, 0);
  GameData::setLocalCurrentCar(seats);
  GameData::localCurrentTeammateMap->at(0)->setIntValue(4);
  b->status = BattleManager::Status::StartBattle;
  b->enemys[0]->object().transform().SetPosition({10, 0, 0});
  // Leaves one enemy standing, at 10 on x, so the expected direction is simply (1, 0, 0).
  for (size_t i = 1; i < b->enemys.size(); ++i) b->enemys[i]->object().SetActive(false);
  b->ActivePlayers();
  EXPECT_EQ(buddy.bodyNode()->bodyName, std::string(HumanBodyNode::kCharacterTemplatePrefix) + "buddy_4");
  const platform::Vec3 facing = buddy.object().transform().forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
  // The turn is level: the buddy must not tilt up or down toward its target.
  EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
}

// The teleport to a respawn point takes the camera's pivot with the car.
TEST_F(BattleSetUp, TheTeleportTakesTheCameraPivotAlong) {
  auto& b = Battle(0);
  auto& cameraObject = platform::SceneObject::Create("camera");
  cameraObject.Add<platform::Camera>();
  auto& camera = cameraObject.Add<SmoothCamera>();
  camera.rotatePoint = platform::SceneObject::Create("pivot");
  // Away from the origin, so a pivot that stayed behind at (0, 0, 0) can be told from one that
  // came along.
  car->object().transform().SetPosition({7, 0, 3});
  b.TeleportToSpawningPosition();  // no respawn registry: nothing moves
  EXPECT_EQ(car->respawns, 0);
  EXPECT_EQ(camera.rotatePoint->transform().position(), (platform::Vec3{0, 0, 0}));
  // Having the registry in the scene is enough. The same call now counts one respawn and puts the
  // pivot at the car's position.
  platform::SceneObject::Create("points").Add<RespawningPointManager>();
  b.TeleportToSpawningPosition();
  EXPECT_EQ(car->respawns, 1);
  EXPECT_EQ(camera.rotatePoint->transform().position(), (platform::Vec3{7, 0, 3}));
}

}  // namespace
}  // namespace game::testing
