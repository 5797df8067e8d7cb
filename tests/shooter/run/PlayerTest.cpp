// The player on foot: reserves and reloads by gun class, weapon switching,
// the aim lock with walls in front, hits with the automatic medkit, death and
// revive, and the HUD texts it drives.
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "RunFixture.h"
#include "UiBuild.h"
#include "city/world/HumanBodyNode.h"
#include "data/ResourcePaths.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSInputter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/MiniGunScript.h"
#include "shooter/run/VelkWeather.h"
#include "shooter/town/BigMapCenter.h"
#include "platform/render/SkySettings.h"
#include "platform/render/Material.h"

namespace game {
namespace {

// Drives the player controller through whole frames and reads back its own fields, the HUD
// widgets, the profile and the bullets it makes. The base set-up adds HUD labels, a camera, a gun
// hand and a hidden launcher; the shooting cases add a bullet manager whose list they count, and
// the skill cases add items with an amount. The usual order for a gun is to make it, set its
// ammunition with setMaxCap, take it up with Hold, then act and let time run with Seconds or
// Frames. Several timed effects are checked shortly before and shortly after their end.
class Player : public testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& hudObj = hud->object();
    hud->Bullet = platform::SceneObject::Create("Bullet", &hudObj).Add<platform::Label>();
    hud->NewHpBar = platform::SceneObject::Create("HpBar", &hudObj).Add<platform::Image>();
    hud->NewHpBarNum = platform::SceneObject::Create("HpNum", &hudObj).Add<platform::Label>();
    hud->Health_caution = platform::SceneObject::Create("HpEdge", &hudObj).Add<platform::Image>();
    hud->Shield_caution = platform::SceneObject::Create("ShEdge", &hudObj).Add<platform::Image>();
    for (int i = 0; i < 4; ++i) hud->Aimer[i] = platform::SceneObject::Create("Aim", &hudObj).Add<platform::Image>();
    // The camera keeps the player's own place and direction, so the aim cases can put targets
    // straight ahead along the z axis.
    eye = &platform::SceneObject::Create("Eye", &player->object());
    player->TheCam = *eye;
    hand = &platform::SceneObject::Create("GunHand", &player->object());
    player->GunHand = *hand;
    rpg = &platform::SceneObject::Create("RPG", hand);
    // The launcher starts put away. A case makes it active, or has the rocket item do so, to test
    // what changes while it is out.
    rpg->SetActive(false);
    player->RPG = *rpg;
  }

  // Also stores the gun in the profile under its id, so a second call with the same id replaces
  // the first gun there. The skill cases depend on the id: 900 has no skill, while 1, 10001 and
  // 10003 each have one.
  std::shared_ptr<UserWeapon> Gun(int32_t id, int32_t gunClass, int32_t magazine, double range = 50) {
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    w->setType(UserKey::ItemType::Gun);
    w->setGunType(gunClass);
    w->setMaxBullet(magazine);
    w->setLevel(1);
    w->setDamageBase(10);
    w->setDamageFactor(2);
    w->setShotInterval(0.1);
    // Five shots at 0.2 each bring the spread ratio to 1, and a cooldown of 1 brings it back to 0
    // in about a second. The spread case counts on both numbers.
    w->setSpreadSpeed(0.2);
    w->setSpreadCoolDown(1);
    w->setSpreadMaxEffect(2);
    w->setShotRange(range);
    (*profile->getUserWeaponMap())[id] = w;
    return w;
  }
  // A null gun just empties the slot, which is why the old entry is erased before the check.
  void Equip(int32_t slot, std::shared_ptr<UserWeapon> w) {
    auto& eq = *profile->getUserEquiped();
    eq.erase(slot);
    if (w) eq.insert_or_assign(slot, std::move(w));
  }
  // Takes the gun in hand at once and waits for the hand to come back.
  void Hold(int32_t number, std::shared_ptr<UserWeapon> w) {
    // Slots count from 0 here but from 1 in setMaxCap: the gun given to setMaxCap(g, 1) is the one
    // held with Hold(0, g).
    player->currentWeaponNumber = number;
    player->SwitchWaepon(std::move(w));
    Seconds(0.8f);
  }
  // The boxes differ just in name and place, so it is the name that tells an enemy from a wall in
  // the aim cases.
  platform::SceneObject& Box(const char* name, platform::Vec3 at) {
    auto& o = platform::SceneObject::Create(name);
    o.transform().SetPosition(at);
    platform::Physics::AddBox(o, {.size = {1, 1, 1}});
    return o;
  }
  // The bullet does not have to fly: the cases hand it straight to BeingHit.
  Bullet_Self& Shot(float damage) {
    auto& b = platform::SceneObject::Create("EnemyBullet").Add<Bullet_Self>();
    b.damage = damage;
    return b;
  }

  platform::SceneObject* eye = nullptr;
  platform::SceneObject* hand = nullptr;
  platform::SceneObject* rpg = nullptr;
};

TEST_F(Player, ReservesByGunClassAndSmallMagazines) {
  // The reserve is a multiple of the magazine that depends on the class: 12 gives 60 (five times),
  // 30 gives 90 (three), 5 gives 10 (two), 8 gives 32 (four) and 100 gives 100. The small handgun
  // magazine of 3 is the exception, with 25 instead of 15.
  struct Case {
    int32_t gunClass, magazine, reserve;
  } cases[] = {{0, 3, 25}, {0, 12, 60}, {1, 30, 90}, {2, 5, 10}, {3, 8, 32}, {4, 100, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gunClass << "/" << c.magazine);
    auto g = Gun(900, c.gunClass, c.magazine);
    player->setMaxCap(g, 1);
    EXPECT_EQ(player->weapon1_MaxCap, c.reserve);
    EXPECT_EQ(player->weapon1_frontCap, c.magazine);
  }
  player->setMaxCap(Gun(901, 1, 30), 3);  // other ids change nothing
  // The 100 is left over from the last row of the table, so an unchanged value shows that id 3 did
  // not write to the first gun.
  EXPECT_EQ(player->weapon1_MaxCap, 100);
  EXPECT_EQ(player->weapon2_MaxCap, 0);
}

TEST_F(Player, SetupTakesTheEquippedGunsAndKeepsAnEarlierSecondGun) {
  Equip(1, Gun(900, 1, 30));
  Equip(2, Gun(901, 3, 8));
  player->dataInput();
  EXPECT_EQ(player->theWeapon2->getId(), 901);
  // With the second slot emptied, another dataInput must leave the gun taken earlier in theWeapon2
  // and not replace it with null.
  Equip(2, nullptr);
  player->dataInput();
  EXPECT_EQ(player->theWeapon2->getId(), 901);
  EXPECT_EQ(player->Health, player->MaxHealth);
  EXPECT_EQ(hud->infoWeapon->getId(), 900);
}

TEST_F(Player, SetupStandsThePlayerAtItsMovingBodysOriginAgain) {
  auto& rig = platform::SceneObject::Create("Rig");
  rig.transform().SetPosition({4, 0, 2});
  // The rig stands away from the origin so that local and world place differ. A reset that wrote a
  // world position of zero would fail the last check.
  player->transform().SetParent(&rig.transform());
  player->MoveBody = rig;
  Equip(1, Gun(900, 1, 30));
  // Sunk while no ground held it, as in the base room between two stages.
  player->transform().SetLocalPosition({0, -6.5f, 0});
  player->Setup();
  EXPECT_EQ(player->transform().localPosition(), (platform::Vec3{0, 0, 0}));
  EXPECT_EQ(player->transform().position(), (platform::Vec3{4, 0, 2}));
}

TEST_F(Player, ReloadTimesFollowTheGunClass) {
  struct Case {
    int32_t gunClass;
    float seconds;
  } cases[] = {{0, 1.2f}, {1, 1.6f}, {2, 2.2f}, {3, 2.5f}, {4, 3.0f}};
  // Each class is checked 0.1 s before and 0.1 s after its time: class 0 still has 2 bullets at
  // 1.1 s and has the full 10 at 1.3 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gunClass);
    auto g = Gun(900 + c.gunClass, c.gunClass, 10);
    player->setMaxCap(g, 1);
    Hold(0, g);
    EXPECT_EQ(player->gun_type, c.gunClass + 1);
    player->bullet = 2;
    player->Reload();
    EXPECT_TRUE(player->CheckReloading());
    Seconds(c.seconds - 0.1f);
    EXPECT_EQ(player->bullet, 2);
    Seconds(0.2f);
    EXPECT_FALSE(player->CheckReloading());
    EXPECT_EQ(player->bullet, 10);
    EXPECT_EQ(player->weapon1_frontCap, 10);
  }
  // A first argument outside the table falls back to 2 seconds. With the second argument true the
  // answer is 2 seconds as well, although class 1 otherwise takes 1.6.
  EXPECT_EQ(PlayerController::ReloadTime(-100, false), 2.0f);
  EXPECT_EQ(PlayerController::ReloadTime(1, true), 2.0f);
}

