// The developers' test room, the town's sky switcher and the collision relay.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Preferences.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SkySettings.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/RoomTestUI.h"
#include "shooter/run/VelkWeather.h"
#include "shooter/run/RunFixture.h"

namespace game::testing {
namespace {

// The run's world gives the sounds their profile settings.
class DevRoomTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    platform::Preferences::Reload();
  }
  // Builds the room switched off, wires its labels and marks, and only then switches it on, so the
  // start-up work finds its widgets in place. The tests read texts straight after this call, with
  // no frame in between.
  RoomTestUI& MakeRoom() {
    auto& o = platform::SceneObject::Create("Room");
    o.SetActive(false);
    auto& room = o.Add<RoomTestUI>();
    for (size_t i = 0; i < 6; ++i) {
      room.UpCoin[i] = platform::SceneObject::Create("Coin", &o).Add<platform::Label>();
      room.UpLevel[i] = platform::SceneObject::Create("Level", &o).Add<platform::Label>();
    }
    for (size_t i = 0; i < 5; ++i) room.Equiped[i] = platform::SceneObject::Create("Mark", &o);
    room.CurrentCoin = platform::SceneObject::Create("Coins", &o).Add<platform::Label>();
    room.FlyCost = platform::SceneObject::Create("Cost", &o).Add<platform::Label>();
    o.SetActive(true);
    return room;
  }
};

TEST_F(DevRoomTest, AFirstRoomStoresZerosAndShowsPrices) {
  auto& room = MakeRoom();
  // No test data was put in here, so the string read back is the one the room wrote while it was
  // being switched on: eight fields joined by underscores.
  EXPECT_EQ(platform::Preferences::GetString("TestGameData"), "0_0_0_0_0_0_0_0");
  EXPECT_EQ(room.UpLevel[0].get()->text(), "Lv.0");
  EXPECT_EQ(room.UpCoin[0].get()->text(), "$10");
  // The sixth row prints a value where row 0 prints a level, so at level 0 it reads 95 rather than
  // Lv.0.
  EXPECT_EQ(room.UpLevel[5].get()->text(), "95");
  // A new room has guns 0 and 1 in its two slots, which is why the first two marks are lit. The
  // equip test below starts from the same pair.
  EXPECT_TRUE(room.Equiped[0].get()->activeSelf());
  EXPECT_TRUE(room.Equiped[1].get()->activeSelf());
  EXPECT_FALSE(room.Equiped[2].get()->activeSelf());
}

TEST_F(DevRoomTest, StoredDataLoadsAndLevelUpsPayTheShownPrice) {
  // The first field is the coins and the third is the level that PressLevelUp(0) raises. Prices
  // seen here fit 10 + 2 * level: $10 at level 0, $14 at level 2, 16 at level 3.
  platform::Preferences::SetString("TestGameData", "25_1_2_0_0_0_0_7");
  auto& room = MakeRoom();
  EXPECT_EQ(room.Data_Coin, 25.0f);
  EXPECT_EQ(room.MaxHp(), 100);
  EXPECT_EQ(room.UpCoin[0].get()->text(), "$14");
  room.PressLevelUp(0);  // 14 of 25
  EXPECT_EQ(room.GetHGLv(), 3);
  EXPECT_EQ(room.Data_Coin, 11.0f);
  room.PressLevelUp(0);  // 16 > 11: refused
  EXPECT_EQ(room.GetHGLv(), 3);
  // Only the first and third fields differ from the loaded string: 25 - 14 = 11 coins and level 2
  // + 1 = 3. The refused press left no trace in the store.
  EXPECT_EQ(platform::Preferences::GetString("TestGameData"), "11_1_3_0_0_0_0_7");
}

TEST_F(DevRoomTest, BrokenOrNegativeDataStartsSafely) {
  struct Case {
    const char* stored;
    // Negative coins, text that is no number and a string with too few fields all end at 0 coins.
    // The last row is the well-formed control that must keep its 9.
    float coins;
  } cases[] = {{"-5_0_0_0_0_0_0_3", 0}, {"abc", 0}, {"1_2_3", 0}, {"9_0_0_0_0_0_0_0", 9}};
  for (const auto& c : cases) {
    platform::Preferences::SetString("TestGameData", c.stored);
    EXPECT_EQ(MakeRoom().Data_Coin, c.coins) << c.stored;
  }
}

TEST_F(DevRoomTest, EquipFillsTheFirstEmptySlotAndStagesStayInRange) {
  auto& room = MakeRoom();
  // Pressing a gun that is already in a slot takes it out, and -1 marks the slot as empty. Gun 3
  // then goes to slot 1, the first empty one.
  room.PressEquip(0);  // unequips slot 1
  EXPECT_EQ(room.equipedGun1, -1);
  room.PressEquip(3);
  EXPECT_EQ(room.equipedGun1, 3);
  room.PressEquip(4);  // both full: nothing
  EXPECT_EQ(room.equipedGun2, 1);
  EXPECT_TRUE(room.Equiped[3].get()->activeSelf());
  EXPECT_FALSE(room.Equiped[0].get()->activeSelf());
  // The limit kept is one less than the stage passed in, so 3 gives 2. That limit is what stops
  // flyToLv in the presses below.
  room.SetMaxStage(3);
  EXPECT_EQ(room.Data_MaxStage, 2.0f);
  // Five presses overshoot on purpose: the choice stops at 2, and at 10 coins per stage the price
  // reads $20. Going down stops at 0 in the same way.
  for (int i = 0; i < 5; ++i) room.PressStageUp();
  EXPECT_EQ(room.flyToLv, 2);
  EXPECT_EQ(room.FlyCost.get()->text(), "$20");
  for (int i = 0; i < 5; ++i) room.PressStageDown();
  EXPECT_EQ(room.flyToLv, 0);
  // The room has 0 coins here, so taking 50 shows that the balance is held at 0 and does not go
  // negative.
  room.AddCoin(-50);
  EXPECT_EQ(room.Data_Coin, 0.0f);
}