TEST_F(Player, AShotgunReloadDrawsOnWhatTheReserveHolds) {
  auto sg = Gun(900, 3, 8);
  player->setMaxCap(sg, 1);
  Hold(0, sg);
  // Four rounds are missing but the reserve holds three, so the reload ends at 4 + 3 = 7 and the
  // reserve at 0. It must not fill up to 8 or push the reserve below zero.
  player->bullet = 4;
  player->weapon1_MaxCap = 3;
  player->Reload();
  Seconds(2.7f);
  EXPECT_EQ(player->bullet, 7);
  EXPECT_EQ(player->weapon1_MaxCap, 0);
  EXPECT_EQ(hud->Bullet->text(), "7/0");
  // With nothing in reserve the reload runs its time and adds nothing.
  player->bullet = 0;
  player->Reload();
  Seconds(2.7f);
  EXPECT_EQ(player->bullet, 0);
  EXPECT_EQ(player->weapon1_MaxCap, 0);

  // Without the ammunition limit the empty reserve no longer matters: the magazine fills to 8, and
  // the HUD shows the magazine size where the reserve would stand.
  player->IsLimitAmmo = false;
  player->Reload();
  Seconds(2.7f);
  EXPECT_EQ(player->bullet, 8);
  EXPECT_EQ(hud->Bullet->text(), "8/8");
}

TEST_F(Player, FullMagazinesAndTheLauncherDoNotRefill) {
  auto g = Gun(900, 1, 30);
  player->setMaxCap(g, 1);
  Hold(0, g);
  player->Reload();
  EXPECT_FALSE(player->CheckReloading());
  // The magazine is left partly empty so that a wrong refill to 30 would show.
  player->bullet = 10;
  rpg->SetActive(true);
  player->Reload();
  Seconds(2.1f);
  EXPECT_FALSE(player->CheckReloading());
  EXPECT_EQ(player->bullet, 10);  // the launcher's reload leaves the gun's magazine
}

// The button goes round from the first gun to the second, to the melee weapon and back to the
// first. Each gun must come back with the count it was put away with: 12 for the first and 5 for
// the second.
TEST_F(Player, SwitchingCyclesAndRestoresEachGunsMagazine) {
  auto first = Gun(900, 1, 30);
  auto second = Gun(901, 3, 8);
  Equip(1, first);
  Equip(2, second);
  player->dataInput();
  Hold(0, first);
  player->bullet = 12;
  // The count was written by hand, so it has to be stored for the gun in hand before the switch,
  // as that stored count is what the gun returns with.
  player->setCurrentBullet();
  player->PressSwitchGun();
  Seconds(0.8f);
  EXPECT_EQ(player->currentWeaponNumber, 1);
  EXPECT_EQ(player->bullet, 8);
  player->bullet = 5;
  player->setCurrentBullet();
  player->PressSwitchGun();
  Seconds(0.8f);
  // The melee weapon is slot number -1, has a gun type of its own and shows a bullet count of 1.
  EXPECT_EQ(player->currentWeaponNumber, -1);
  EXPECT_EQ(player->gun_type, PlayerController::kCQBType);
  EXPECT_EQ(player->bullet, 1);
  EXPECT_TRUE(hud->infoIsCQB);
  player->PressSwitchGun();
  Seconds(0.8f);
  EXPECT_EQ(player->bullet, 12);
  player->PressSwitchGun();
  Seconds(0.8f);
  EXPECT_EQ(player->bullet, 5);
  EXPECT_FALSE(player->IsSwitchingWeapon);
}

// With one gun the round is shorter: the empty second slot is passed over, so two presses lead
// from slot 0 to -1 and back to 0.
TEST_F(Player, WithoutASecondGunTheButtonGoesToTheMeleeWeapon) {
  auto first = Gun(900, 1, 30);
  player->theWeapon1 = first;
  player->theWeapon2 = nullptr;
  player->PressSwitchGun();
  Seconds(0.8f);
  EXPECT_EQ(player->currentWeaponNumber, -1);
  player->PressSwitchGun();
  Seconds(0.8f);
  EXPECT_EQ(player->currentWeaponNumber, 0);
  EXPECT_EQ(player->gun_type, 2);
}

TEST_F(Player, WithoutAFirstGunTheButtonNeverSelectsTheEmptySlot) {
  // No gun at all: the button stays on the melee weapon.
  player->theWeapon1 = nullptr;
  player->theWeapon2 = nullptr;
  // Three presses are as many as a full round has stops, so each step that might land on an empty
  // slot is tried.
  for (int i = 0; i < 3; ++i) {
    player->PressSwitchGun();
    Seconds(0.8f);
    EXPECT_EQ(player->currentWeaponNumber, -1) << "press " << i;
    EXPECT_EQ(player->gun_type, PlayerController::kCQBType) << "press " << i;
  }
  // Only a second gun: melee and the second gun take turns.
  auto second = Gun(901, 3, 8);
  player->theWeapon2 = second;
  player->PressSwitchGun();
  Seconds(0.8f);
  EXPECT_EQ(player->currentWeaponNumber, 1);
  EXPECT_EQ(player->gun_type, 4);
}

TEST_F(Player, AResetKeepsTheMeleeWeaponInHand) {
  // Two guns, the melee weapon taken: a reset must not hand over the second gun.
  player->theWeapon1 = Gun(900, 1, 30);
  player->theWeapon2 = Gun(901, 3, 8);
  player->PressSwitchGun();
  Seconds(0.8f);
  player->PressSwitchGun();
  Seconds(0.8f);
  // The two presses must really have reached the melee weapon; otherwise the reset below would be
  // tested with a gun in hand.
  ASSERT_EQ(player->currentWeaponNumber, -1);
  player->ResetCharacter();
  Seconds(0.8f);
  EXPECT_EQ(player->currentWeaponNumber, -1);
  EXPECT_EQ(player->gun_type, PlayerController::kCQBType);
  EXPECT_TRUE(player->IsAlive);
  // Back on the first gun, a reset takes it up again.
  player->PressSwitchGun();
  Seconds(0.8f);
  player->ResetCharacter();
  Seconds(0.8f);
  EXPECT_EQ(player->currentWeaponNumber, 0);
  EXPECT_EQ(player->gun_type, 2);
}

TEST_F(Player, StealingMoreThanTheReserveLeavesZero) {
  player->weapon1_MaxCap = 10;
  player->weapon2_MaxCap = 10;
  // Taking 25 from 10 stops at 0 and taking 4 from 10 leaves 6. Index 7 belongs to neither gun and
  // must change neither reserve.
  player->StealBullet(0, 25);
  player->StealBullet(1, 4);
  player->StealBullet(7, 4);
  EXPECT_EQ(player->weapon1_MaxCap, 0);
  EXPECT_EQ(player->weapon2_MaxCap, 6);
}

TEST_F(Player, AimLocksOnEnemiesInReachUnlessAWallIsInFront) {
  auto g = Gun(900, 1, 30, 20);
  player->theWeapon1 = g;
  player->currentWeaponNumber = 0;
  // The weapon fields are set directly, so there is no switching time to wait for and the aim can
  // be checked from the next frame on.
  player->gun_type = 2;
  auto& far = Box("enemy_far", {0, 0, 30});  // beyond the gun's 20 m
  Frames(2);
  EXPECT_EQ(player->aimTarget.get(), nullptr);
  EXPECT_EQ(hud->Aimer[0]->color(), VelkUtils::MakeColor(255, 255, 255));

  auto& near = Box("enemy_near", {0, 0, 15});
  // One frame is enough to choose a target but not to fire. The aim marks show the three stages:
  // white without a target, light red while locking and full red once locked.
  Frames(1);
  EXPECT_EQ(player->aimTarget.get(), &near);
  EXPECT_FALSE(player->autoShoot);  // still locking: half red
  EXPECT_EQ(hud->Aimer[0]->color(), VelkUtils::MakeColor(255, 159, 159));
  // Slightly longer than the 0.3 s the lock takes.
  Seconds(0.35f);
  EXPECT_TRUE(player->autoShoot);
  EXPECT_EQ(hud->Aimer[0]->color(), VelkUtils::MakeColor(255, 0, 0));

  // The wall stands at 5 m, between the player and the enemy at 15 m. The target and the
  // permission to fire must both go in the very next frame.
  auto& wall = Box("wall_block", {0, 0, 5});
  Frames(1);
  EXPECT_EQ(player->aimTarget.get(), nullptr);
  EXPECT_FALSE(player->autoShoot);
  // Once the wall and the near enemy are gone only the box at 30 m is left, which is out of reach,
  // so there is still no target.
  platform::DestroyNow(wall);
  platform::DestroyNow(near);
  Frames(1);
  EXPECT_EQ(player->aimTarget.get(), nullptr);
  (void)far;

  player->SetCarMode(true);  // a car gunner fires whenever not ducked
  Frames(1);
  EXPECT_TRUE(player->autoShoot);
}

TEST_F(Player, HitsTakeHealthAndTheAutomaticMedkitHealsAtThirtyPercent) {
  auto med = std::make_shared<UserWeapon>();
  med->setId(950);
  med->setType(UserKey::ItemType::Medicine);
  med->setIndex(4);
  med->setAmount(2);
  (*profile->getUserWeaponMap())[950] = med;
  Equip(3, med);
  player->MaxHealth = 100;
  // The hit takes 35 to 25, below 30 percent of 100. The kit is then used by itself and adds 15,
  // which gives 40, and its amount drops from 2 to 1.
  player->Health = 35;
  player->BeingHit(Shot(10));
  EXPECT_EQ(player->Health, 40);
  EXPECT_EQ(med->getAmount(), 1);
  EXPECT_EQ(hud->NewHpBarNum->text(), "HP:40");

  // This hit goes from 5 to -5. A deadly hit must not use up the remaining kit, and the HUD shows
  // 0 while Health itself keeps the negative value.
  player->Health = 5;
  player->BeingHit(Shot(10));
  EXPECT_EQ(player->Health, -5);
  EXPECT_FALSE(player->GetIsAlive());
  EXPECT_EQ(med->getAmount(), 1);
  EXPECT_EQ(hud->NewHpBarNum->text(), "HP:0");
  EXPECT_TRUE(player->IsLockedStreetUI);
  EXPECT_TRUE(hud->Die_UI->activeSelf());
  // Death changes the speed of the whole game for a moment. The second check makes sure that it
  // returns to 1.
  EXPECT_EQ(platform::Time::scale, 2.0f);
  Seconds(1.1f);
  EXPECT_EQ(platform::Time::scale, 1.0f);
}

TEST_F(Player, BossBulletsHitAsBulletsOfTheirDamage) {
  UseCar(0);
  // Makes a fresh bullet for each hit, because a hit can add a component to the bullet's object
  // and a used one would spoil the next check.
  auto boss = [](BossBulletType type, float damage) -> BossBullet& {
    auto& b = platform::SceneObject::Create("BossBullet").Add<BossBullet>();
    b.bossBulletType = type;
    b.damage = damage;
    return b;
  };
  player->SetHP(100);
  player->BeingHit(boss(BossBulletType::Rocket, 12));
  EXPECT_FLOAT_EQ(player->Health, 88);
  // In the car: a missile is car-damaging and does half; a plain bullet
  // misses a ducked gunner altogether.
  platform::SceneObject::Create("Car").Add<CarController>();
  player->SetCarMode(true);
  player->Shield = 100;
  player->IsHiding = false;
  BossBullet& missile = boss(BossBulletType::Missile, 20);
  player->BeingHit(missile);
  // The boss bullet is passed on as an ordinary bullet added to its own object. The car-damaging
  // mark on it is what leads to the half damage: 20 costs 10 of the shield, from 100 to 90.
  ASSERT_TRUE(missile.object().Get<Bullet_Self>());
  EXPECT_TRUE(missile.object().Get<Bullet_Self>()->GetIsDamageCar());
  EXPECT_FLOAT_EQ(player->Shield, 90);
  player->IsHiding = true;
  BossBullet& plain = boss(BossBulletType::Bullet, 20);
  player->BeingHit(plain);
  EXPECT_FLOAT_EQ(player->Shield, 90);
  // A bullet that misses the ducked gunner is dropped before any ordinary bullet is made from it.
  EXPECT_FALSE(plain.object().Get<Bullet_Self>());
  // A ducked gunner takes half of a missile.
  player->BeingHit(boss(BossBulletType::Missile, 20));
  EXPECT_FLOAT_EQ(player->Shield, 80);
}

TEST_F(Player, ReviveGivesHalfAndTwoSecondsOfSafety) {
  player->MaxHealth = 100;
  player->MaxShield = 40;
  player->Health = -5;
  // Half of 100 health and half of 40 shield come back, and the chance to revive is then spent for
  // this run.
  player->Revive50();
  EXPECT_EQ(player->Health, 50);
  EXPECT_EQ(player->Shield, 20);
  EXPECT_FALSE(run->GetCanReveieNow());
  // This hit falls within the safe time and costs nothing. The same hit 2.1 s later takes 10.
  player->BeingHit(Shot(10));
  EXPECT_EQ(player->Health, 50);
  Seconds(2.1f);
  player->BeingHit(Shot(10));
  EXPECT_EQ(player->Health, 40);
}

TEST_F(Player, CarHitsTakeTheShield) {
  auto& car = platform::SceneObject::Create("Car").Add<CarController>();
  UseCar(0);
  player->MaxShield = 100;
  player->Shield = 100;
  player->SetCarMode(true);
  player->IsHiding = true;
  Bullet_Self& b = Shot(20);
  // The mark makes the bullet count against the car, so ducking does not avoid it. Of its 20
  // damage 10 reach the shield; halving once for the car and again for ducking would leave 95.
  b.SetDamageCar();
  player->BeingHit(b);
  EXPECT_EQ(player->Shield, 90);  // halved once, not twice
  EXPECT_EQ(hud->NewHpBarNum->text(), "SH:90");

  player->SetWalkMode(true);
  // A shield of 5 cannot take a hit of 10. The loss falls on the car, and the player, now on foot,
  // stays alive.
  player->Shield = 5;
  player->BeingHit_Car(Shot(10));
  EXPECT_FALSE(car.isAlive);  // wrecked
  EXPECT_TRUE(player->GetIsAlive());
}

// There are three ways out of the tank: another car mode, walking and a new set-up. The flag is
// set again before each one, so each has to clear it by itself.
TEST_F(Player, LeavingATankRideClearsTheTankFlag) {
  player->SetTankCarMode();
  EXPECT_TRUE(player->IsTankCart);
  EXPECT_TRUE(player->CheckIsCarFighter());
  player->SetCarMode(false);
  EXPECT_FALSE(player->IsTankCart);
  player->SetTankCarMode();
  player->SetWalkMode(true);
  EXPECT_FALSE(player->IsTankCart);
  player->SetTankCarMode();
  player->Setup();
  EXPECT_FALSE(player->IsTankCart);
}

TEST_F(Player, EnemyDeathScoresTwoAndCountsForEnemyStages) {
  run->Setup(4, 1, false);
  run->StartGame();
  player->EnemyDie();
  EXPECT_EQ(run->found_score, 2);
  EXPECT_EQ(run->CurrentProgress, 1);
}

TEST_F(Player, MovementHasASidewaysDeadZone) {
  platform::Vec3 start = player->object().transform().position();
  Frames(1);
  // The same 0.15 is ignored sideways but moves the player forward, so the dead zone covers the x
  // axis and not z.
  player->Movement({0.15f, 0, 0});
  EXPECT_EQ(player->object().transform().position(), start);
  player->Movement({0, 0, 0.15f});
  EXPECT_GT(player->object().transform().position().z, start.z);
  // A dead player must not move even with the stick pushed fully forward.
  player->IsAlive = false;
  platform::Vec3 at = player->object().transform().position();
  player->Movement({0, 0, 1});
  EXPECT_EQ(player->object().transform().position(), at);
}

// ---- shooting ---------------------------------------------------------------------------

class Shooting : public Player {
 protected:
  // The bullet manager gives the cases a list in which to count and inspect what was fired. The
  // base set-up comes first, as it creates the player and its hand.
  void SetUp() override {
    Player::SetUp();
    factory = &platform::SceneObject::Create("Bullets").Add<Bullet_Manager>();
  }
  Bullet_Manager* factory = nullptr;
};

TEST_F(Shooting, SpreadGrowsPerShotAndDecaysPerSecond) {
  auto g = Gun(900, 1, 30);
  player->setMaxCap(g, 1);
  Hold(0, g);
  // The shots are called directly, with no frame between them, so no spread can decay: 5 x 0.2 =
  // 1, and 30 - 5 = 25 bullets remain.
  for (int i = 0; i < 5; ++i) player->shotABullet();
  EXPECT_FLOAT_EQ(player->GetSpreadRatio(), 1.0f);
  EXPECT_EQ(player->bullet, 25);
  EXPECT_EQ(player->weapon1_frontCap, 25);
  EXPECT_EQ(factory->BulletList.size(), 5u);
  const Bullet_Self& b = *factory->BulletList[0];
  EXPECT_TRUE(b.isPlayer);
  EXPECT_EQ(b.speedPerSecond, 200);
  // The tracer's life of 3.0 s ends 0.1 s before that of the bullet carrying it.
  EXPECT_FLOAT_EQ(b.lifeTime, 3.1f);
  EXPECT_EQ(b.fakeBullet->lifeTime, 3.0f);
  EXPECT_EQ(b.damage, player->gunDamage);
  // 61 frames are just over a second, enough for the ratio to fall from 1 to 0, where it must stop
  // and not turn negative.
  Frames(61);
  EXPECT_EQ(player->GetSpreadRatio(), 0.0f);
}

TEST_F(Shooting, TheTracerFollowsTheVisibleBulletSetting) {
  auto g = Gun(900, 1, 30);
  player->setMaxCap(g, 1);
  Hold(0, g);
  for (int32_t value : {1, 0}) {
    StaticHelper::GetUserSetting(UserKey::VisbleBullet)->setIntValue(value);
    // SetBulletTail is called after each change of the setting, so that the shot that follows is
    // made with the new value.
    player->SetBulletTail();
    player->shotABullet();
    EXPECT_EQ(factory->BulletList.back()->fakeBullet->object().activeSelf(), value > 0) << value;
    // Hiding the tracer must not switch off the bullet itself, which still has to fly and hit.
    EXPECT_TRUE(factory->BulletList.back()->object().activeSelf());
  }
}