TEST_F(DevRoomTest, StartingPaysThenSetsUpTheStageBehindTheCover) {
  platform::Preferences::SetString("TestGameData", "50_2_0_0_0_0_0_9");
  auto& room = MakeRoom();
  room.Black = platform::SceneObject::Create("Black", &room.object()).Add<platform::Image>();
  // By the one-less rule the limit becomes 5, so four presses reach stage 4 without being stopped.
  // The price is then 4 * 10 = 40.
  room.SetMaxStage(6);
  for (int i = 0; i < 4; ++i) room.PressStageUp();
  room.PressStartGame();  // 40 of 50
  EXPECT_EQ(room.Data_Coin, 10.0f);
  EXPECT_TRUE(room.object().activeSelf());  // the cover is still fading in
  // Payment is immediate, but the set-up waits for the cover. Were the stage set up on the press,
  // the switch would show on screen.
  EXPECT_EQ(run->stage, 0);
  Seconds(1.6f);
  EXPECT_FALSE(room.object().activeSelf());
  EXPECT_EQ(run->stage, 4);
  EXPECT_EQ(scenario->inputStage, 4);
  // The room is inactive by now, but a direct call still runs the method, so it is the price check
  // that refuses.
  room.PressStartGame();  // 40 > 10: refused
  EXPECT_EQ(room.Data_Coin, 10.0f);
}

TEST(VelkWeatherTest, DayAndNightKeepToTheirSkies) {
  // These tests use no fixture, so they reset the engine themselves to start from an empty scene.
  platform::Engine::Reset();
  auto& w = platform::SceneObject::Create("Weather").Add<VelkWeather>();
  for (int i = 0; i < 4; ++i) w.TheSky.push_back(std::make_shared<platform::Material>());
  EXPECT_EQ(VelkWeather::GetInstance().get(), &w);
  // Finds the shown sky by pointer identity, which works because each of the four materials is its
  // own object. A sky from outside the list gives -1, which would turn up as an extra member in
  // the sets below.
  auto index = [&w] {
    for (size_t i = 0; i < w.TheSky.size(); ++i)
      if (platform::SkySettings::skybox == w.TheSky[i]) return static_cast<int>(i);
    return -1;
  };
  std::set<int> day, night, any;
  // The picks are random, so one call proves little. With even picks, 100 rounds miss one of two
  // skies with a chance of about 2^-99, and one of four with about 1e-12.
  for (int i = 0; i < 100; ++i) {
    w.SetSkyDay();
    day.insert(index());
    w.SetSkyNight();
    night.insert(index());
    w.SetSkyRand();
    any.insert(index());
  }
  EXPECT_EQ(day, (std::set<int>{2, 3}));
  EXPECT_EQ(night, (std::set<int>{0, 1}));
  EXPECT_EQ(any, (std::set<int>{0, 1, 2, 3}));
  w.SetNormalSkyBox();
  EXPECT_EQ(index(), 2);
  w.SetSkyBox(9);  // no such sky: the shown one stays
  EXPECT_EQ(index(), 2);
}

TEST(CollisionRelayTest, NoticesReachTheirListsInOrderUntilCleared) {
  platform::Engine::Reset();
  auto& owner = platform::SceneObject::Create("Boss");
  auto& relay = platform::SceneObject::Create("Cannon", &owner).Add<CollisionReflector_V>();
  // The relay sits on the cannon while the return target is its parent, the boss, so whoever gets
  // the notice can be led back to the owner.
  relay.SetReturn(owner);
  EXPECT_EQ(relay.ReturnTarget.get(), &owner);
  auto& otherObj = platform::SceneObject::Create("Bullet");
  auto& other = otherObj.Add<platform::BoxCollider>();
  platform::Contact contact;
  // Nothing registered: nothing happens.
  relay.OnOverlapBegin(other);
  relay.OnContactBegin(contact);
  std::vector<std::string> calls;
  // Two callbacks in one list show that adding does not replace and that they run in the order
  // they were added. The lambdas hold calls by reference, so it has to outlive their use.
  relay.AddTrigEnter([&](platform::Collider&) { calls.push_back("enter1"); });
  relay.AddTrigEnter([&](platform::Collider&) { calls.push_back("enter2"); });
  relay.AddTrigExit([&](platform::Collider&) { calls.push_back("exit"); });
  relay.AddCollEnter([&](const platform::Contact&) { calls.push_back("hit"); });
  relay.AddCollExit([&](const platform::Contact&) { calls.push_back("unhit"); });
  relay.OnOverlapBegin(other);
  relay.OnOverlapEnd(other);
  relay.OnContactBegin(contact);
  relay.OnContactEnd(contact);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter1", "enter2", "exit", "hit", "unhit"}));
  calls.clear();
  // Emptying one list must leave the others alone: the overlap's begin is now silent while its end
  // and the contact still report.
  relay.ClearTrigEnter();
  relay.OnOverlapBegin(other);
  relay.OnOverlapEnd(other);
  relay.OnContactBegin(contact);
  EXPECT_EQ(calls, (std::vector<std::string>{"exit", "hit"}));
  // The exit callbacks survived the single clear above, so silence on both end notices shows that
  // AllClear reached their lists too.
  relay.AllClear();
  calls.clear();
  relay.OnOverlapEnd(other);
  relay.OnContactEnd(contact);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game::testing