TEST_F(Shooting, GunShotsFrightenCiviliansAtMostOnceEveryThreeSeconds) {
  auto g = Gun(900, 1, 30);
  player->setMaxCap(g, 1);
  Hold(0, g);
  // Clears any waiting time left over, so that the first shot is certain to be heard.
  player->shockVillager_timer = 0;
  std::vector<float> radii;
  uint64_t id = PlayerController::villagersShocked.Subscribe([&](platform::Vec3, float r) { radii.push_back(r); });
  player->shotABullet();
  player->shotABullet();
  EXPECT_EQ(radii, std::vector<float>{20.0f});
  Seconds(3.1f);
  player->shotABullet();
  EXPECT_EQ(radii.size(), 2u);
  // The event belongs to the class and outlives this player, while the callback writes to a local
  // vector. Leaving it subscribed would let a later shot write to memory that is gone.
  PlayerController::villagersShocked.Unsubscribe(id);
}

TEST_F(Player, EachFrameHoldsTheBodyStillAndUpright) {
  auto& body = player->object().Add<platform::Body>();
  body.SetVelocity({3, 0, 1});
  // Of the three angles just the roll is taken away: z goes from 30 to 0, while the pitch of 10
  // and the heading of 20 stay.
  player->object().transform().SetLocalEulerAngles({10, 20, 30});
  Frames(1);
  EXPECT_EQ(body.velocity(), (platform::Vec3{0, 0, 0}));
  body.SetAngularVelocity({0, 2, 0});
  player->HoldIt();
  EXPECT_EQ(body.angularVelocity(), (platform::Vec3{0, 0, 0}));
  const platform::Vec3 e = player->object().transform().localEulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 0, 1e-3);
}

TEST_F(Shooting, ALockedTargetFiresAtTheGunsPaceAndAnEmptyMagazineReloads) {
  auto g = Gun(900, 1, 3, 50);
  player->theWeapon1 = g;
  player->setMaxCap(g, 1);
  Hold(0, g);
  Box("enemy_1", {0, 0, 10});
  Seconds(0.65f);  // locked after 0.3 s (the lock time grew back while no target), then one shot per 0.1 s
  EXPECT_EQ(player->bullet, 0);
  EXPECT_EQ(factory->BulletList.size(), 3u);
  // Nobody calls Reload here: the empty magazine has to start it by itself.
  Frames(2);
  EXPECT_TRUE(player->CheckReloading());
}

// A death locks the controls; whichever run is set up next frees them, so
// the player can fire again in it.
TEST_F(Shooting, ADeathLocksFireOnlyUntilTheNextRunIsSetUp) {
  struct Case {
    const char* name;
    // The set-ups have different names and arguments, so each is wrapped in a function and all of
    // them share one loop.
    std::function<void(FPSGameCanter&)> setup;
  };
  const Case cases[] = {
      {"stage", [](FPSGameCanter& r) { r.Setup(4, 1, false); }},
      {"challenge", [](FPSGameCanter& r) { r.Setup(2, 1, true); }},
      {"arena", [](FPSGameCanter& r) { r.Setup_Arena(0); }},
      {"test entry", [](FPSGameCanter& r) { r.Setup(100, 4, 0, 0); }},
  };
  scenario->challengeId = 4;  // a challenge whose target text the fixture holds
  auto g = Gun(900, 1, 30, 50);
  player->theWeapon1 = g;
  Box("enemy_1", {0, 0, 10});
  for (const Case& c : cases) {
    player->setMaxCap(g, 1);
    Hold(0, g);
    player->MaxHealth = 100;
    player->Health = 5;
    player->BeingHit(Shot(10));
    ASSERT_FALSE(player->GetIsAlive()) << c.name;
    // The reset brings the player back but sets up no run, so the lock from the death must still
    // hold.
    player->ResetCharacter();
    Seconds(1.2f);
    // With an enemy in view, an unlocked player would fire during the next half second. An
    // unchanged magazine therefore shows that the lock works.
    const int32_t lockedMagazine = player->bullet;
    Seconds(0.5f);
    EXPECT_EQ(player->bullet, lockedMagazine) << c.name << ": a locked player fired";

    c.setup(*run);
    player->ResetCharacter();
    EXPECT_FALSE(player->IsLockedStreetUI) << c.name;
    // Long enough for the 0.3 s aim lock and several shots at 0.1 s each.
    Seconds(0.8f);
    EXPECT_LT(player->bullet, lockedMagazine) << c.name << ": no shot after the set-up";
  }
}

TEST_F(Shooting, AShotgunCriticalRollCoversAllPellets) {
  auto sg = Gun(900, 3, 8);
  player->setMaxCap(sg, 1);
  Hold(0, sg);
  // Looks for one seed whose first roll is a critical hit and one whose first roll is not, so both
  // results can be repeated. This works only while the critical roll is the first random number a
  // shot draws.
  int32_t critSeed = -1, plainSeed = -1;
  for (int32_t s = 1; s < 5000 && (critSeed < 0 || plainSeed < 0); ++s) {
    platform::Random::Seed(s);
    int32_t roll = platform::Random::IntRange(1, 101);
    if (roll < 5 && critSeed < 0) critSeed = s;
    if (roll >= 5 && plainSeed < 0) plainSeed = s;
  }
  for (int32_t seed : {critSeed, plainSeed}) {
    // Empties the list so that the ten bullets counted below belong to this shot alone.
    factory->BulletList.clear();
    platform::Random::Seed(seed);
    player->shotABullet();
    ASSERT_EQ(factory->BulletList.size(), 10u);
    int crits = 0;
    for (auto& b : factory->BulletList) crits += b->isCritical;
    // One roll decides for the whole shot, so the count is 10 or 0. A roll for each pellet would
    // give a mixture.
    EXPECT_EQ(crits, seed == critSeed ? 10 : 0);
  }
  // Two shots took the magazine from 8 to 6: a shot costs one round, however many pellets it has.
  EXPECT_EQ(player->bullet, 6);
}

TEST_F(Shooting, MeleeSwingsUseNoBulletAndNoSpread) {
  player->SwitchCQB();
  Seconds(0.8f);
  player->shotABullet();
  EXPECT_EQ(player->bullet, 1);
  EXPECT_EQ(player->GetSpreadRatio(), 0.0f);
  // The swing reaches its target a moment after it begins, so nothing is there at once and a
  // single bullet without a tracer appears within a quarter of a second.
  EXPECT_TRUE(factory->BulletList.empty());
  Seconds(0.25f);
  ASSERT_EQ(factory->BulletList.size(), 1u);
  EXPECT_FALSE(factory->BulletList[0]->fakeBullet.get());
}

TEST_F(Shooting, TheTankFiresItsCannonAndTheMinigunRiderNeverTheGun) {
  platform::SceneObject::Create("Car").Add<CarController>();
  player->SetTankCarMode();
  Frames(5);  // the cannon's cooldown allows one shot per second
  ASSERT_EQ(factory->BulletList.size(), 1u);
  EXPECT_EQ(factory->BulletList[0]->object().name(), "Rocket");
  EXPECT_EQ(factory->BulletList[0]->damage, 1000);
  EXPECT_EQ(factory->BulletList[0]->area_radius, 8);
  factory->BulletList.clear();
  player->SetWalkMode(true);
  // The mode is set directly, so no mini gun is mounted. Even with automatic fire switched on, the
  // rider must not fire the hand gun in its place.
  player->playerMode = PlayerController::Mode::Heli_MiniGun;
  player->autoShoot = true;
  Frames(10);
  EXPECT_TRUE(factory->BulletList.empty());
  player->PressFire();
  player->ReleaseFire();
  // For a mini gun rider, letting go of the button does not clear the pressed state.
  EXPECT_TRUE(player->IsPressingToShot);
}

// A rider seated with no mount (or no template) for the mini gun has nothing
// to fire: the scene's fault is logged, never passed over in silence.
TEST_F(Shooting, AMiniGunWithoutItsMountOrTemplateIsALoggedError) {
  platform::Assets::RegisterTemplate("Prefabs/Velk/Prefab/MiniGun",
                                     [](platform::SceneObject& root) { root.Add<MiniGunScript>(); });
  // The template is registered, so the one error expected below comes from the missing mount.
  player->SpecialWeapon = nullptr;
  platform::Log::Clear();
  player->SetHeliRideMode(true);
  EXPECT_FALSE(player->miniGun);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  player->PressFire();  // nothing mounted: nothing breaks
  player->ReleaseFire();
  player->SetWalkMode(true);
}

TEST_F(Shooting, TheMiniGunSpinsFromTheFireButtonAndBothMuzzleFlashesPlay) {
  // A mounted mini gun starts and stops with the button.
  auto& mount = platform::SceneObject::Create("SpecialWeapon", &player->object());
  player->SpecialWeapon = mount;
  platform::Assets::RegisterTemplate("Prefabs/Velk/Prefab/MiniGun",
                                     [](platform::SceneObject& root) { root.Add<MiniGunScript>(); });
  player->SetHeliRideMode(true);
  ASSERT_TRUE(player->miniGun);
  player->PressFire();
  EXPECT_TRUE(player->miniGun->firing);
  player->ReleaseFire();
  EXPECT_FALSE(player->miniGun->firing);
  EXPECT_TRUE(player->IsPressingToShot);
  player->clearSpecialWeapon();
  // The mount is checked one frame after clearing, when both the reference and the child object
  // must be gone.
  Frames(1);
  EXPECT_FALSE(player->miniGun);
  EXPECT_EQ(mount.transform().childCount(), 0);
  player->PressFire();  // nothing mounted: nothing breaks
  player->SetWalkMode(true);

  // A shot plays both flashes of the gun kind in hand, and only those.
  for (size_t k = 0; k < 5; ++k) {
    player->shotFire1[k] = platform::SceneObject::Create("flashA", eye).Add<platform::ParticleEmitter>();
    player->shotFire2[k] = platform::SceneObject::Create("flashB", eye).Add<platform::ParticleEmitter>();
    // Each flash is stopped and kept from starting by itself, so that one found playing later was
    // started by the shot.
    for (auto* f : {player->shotFire1[k].get(), player->shotFire2[k].get()}) {
      f->playOnCreate = false;
      f->Stop(true, true);
    }
  }
  Hold(0, Gun(1, 3, 8));  // a shotgun: gun_type 4
  player->shotABullet();
  for (size_t k = 0; k < 5; ++k) {
    // The flashes are indexed by gun type minus one, so the shotgun's type 4 uses index 3.
    EXPECT_EQ(player->shotFire1[k]->isPlaying(), k == 3) << k;
    EXPECT_EQ(player->shotFire2[k]->isPlaying(), k == 3) << k;
  }
}

TEST_F(Player, TheBodyShowsTheGunInHandAndCarriesTheBackBag) {
  platform::Physics::SetLayerName(0, "Default");
  // The equipment models the rig copies from.
  auto model = [](const std::string& path) {
    // The mesh is named after its path, so a test can read from the rig which model was copied.
    // The path is captured by value because the function runs after this helper has returned.
    platform::Assets::RegisterTemplate(path, [path](platform::SceneObject& root) {
      auto& r = root.Add<platform::MeshRenderer>();
      auto mesh = std::make_shared<platform::Mesh>();
      mesh->name = path;
      r.SetSharedMesh(mesh);
    });
  };
  model("Prefabs/Equipment/Gun/Sniper/4");
  model("Prefabs/Equipment/Gun/HandGun/2");
  model("Prefabs/Equipment/Bag/1");
  auto& look = platform::SceneObject::Create("Look", &player->object());
  // Type 0 is left out. Every other type gets a child named after it, with an empty mesh for the
  // rig to fill.
  for (int s = 1; s < kHumanEquipmentTypeCount; ++s) {
    auto& r = platform::SceneObject::Create(std::string(HumanEquipmentTypeName(s)), &look).Add<platform::MeshRenderer>();
    r.SetSharedMesh(std::make_shared<platform::Mesh>());
  }
  auto& rig = player->object().Add<HumanBodyNode>();
  player->bodyNode = rig;
  auto meshOf = [&](HumanEquipmentType t) {
    auto* slot = rig.slot(t);
    return slot && slot->sharedMesh() ? slot->sharedMesh()->name : std::string("none");
  };
  // Bound by the scene, then the first run's bag and binding, in that order.
  rig.Setup();
  rig.RefreshBackBag();
  // The second binding must find the slots again without losing the bag put on between the two.
  rig.Setup();
  EXPECT_EQ(meshOf(HumanEquipmentType::Bag), "Prefabs/Equipment/Bag/1");
  auto sniper = Gun(3, 2, 5);
  // The path is made from the class and the index: class 2 with index 4 gives Sniper/4, and the
  // pistol's class 0 with index 2 gives HandGun/2.
  sniper->setIndex(4);
  Hold(0, sniper);
  EXPECT_EQ(meshOf(HumanEquipmentType::Sniper), "Prefabs/Equipment/Gun/Sniper/4");
  EXPECT_TRUE(rig.slot(HumanEquipmentType::Sniper)->object().activeSelf());
  EXPECT_FALSE(rig.slot(HumanEquipmentType::Hand_Gun)->object().activeSelf());
  auto pistol = Gun(4, 0, 9);
  pistol->setIndex(2);
  Hold(0, pistol);
  EXPECT_EQ(meshOf(HumanEquipmentType::Hand_Gun), "Prefabs/Equipment/Gun/HandGun/2");
  EXPECT_TRUE(rig.slot(HumanEquipmentType::Hand_Gun)->object().activeSelf());
  // The sniper's slot must be switched off as the pistol's comes on, or the body would carry two
  // guns in hand.
  EXPECT_FALSE(rig.slot(HumanEquipmentType::Sniper)->object().activeSelf());
}

TEST_F(Shooting, TheCarGunnerDucksAfterReleasingFire) {
  platform::SceneObject::Create("Car").Add<CarController>();
  player->SetCarMode(true);
  player->PressFire();
  // Ducking starts with the release of the button and not with time: half a second of holding fire
  // leaves the gunner up.
  Seconds(0.5f);
  EXPECT_FALSE(player->IsHiding);
  player->ReleaseFire();
  // The flag is set by now, while the body takes a little longer to sink to its lowered place.
  // Pressing fire again clears the flag at once.
  Seconds(0.4f);
  EXPECT_TRUE(player->IsHiding);
  Seconds(0.3f);
  EXPECT_NEAR(player->transform().localPosition().y, -1.2f, 1e-3f);  // lowered below the car's edge
  player->PressFire();
  EXPECT_FALSE(player->IsHiding);
}

TEST_F(Player, JoystickGivesADirectionOfAtMostOne) {
  auto& canvasObj = platform::SceneObject::Create("Canvas");
  canvasObj.Add<platform::UiCanvas>();
  auto& stickObj = platform::SceneObject::Create("Stick", &canvasObj);
  auto& rect = stickObj.Add<platform::UiRect>();
  rect.SetSize({200, 100});
  stickObj.Add<platform::Image>();
  auto& knobObj = platform::SceneObject::Create("Knob", &stickObj);
  auto& knobRect = knobObj.Add<platform::UiRect>();
  knobObj.Add<platform::Image>();
  auto& stick = stickObj.Add<JoyStickScript>();
  Frames(1);
  // The rectangle on screen may be scaled, so the drags below are worked out in the stick's own
  // 200 x 100 units and converted with r.width / 200 and r.height / 100.
  platform::Rect r = rect.screenRect();
  platform::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  stick.DragTo(centre);
  EXPECT_NEAR(stick.inputVector.magnitude(), 0, 1e-4);
  // 1000 units is far outside the stick. The input stops at 1, and the knob stops at 200 / 1.8,
  // about 111 units from the middle.
  stick.DragTo({centre.x + 1000 * r.width / 200, centre.y});
  EXPECT_NEAR(stick.inputVector.x, 1, 1e-4);
  EXPECT_NEAR(knobRect.anchoredPosition().x, 200 / 1.8f, 1e-2);
  // 50 of 200 and 25 of 100 are both a quarter, so both axes read 0.25. The upward drag becomes z,
  // the forward direction of the movement.
  stick.DragTo({centre.x + 50 * r.width / 200, centre.y + 25 * r.height / 100});
  EXPECT_NEAR(stick.inputVector.x, 0.25f, 1e-3);
  EXPECT_NEAR(stick.inputVector.z, 0.25f, 1e-3);
  platform::PointerEventData up;
  stick.OnPointerUp(up);
  EXPECT_EQ(stick.inputVector.magnitude(), 0);
  EXPECT_EQ(knobRect.anchoredPosition().x, 0);
}

// ---- HUD texts -----------------------------------------------------------------------------

TEST_F(Player, HudBarsAndCrescentAngles) {
  auto& box = platform::SceneObject::Create("Info", &hud->object());
  hud->BarInfoBox = box;
  hud->BarPercent = platform::SceneObject::Create("Pct", &box).Add<platform::Label>();
  hud->Bar_bar = box.Add<platform::Image>();
  // The percentage is cut and not rounded, so 99.9 percent does not yet read as 100.
  hud->SetBarPercent(0.999f);
  EXPECT_EQ(hud->BarPercent->text(), "99%");
  hud->SetBarPercent(0.5f);
  EXPECT_EQ(hud->BarPercent->text(), "50%");
  EXPECT_EQ(hud->Bar_bar->fillAmount(), 0.5f);

  // The result is 180 minus the input, with a full turn added when that is not above zero: -30
  // gives 210, 270 gives -90 and so 270, and 180 gives 0 and so 360.
  struct Angle {
    float in, out;
  } angles[] = {{90, 90}, {270, 270}, {0, 180}, {180, 360}, {-30, 210}};
  for (const Angle& a : angles) EXPECT_EQ(BattleUIManager::CrescentAngle(a.in), a.out) << a.in;

  auto& pf = platform::SceneObject::Create("Moon", &hud->object());
  platform::SceneObject::Create("inner", &pf).Add<platform::Image>();
  pf.SetActive(false);
  hud->Damage_Moon_pf = pf;
  hud->Damage_Moon_parent = hud->object();
  // Makes a copy of the inactive crescent, turns it to the side of the hit and keeps it in
  // moon_list. It must remove itself from the list within 0.7 s.
  hud->BeingDamged_Circle(90);
  ASSERT_EQ(hud->moon_list.size(), 1u);
  EXPECT_NEAR(hud->moon_list[0]->transform().localEulerAngles().z, 90, 0.01);
  Seconds(0.7f);
  EXPECT_TRUE(hud->moon_list.empty());

  hud->SetHealth(30, 100);
  EXPECT_EQ(hud->NewHpBarNum->text(), "HP:30");
  // At 30 of 100 the edge glows with 0.2 x 0.6 / 0.4 = 0.3. The direct calls below show the ends
  // of the scale: no glow at 0.6 and the full 0.6 at 0.05.
  EXPECT_NEAR(hud->Health_caution->color().a, (0.4f - 0.2f) * 0.6f / 0.4f, 1e-5);
  EXPECT_EQ(hud->Shield_caution->color().a, 0.0f);
  EXPECT_EQ(BattleUIManager::CautionAlpha(0.6f), 0.0f);
  EXPECT_EQ(BattleUIManager::CautionAlpha(0.05f), 0.6f);
  // Shield and health share one label, so the last call decides its prefix. The 12.7 is cut to 12.
  hud->SetShield(12.7f, 50);
  EXPECT_EQ(hud->NewHpBarNum->text(), "SH:12");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class Skills : public Shooting {
 protected:
  // Also puts the item into the profile's weapon map under its id; a second item with the same id
  // replaces the first.
  std::shared_ptr<UserWeapon> Item(int32_t id, int32_t type, int32_t index, int32_t amount) {
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    w->setType(type);
    w->setIndex(index);
    w->setAmount(amount);
    (*profile->getUserWeaponMap())[id] = w;
    return w;
  }
  // The amount a medkit heals grows with a level kept in the profile under a fixed id. Reading it
  // here keeps the expected values right for any starting level, but the id must exist.
  float Level(int32_t id) { return static_cast<float>(StaticHelper::GetUserWeapon(id)->getLevel()); }
};

TEST_F(Skills, AGunWithoutSkillHasNoCharge) {
  auto g = Gun(900, 1, 30);
  player->theWeapon1 = g;
  player->setGunSkill_reload();
  EXPECT_EQ(player->gunSkillLeft_Max_1, 0);
  player->UseGunSkill();
  EXPECT_TRUE(factory->BulletList.empty());
}

TEST_F(Skills, BurstStopsAtAnEmptyMagazineAndTheChargeReturnsAfterItsCooldown) {
  auto g = Gun(1, 1, 30);
  player->theWeapon1 = g;
  player->setMaxCap(g, 1);
  Hold(0, g);
  player->setGunSkill_reload();
  EXPECT_EQ(player->gunSkillLeft_1, 1);
  // Two rounds are fewer than the full magazine of 30, so the burst has to end early, with two
  // bullets fired and none owed.
  player->bullet = 2;
  // Bullets end by their range: count every one seen while they fly.
  std::set<std::pair<uint32_t, uint32_t>> fired;
  // Looks at the list after every frame, as a bullet may appear and end between two longer waits.
  // Index and generation together tell apart two bullets that used the same place one after the
  // other.
  auto watch = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60.0f + 0.5f); ++f) {
      Frames(1);
      for (auto& b : factory->BulletList)
        if (b.get()) fired.insert({b.get()->objectId().index, b.get()->objectId().generation});
    }
  };
  player->UseGunSkill();
  // Counts what the skill fired at once, before the first frame runs.
  for (auto& b : factory->BulletList) fired.insert({b.get()->objectId().index, b.get()->objectId().generation});
  EXPECT_TRUE(player->IsSkilling);
  watch(0.35f);
  EXPECT_EQ(player->bullet, 0);
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_FALSE(player->IsSkilling);
  EXPECT_EQ(player->gunSkillLeft_1, 0);
  player->UseGunSkill();  // no charge
  watch(0.35f);
  EXPECT_EQ(fired.size(), 2u);
  // Together with the two watches this makes 5.5 s since the charge was used, by which time it
  // must be back.
  Seconds(4.8f);
  EXPECT_EQ(player->gunSkillLeft_1, 1);
}

TEST_F(Skills, SprayHeavyShotAndReloadRules) {
  auto spray = Gun(10001, 3, 8);
  player->theWeapon1 = spray;
  player->setMaxCap(spray, 1);
  Hold(0, spray);
  player->setGunSkill_reload();
  player->bullet = 0;
  player->UseGunSkill();
  EXPECT_TRUE(factory->BulletList.empty());
  EXPECT_FLOAT_EQ(player->spreadRatio, player->spreadSpeed);  // the shot effect played once

  auto heavy = Gun(10003, 2, 30);
  player->theWeapon1 = heavy;
  player->setMaxCap(heavy, 1);
  Hold(0, heavy);
  // Set after Hold, because taking up a gun may set the damage again. The skill is expected to
  // turn these 10 into 75.
  player->gunDamage = 10;
  player->setGunSkill_reload();
  // One missing round is enough to let a reload begin, and a class 2 gun needs 2.2 s for it, so
  // the skill is pressed in the middle.
  player->bullet = 29;
  player->Reload();
  player->UseGunSkill();  // during a reload: nothing, the charge stays
  EXPECT_EQ(player->gunSkillLeft_1, 1);
  Seconds(2.5f);
  EXPECT_EQ(player->bullet, 30);
  player->UseGunSkill();
  ASSERT_EQ(factory->BulletList.size(), 1u);
  EXPECT_EQ(factory->BulletList[0]->damage, 75);
  EXPECT_EQ(factory->BulletList[0]->transform().localScale().x, 3);
  // The heavy shot is paid for with the charge and not with a round from the magazine.
  EXPECT_EQ(player->bullet, 30);
}

TEST_F(Skills, MedkitsHealAtOnceAndOverTime) {
  player->MaxHealth = 200;
  player->Health = 50;
  auto kit = Item(960, UserKey::ItemType::Medicine, 0, 1);
  Equip(3, kit);
  // The item is put into its slot first and cached next, so that the item button finds it.
  player->setCasheSupItem();
  player->PressItem1();
  // At level 1 this kit heals 20, and each further level adds one. The press after it finds an
  // amount of 0 and must neither heal nor count below zero.
  EXPECT_FLOAT_EQ(player->Health, 50 + (Level(1001) - 1 + 20));
  EXPECT_EQ(kit->getAmount(), 0);
  player->PressItem1();  // none left
  EXPECT_FLOAT_EQ(player->Health, 50 + (Level(1001) - 1 + 20));

  player->Health = 10;
  auto slow = Item(961, UserKey::ItemType::Medicine, 1, 2);
  player->useSupItem(slow);
  // One share is healed on use and six more follow within about 12 s, which makes seven in all. At
  // level 1 a share is 30 / 6 = 5, so 10 health becomes 45 and then stays there.
  float tick = (Level(1002) - 1 + 30) / 6.0f;
  EXPECT_FLOAT_EQ(player->Health, 10 + tick);
  Seconds(12.1f);
  EXPECT_NEAR(player->Health, 10 + 7 * tick, 1e-3);
  Seconds(4);
  EXPECT_NEAR(player->Health, 10 + 7 * tick, 1e-3);

  player->MaxShield = 100;
  player->Shield = 50;
  player->useSupItem(Item(962, UserKey::ItemType::Medicine, 5, 1));  // repair kit on foot
  EXPECT_EQ(player->Shield, 65);
}

// The heal particles play with every item heal, the heal skill, a revive
// and the end of a meal; a bomb does not play them.
TEST_F(Skills, HealsPlayTheHealEffect) {
  auto& fx = platform::SceneObject::Create("Effect_Heal", &player->object()).Add<platform::ParticleEmitter>();
  player->Effect_Heal = fx;
  profile->setUserCoins(50);
  struct Case {
    const char* name;
    std::function<void()> heal;
    float wait;
    bool plays;
  };
  const Case cases[] = {
      {"medkit", [&] { player->useSupItem(Item(960, UserKey::ItemType::Medicine, 0, 1)); }, 0, true},
      {"slow medkit", [&] { player->useSupItem(Item(961, UserKey::ItemType::Medicine, 1, 1)); }, 0, true},
      {"auto medkit", [&] { player->useSupItem(Item(962, UserKey::ItemType::Medicine, 4, 1)); }, 0, true},
      {"repair kit", [&] { player->useSupItem(Item(963, UserKey::ItemType::Medicine, 5, 1)); }, 0, true},
      {"heal skill", [&] { player->Skill_Healing(); }, 0, true},
      {"revive", [&] { player->Revive50(); }, 0, true},
      {"meal", [&] { player->EatTheMeat(); }, 1.1f, true},
      {"smoke bomb", [&] { player->useSupItem(Item(964, UserKey::ItemType::Bomb, 1, 1)); }, 0, false},
  };
  for (const Case& c : cases) {
    // Stops and clears the effect before each row, so that particles from the row before cannot
    // pass for new ones.
    fx.Stop(true, true);
    c.heal();
    // Just the meal has a waiting time: its effect must not start when the food is ordered, but
    // once it has been eaten.
    if (c.wait > 0) {
      EXPECT_FALSE(fx.isPlaying()) << c.name << ": before the meal is eaten";
      Seconds(c.wait);
    }
    EXPECT_EQ(fx.isPlaying(), c.plays) << c.name;
  }
}

TEST_F(Skills, TheRocketItemFirstTakesOutTheLauncher) {
  auto rocket = Item(970, UserKey::ItemType::Bomb, 3, 5);
  player->useSupItem(rocket);
  EXPECT_TRUE(factory->BulletList.empty());
  Seconds(0.8f);
  EXPECT_TRUE(rpg->activeSelf());
  // The first use brought out the launcher without firing; this second one fires. The amount falls
  // from 5 to 3 over the two uses.
  player->useSupItem(rocket);
  ASSERT_EQ(factory->BulletList.size(), 1u);
  EXPECT_EQ(factory->BulletList[0]->object().name(), "Rocket");
  EXPECT_EQ(rocket->getAmount(), 3);

  auto grenade = Item(971, UserKey::ItemType::Bomb, 0, 2);
  // A grenade needs no launcher step: one use throws it at once, even with the launcher out.
  player->useSupItem(grenade);
  ASSERT_EQ(factory->BulletList.size(), 2u);
  EXPECT_EQ(factory->BulletList[1]->modelId, 1);
  EXPECT_EQ(factory->BulletList[1]->area_radius, 15);
}

TEST_F(Skills, EatingCostsTenCoinsAndHealsTwenty) {
  // Exactly the price of one meal. The coins go at the start and the health comes at the end, and
  // the second attempt finds no money and changes nothing.
  profile->setUserCoins(10);
  player->MaxHealth = 100;
  player->Health = 50;
  player->EatTheMeat();
  EXPECT_EQ(profile->getUserCoins(), 0);
  EXPECT_TRUE(player->IsEating);
  Seconds(1.1f);
  EXPECT_FALSE(player->IsEating);
  EXPECT_EQ(player->Health, 70);
  player->EatTheMeat();  // no coins left
  Seconds(1.1f);
  EXPECT_EQ(player->Health, 70);
}

}  // namespace
}  // namespace game


namespace game {
namespace {

TEST_F(Player, HoldingStillAtATreasureBoxForThreeSecondsPacksIt) {
  auto& info = platform::SceneObject::Create("Info", &hud->object());
  hud->BarInfoBox = info;
  hud->BarWord = platform::SceneObject::Create("Word", &info).Add<platform::Label>();
  run->Setup(4, 1, false);
  run->StartGame();
  auto& box = platform::SceneObject::Create("TreasureBox_1");
  box.Add<TreasureBoxScript>();
  player->identify_Enter(box);
  EXPECT_TRUE(info.activeSelf());
  EXPECT_EQ(hud->BarWord->text(), "Packing Box");
  // Just short of the three seconds needed. Had the progress survived the exit, a moment at the
  // box would be enough later; instead the full time must pass again.
  Seconds(2.9f);
  player->identify_Exit(box);  // left early: the progress is lost
  EXPECT_FALSE(player->IsStatusing);
  EXPECT_FALSE(info.activeSelf());
  player->identify_Enter(box);
  auto& other = platform::SceneObject::Create("TreasureBox_2");
  player->touchBox(other);  // ignored while the first bar runs
  EXPECT_EQ(player->targetingStatusObject.get(), &box);
  Seconds(3.05f);
  EXPECT_EQ(run->CurrentProgress, 1);
  EXPECT_FALSE(player->IsStatusing);
  // The stage counts the box before it disappears, so its object is looked for a little later.
  Seconds(0.7f);
  EXPECT_EQ(platform::FindByName("TreasureBox_1"), nullptr);
}

TEST_F(Player, TheCarButtonWaitsForTheLicenceTutorial) {
  auto& btn = platform::SceneObject::Create("Enter", &hud->object());
  btn.SetActive(false);
  hud->EnterCarBtn = btn;
  auto& coll = platform::SceneObject::Create("CarEnterColl");
  // The same trigger is entered twice and the setting alone differs, so the button's two states
  // can come from nothing else.
  StaticHelper::GetUserSetting(UserKey::Tutor_CarLincese)->setIntValue(0);
  player->identify_Enter(coll);
  EXPECT_FALSE(btn.activeSelf());
  StaticHelper::GetUserSetting(UserKey::Tutor_CarLincese)->setIntValue(1);
  player->identify_Enter(coll);
  EXPECT_TRUE(btn.activeSelf());
  EXPECT_FALSE(hud->enterIsHeli);
  player->identify_Exit(coll);
  EXPECT_FALSE(btn.activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Player, TheReviveOfferPausesAndTheWatchedVideoRevives) {
  auto& offer = platform::SceneObject::Create("Revive", &hud->object());
  offer.SetActive(false);
  hud->ReviveCover = offer;
  player->MaxHealth = 100;
  player->Health = -3;
  hud->OpenGoingToDieCover();
  // Game time stands still while the offer is open. Confirming must start it again, or the frames
  // below would bring no progress.
  EXPECT_EQ(platform::Time::scale, 0.0f);
  hud->PressConfirmRevive();
  EXPECT_EQ(platform::Time::scale, 1.0f);
  Frames(3);
  EXPECT_EQ(player->Health, 50);
  EXPECT_FALSE(offer.activeSelf());
  EXPECT_FALSE(run->GetCanReveieNow());
}

TEST_F(Player, TheAimerSpreadFollowsTheSpreadRatio) {
  auto& bar = platform::SceneObject::Create("Bar", &hud->object());
  auto& rect = bar.Add<platform::UiRect>();
  // The first aim mark is replaced by an image on an object with its own rectangle, so that its
  // movement can be read.
  hud->Aimer[0] = bar.Add<platform::Image>();
  player->spreadRatio = 1;
  // Without a cooldown the ratio stays at 1 during the frame, and the mark must move out to 50.
  player->spreadCoolDown = 0;
  Frames(1);
  EXPECT_EQ(rect.anchoredPosition().y, 50);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Player, ThePadTracksTheRightHandFingerAndTurnsTheView) {
  auto& pad = platform::SceneObject::Create("Pad").Add<FPSInputter>();
  auto& turn = platform::SceneObject::Create("RotateBody", &player->object());
  player->RotateBody = turn;
  platform::Input::PressTouch(1, {100, 300});  // the joystick's finger, left half
  platform::Input::PressTouch(2, {1000, 300});
  Frames(1);
  pad.PointerDown();
  // The pad follows the second finger pressed, whose touch id is 2, so fingerNo is not the id
  // itself.
  EXPECT_EQ(pad.fingerNo, 1);
  EXPECT_EQ(pad.GetPadInput().magnitude(), 0);
  platform::Input::MoveTouch(2, {1000, 310});
  Frames(1);
  // The drag of the frame turned the view; the pad restarts from the finger.
  EXPECT_EQ(pad.GetPadInput().magnitude(), 0);
  // Looking up turns the body by a small negative angle, which is read back as slightly less than
  // 360.
  float pitch = turn.transform().localEulerAngles().x;
  EXPECT_GT(pitch, 180.0f);  // looked up
  EXPECT_LE(pitch, 360.0f);
  pad.Reset();
  EXPECT_EQ(pad.GetPadInput().magnitude(), 0);
  EXPECT_FALSE(pad.isPressing);

  // Far more dragging than needed, to show that the sight stops at straight down and does not turn
  // over.
  for (int i = 0; i < 200; ++i) player->MoveSight({0, -5, 0});  // dragging down: the sight stops at 90
  EXPECT_NEAR(turn.transform().localEulerAngles().x, 90, 0.01);
  player->IsAlive = false;
  player->MoveSight({0, 50, 0});
  EXPECT_NEAR(turn.transform().localEulerAngles().x, 90, 0.01);

  auto& bar = platform::SceneObject::Create("HpBar").Add<HpBarScript>();
  bar.HpBar = bar.object().Add<platform::Image>();
  bar.SetHp(0.25f);
  EXPECT_EQ(bar.HpBar->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Player, HudCombatFeedback) {
  auto& left = platform::SceneObject::Create("Left", &hud->object());
  hud->LeftCaution = left;
  hud->OpenLeftCaution();
  Frames(2);
  EXPECT_FALSE(left.activeSelf());  // not reopened since
  // Calls for the warning again in every frame, as a lasting threat would. The warning stays on
  // while the calls go on and goes out within a frame of their end.
  struct Reopen : platform::Component {
    void OnUpdate() override { BattleUIManager::GetInstance()->OpenLeftCaution(); }
  };
  auto& actor = platform::SceneObject::Create("Actor").Add<Reopen>();
  Frames(2);
  EXPECT_TRUE(left.activeSelf());
  platform::DestroyNow(actor);
  Frames(1);
  EXPECT_FALSE(left.activeSelf());

  auto& pf = platform::SceneObject::Create("HpBarPf", &hud->object());
  pf.Add<HpBarScript>();
  hud->HpBar_pf = pf;
  HpBarScript* bar = hud->MakeHpBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->object().transform().localPosition().y, 2000);
  EXPECT_EQ(hud->hpBar_list.size(), 1u);
  hud->ClearUI();
  EXPECT_TRUE(hud->hpBar_list.empty());

  auto& outline = platform::SceneObject::Create("ReloadText", &hud->object()).Add<platform::TextOutline>();
  hud->ReloadTextOutline = outline;
  std::string runs;
  // The outline changes colour after every five calls: five white, five black, then white again at
  // the eleventh.
  for (int i = 0; i < 11; ++i) {
    hud->flashReload();
    runs += outline.effectColor.r == 0 ? 'b' : 'w';
  }
  EXPECT_EQ(runs, "wwwwwbbbbbw");

  for (int i = 0; i < 3; ++i) {
    hud->SupItem_UI[i] = platform::SceneObject::Create("Item", &hud->object());
    hud->SupItem_Amount[i] = hud->SupItem_UI[i]->Add<platform::Label>();
  }
  // The kit has no type and no icon is set up, so this checks just that slot 3 shows its amount
  // and empty slots hide their buttons.
  auto kit = std::make_shared<UserWeapon>();
  kit->setAmount(3);
  Equip(3, kit);
  Equip(4, nullptr);
  Equip(5, nullptr);
  hud->SetItemBtn();
  EXPECT_TRUE(hud->SupItem_UI[0]->activeSelf());
  EXPECT_EQ(hud->SupItem_Amount[0]->text(), "3");
  EXPECT_FALSE(hud->SupItem_UI[1]->activeSelf());

  auto& group = platform::SceneObject::Create("Stars", &hud->object());
  hud->PoliceStarGroup = group;
  for (int i = 0; i < 5; ++i) hud->PoliceStars.emplace_back(platform::SceneObject::Create("Star", &group));
  // Level 2 lights the first two stars. The whole group then blinks; an even number of toggles
  // returns it to its first state, and no timer may be left running.
  hud->ShineWarningLv(2);
  EXPECT_TRUE(hud->PoliceStars[1]->activeSelf());
  EXPECT_FALSE(hud->PoliceStars[2]->activeSelf());
  Seconds(0.6f);
  EXPECT_FALSE(group.activeSelf());
  Seconds(3.6f);
  EXPECT_TRUE(group.activeSelf());  // eight toggles leave it as before
  EXPECT_FALSE(hud->IsScheduled("FlashWarning"));
}

TEST_F(Player, TheScopeButtonIsForTheScopedSniperRiflesOnFoot) {
  auto& scope = platform::SceneObject::Create("Scope", &hud->object());
  hud->ScopeButton = scope;
  auto rifle = Gun(900, 2, 5);
  rifle->setIndex(4);
  player->theWeapon1 = rifle;
  player->currentWeaponNumber = 0;
  hud->CheckScoprBtn();
  EXPECT_TRUE(scope.activeSelf());
  player->SetCarMode(true);
  hud->CheckScoprBtn();
  EXPECT_FALSE(scope.activeSelf());
  // Back on foot before the index changes, so that the button can be hidden by the index 3 alone
  // and not by the car.
  player->SetCarMode(false);
  rifle->setIndex(3);
  hud->CheckScoprBtn();
  EXPECT_FALSE(scope.activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Player, RidesHandThePlayerBackAndMissionsBringTheCar) {
  auto& map = platform::SceneObject::Create("Map");
  auto& seat = platform::SceneObject::Create("Seat");
  seat.transform().SetPosition({10, 0, 0});
  auto& body = platform::SceneObject::Create("MoveBody", &seat);
  body.transform().SetLocalPosition({1, 0, 0});
  player->MoveBody = body;
  player->MapParent = map;
  // The body is moved from the seat to the map and set at the map's origin. A second call must not
  // pull back a player who has walked on since.
  player->ReturnToMapPos();
  EXPECT_EQ(body.transform().parent(), &map.transform());
  EXPECT_EQ(body.transform().position(), (platform::Vec3{0, 0, 0}));
  body.transform().SetLocalPosition({3, 0, 0});
  player->ReturnToMapPos();  // already on the map: nothing changes
  EXPECT_EQ(body.transform().localPosition().x, 3);

  auto& car = platform::SceneObject::Create("Car").Add<CarController>();
  player->SetCarMode(true);
  // While the player sits in the car, neither call may move it. On foot, the second call brings it
  // to 5 m beside the player.
  player->PrepareForMission();
  player->PrepareForMissionII();
  EXPECT_EQ(car.object().transform().position(), (platform::Vec3{0, 0, 0}));
  player->SetWalkMode(true);
  player->PrepareForMissionII();
  EXPECT_NEAR(platform::Vec3::Distance(car.object().transform().position(), {5, 0, 0}), 0, 1e-4);
}

TEST_F(Player, JumpsGoUpAndComeBack) {
  player->Jump();
  EXPECT_TRUE(player->IsJumping);
  // Halfway through, the jump is at its top of 3 m. The second press must not start it afresh, or
  // the player would still be in the air at 0.85 s.
  Seconds(0.4f);
  EXPECT_NEAR(player->object().transform().localPosition().y, 3, 0.05);
  player->Jump();  // nothing while jumping
  Seconds(0.45f);
  EXPECT_FALSE(player->IsJumping);
  EXPECT_NEAR(player->object().transform().localPosition().y, 0, 1e-4);
  player->Cooled();
  EXPECT_EQ(player->cooling_Timer, 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Player, FlyTextAndScoreText) {
  auto& top = content::UiLabel("OnTop", hud->object(), {0, 0}, {400, 40}, "");
  top.object().SetActive(false);
  hud->OnTopText = top;
  hud->ShowFlyText("Reloading", 0.5f);
  EXPECT_TRUE(top.object().activeSelf());
  EXPECT_EQ(top.text(), "Reloading");
  // Half of the text's 0.5 s: it is still rising. At 0.55 s in all it must be hidden again.
  Seconds(0.25f);
  EXPECT_GT(top.object().Get<platform::UiRect>()->anchoredPosition().y, -20);
  Seconds(0.3f);
  EXPECT_FALSE(top.object().activeSelf());

  hud->Score = content::UiLabel("Score", hud->object(), {0, 0}, {100, 40}, "12");
  // 12 + 7.9 is 19.9, and the label shows it cut to 19.
  hud->AddScore(7.9f);
  EXPECT_EQ(hud->Score->text(), "19");
  hud->Score->SetText("n/a");  // not a number: counted from 0, logged
  hud->AddScore(3);
  EXPECT_EQ(hud->Score->text(), "3");

  int talks = 0;
  hud->SetNPCInterReaction([&] { ++talks; });
  hud->PressInteractive();
  EXPECT_EQ(talks, 1);
}

}  // namespace
}  // namespace game


namespace game {
namespace {

TEST_F(Player, ShopsOpenBehindBlackAndTheTutorialKeepsTheControlsLocked) {
  // A bare town shop page: this test is about the way in and out.
  platform::Assets::RegisterTemplate(ResourcePaths::kOneShopTemplate,
                                     [](platform::SceneObject& root) { root.Add<OneShopScript>(); });
  auto& shop = platform::SceneObject::Create("Shop").Add<NewShopUIScript>();
  auto& street = platform::SceneObject::Create("Street", &hud->object());
  hud->StreetUI = street;
  auto first = Gun(900, 1, 30);
  Equip(1, first);
  player->EnterShop(0);
  Seconds(0.65f);
  EXPECT_TRUE(shop.oneShop);  // the town shop page, on the weapons
  EXPECT_TRUE(player->IsLockedStreetUI);
  EXPECT_FALSE(street.activeSelf());
  // Lets the way in finish before the first exit begins.
  Seconds(0.7f);
  for (int32_t status : {20, 30}) {
    Tutor().setIntValue(status);
    // Locked again by hand for each pass, so that the pass with status 30 has something to
    // release. At 20 the tutorial still needs the controls locked.
    player->IsLockedStreetUI = true;
    player->ExitShop();
    Seconds(1.4f);
    EXPECT_FALSE(shop.oneShop);
    EXPECT_EQ(player->IsLockedStreetUI, status == 20);
    EXPECT_EQ(player->theWeapon1->getId(), 900);
  }
}

// The town's hour can turn while a shop is open: leaving it sets the sky of
// the hour again.
TEST_F(Player, LeavingAShopSetsTheSkyOfTheTownsHour) {
  platform::Assets::RegisterTemplate(ResourcePaths::kOneShopTemplate,
                                     [](platform::SceneObject& root) { root.Add<OneShopScript>(); });
  platform::SceneObject::Create("Shop").Add<NewShopUIScript>();
  platform::SceneObject::Create("Town").Add<BigMapCenter>();
  auto& weather = platform::SceneObject::Create("Weather").Add<VelkWeather>();
  for (int i = 0; i < 4; ++i) weather.TheSky.push_back(std::make_shared<platform::Material>());
  Equip(1, Gun(900, 1, 30));
  struct Case {
    double hour;
    // Each half of the day has two skies, and either of them is right.
    std::set<int> skies;
  };
  for (const Case& c : {Case{22, {0, 1}}, Case{12, {2, 3}}}) {
    // Starts from a sky that is wrong for the hour: entry 2 for hour 22 and entry 0 for hour 12.
    // The check can pass only if leaving the shop changes it.
    platform::SkySettings::skybox = weather.TheSky[c.hour > 12 ? 2 : 0];  // the other half's sky
    StaticHelper::GetUserSetting(UserKey::Time_HourGone)->setDoubleValue(c.hour);
    player->ExitShop();
    Seconds(1.4f);
    // Stays at -1 if the sky is none of the four, which is in neither set and fails the check.
    int shown = -1;
    for (int i = 0; i < 4; ++i)
      if (platform::SkySettings::skybox == weather.TheSky[static_cast<size_t>(i)]) shown = i;
    EXPECT_TRUE(c.skies.count(shown)) << "hour " << c.hour << ": sky " << shown;
  }
}

}  // namespace
}  // namespace game
