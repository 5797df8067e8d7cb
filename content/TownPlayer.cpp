#include "TownPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <type_traits>

#include "PlayerInput.h"
#include "ShooterSight.h"
#include "platform/core/App.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/TextFormat.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "fx/SpriteChooser.h"
#include "fx/texts/GameText.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextInput.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/base/AllItemCell.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/base/ProfilePageScript.h"
#include "shooter/base/SkillIconInfo.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/worldmap/NewMapPointScript.h"
#include "shooter/town/BuildingBuyer.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/LvUpUnlockScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/town/TownMapsContent.h"
#include "shooter/worldmap/CameraPPBDetector.h"
#include "shooter/worldmap/MissionOpenerScript.h"
#include "shooter/worldmap/NewOptionScript.h"
#include "shooter/worldmap/NewTutorScript.h"
#include "shooter/worldmap/ShipYardScript.h"

namespace content {
namespace {

game::PlayerController* Player() { return game::PlayerController::GetInstance().get(); }
game::BigMapCenter* Town() { return game::BigMapCenter::GetInstance().get(); }

platform::Transform& Body(game::PlayerController& p) {
  return p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform();
}

// A named place on the current map's ground.
platform::SceneObject* Place(const std::string& name) {
  auto* run = game::FPSGameCanter::GetInstance().get();
  auto* ground = run ? run->CurrentCity.get() : nullptr;
  if (!ground) return nullptr;
  std::vector<platform::Transform*> open{&ground->transform()};
  while (!open.empty()) {
    auto* t = open.back();
    open.pop_back();
    if (t->object().name() == name) return &t->object();
    for (auto* c : t->children()) open.push_back(c);
  }
  return nullptr;
}

// The record the building popup and the stands of the current town use.
std::shared_ptr<game::UserCity> CurrentTown() {
  auto* town = Town();
  if (!town) return nullptr;
  const auto& cities = *game::StaticHelper::GetUserProfile()->getUserCityMap();
  auto it = cities.find(town->GetCurrentCityId());
  return it == cities.end() ? nullptr : it->second;
}

int64_t Coins() { return game::StaticHelper::GetUserProfile()->getUserCoins(); }

game::NewTutorScript* Tutor() { return game::NewTutorScript::GetInstance().get(); }

bool Live(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }
template <class T>
bool Live(const platform::Ref<T>& r) {
  if constexpr (std::is_same_v<T, platform::SceneObject>)
    return Live(r.get());
  else
    return r.get() && Live(&r->object());
}

// A child by path under a live object, or null.
platform::SceneObject* Under(platform::SceneObject* parent, std::string_view path) {
  if (!Live(parent)) return nullptr;
  platform::Transform* t = parent->transform().Find(path);
  return t ? &t->object() : nullptr;
}

platform::Vec3 At(const platform::SceneObject& o) { return o.transform().position(); }

}  // namespace

double TownPlayer::Now() const { return platform::Time::unscaledNowPrecise; }

bool TownPlayer::SetGoal(std::string_view goal, std::string& why) {
  int32_t k = 0;
  if (goal.starts_with("crossings=")) {
    const std::string_view n = goal.substr(10);
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), k);
    if (ec == std::errc() && end == n.data() + n.size() && k >= 1) {
      goalCrossings_ = k;
      return true;
    }
  }
  why = "unknown goal '" + std::string(goal) + "' (goals: crossings=K, K a whole number of at least 1)";
  return false;
}

void TownPlayer::Start() { started_ = true; }

void TownPlayer::Steer(platform::Vec2 direction) {
  // A gunner does not steer: a thumb on the stick there would only come and
  // go before the view pad's finger, which the pad then loses.
  if (Player()->CheckIsCarFighter()) {
    hands_.ReleaseStick();
    return;
  }
  // A thumb put down while a panel lay over the stick (the result panel as
  // it closes) moves nothing however it is pushed: lifted, and put down again.
  auto* stick = game::JoyStickScript::GetInstance().get();
  if (stick && direction.magnitude() > 0.5f && stick->inputVector.magnitude() < 1e-3f) {
    if (deadStickSince_ < 0) deadStickSince_ = Now();
    if (Now() - deadStickSince_ >= kDeadStick) {
      hands_.ReleaseStick();
      deadStickSince_ = -1;
      return;
    }
  } else {
    deadStickSince_ = -1;
  }
  hands_.Stick(kStickPath, direction);
}

void TownPlayer::Stop() {
  // The thumb stays on the stick, at its centre; the pad's finger lifts.
  hands_.ReleaseHold();
  hands_.ReleasePad();
  Steer({0, 0});
}

bool TownPlayer::WalkTo(platform::Vec3 to, float reach) {
  game::PlayerController& p = *Player();
  platform::Transform& body = Body(p);
  platform::Vec3 d = to - body.position();
  d.y = 0;
  if (d.magnitude() <= reach) {
    Steer({0, 0});
    return true;
  }
  // The way goes round the houses, as a player who sees the streets walks
  // (a body walked into a wall is pushed under the ground). The view turns
  // toward the next corner through the view pad, and the stick is pushed
  // where it lies from the view's heading.
  if (!p.IsCarSeated()) {
    const platform::Vec3 corner = way_.Next(body.position(), to, Now());
    d = corner - body.position();
    d.y = 0;
    Look(corner, true);
  } else {
    Look(to, true);
  }
  const float off = Heading(d);
  Steer({std::sin(off), std::cos(off)});
  return false;
}

float TownPlayer::Heading(platform::Vec3 d) const { return ShooterSight::Heading(*Player(), d); }

void TownPlayer::Look(platform::Vec3 point, bool level) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  hands_.Drag(hud ? hud->Pad.get() : nullptr, ShooterSight::DragToward(*Player(), point, level));
}

namespace {
// The stand a building of the town's is entered by, slot 0 to 4.
platform::SceneObject* BuildingStand(int32_t slot) {
  auto* stands = game::CityObjectScript::GetInstance().get();
  if (!stands) return nullptr;
  platform::Ref<game::NPCStandScript>* order[] = {&stands->Casino_Stand, &stands->Motel_Stand, &stands->Weed_Stand,
                                                  &stands->Salon_Stand, &stands->LandScape_Stand};
  if (slot < 0 || slot >= 5) return nullptr;
  auto* stand = order[slot]->get();
  return stand && Live(&stand->object()) ? &stand->object() : nullptr;
}
}  // namespace

namespace {
// Whether a town the level opens holds a mission other than a boss fight,
// other than those in `skip`.
bool OtherMissionWaiting(const std::set<int32_t>& skip) {
  auto up = game::StaticHelper::GetUserProfile();
  const int32_t level = up->getUserLevel();
  for (const auto& [key, city] : *up->getUserCityMap()) {
    if (!city || city->getUnlockLevel() > level) continue;
    for (const auto& [slot, row] : *city->getMissionMap())
      if (row && row->getIntValue() >= 0 && row->getIntValue() <= 9999 && !skip.count(row->getIntValue())) return true;
  }
  return false;
}
}  // namespace

bool TownPlayer::BossHolds() const {
  return bossLostAtLevel_ == game::StaticHelper::GetUserProfile()->getUserLevel() && !OtherMissionWaiting(hopelessChases_);
}

int64_t TownPlayer::StrengthMark() const {
  return gunLevelsBought_ + secondLevelsBought_ + gunsBought_ + gunsWorn_ + secondGunsWorn_ +
         1000 * static_cast<int64_t>(game::StaticHelper::GetUserProfile()->getUserLevel());
}

bool TownPlayer::HopelessGiver(int32_t giver) const {
  if (hopelessChases_.empty()) return false;
  auto city = CurrentTown();
  if (!city) return false;
  auto it = city->getMissionMap()->find(giver);
  return it != city->getMissionMap()->end() && it->second && hopelessChases_.count(it->second->getIntValue());
}

bool TownPlayer::BossPutOff(int32_t giver) const {
  if (bossLostAtLevel_ != game::StaticHelper::GetUserProfile()->getUserLevel() || !OtherMissionWaiting(hopelessChases_))
    return false;
  auto city = CurrentTown();
  if (!city) return false;
  auto it = city->getMissionMap()->find(giver);
  return it != city->getMissionMap()->end() && it->second && it->second->getIntValue() > 9999;
}

int32_t TownPlayer::NextBuilding(bool buying) const {
  auto city = CurrentTown();
  if (!city) return -1;
  for (const auto& [slot, shop] : *city->getBuildingMap()) {
    if (!shop || triedBuildings_.count(slot) || !BuildingStand(slot)) continue;
    if (buying && shop->getLevel() == 0 && static_cast<float>(Coins()) >= game::VelkFormula::GetBuildingPrice(*shop))
      return slot;
    // Worth the walk from an hour's income on (the store holds three).
    if (!buying && shop->getLevel() >= 1 && shop->getStoredCoin() > 0 &&
        shop->getStoredCoin() >= (BossHolds() ? kHeldCollect : kCollectHours * shop->getFinishTime()))
      return slot;
  }
  return -1;
}

// Walks into the building's stand; its popup opens there, its button buys
// or collects, its exit closes it. True while the visit goes on.
bool TownPlayer::VisitBuilding(int32_t slot, double now) {
  auto* buyer = game::BuildingBuyer::GetInstance().get();
  platform::SceneObject* stand = BuildingStand(slot);
  if (!buyer || !stand) return false;
  auto* scaler = buyer->Scaler.get();
  const bool open = scaler && Live(&scaler->object()) && buyer->Move && std::abs(buyer->Move->anchoredPosition().x) < 1;
  if (!open) {
    if (buildingPressed_) return false;  // pressed and closed: done
    if (now - since_ >= kWalkLimit) {
      ++walksGivenUp_;
      return false;
    }
    // Into the stand: its zone opens the popup, a step beside it does not.
    WalkTo(At(*stand), kStandReach);
    return true;
  }
  Stop();
  if (now - lastTap_ < kTapStep) return true;
  if (!buildingPressed_) {
    if (Tap(Under(&buyer->Move->object(), "BuyBtn"), now)) buildingPressed_ = true;
    return true;
  }
  Tap(Under(&buyer->Move->object(), "BuyerExit"), now);
  return true;
}

namespace {
// The gun in the first gun slot, or null.
std::shared_ptr<game::UserWeapon> WornGun() {
  const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = worn.find(1);
  return it == worn.end() ? nullptr : it->second;
}
}  // namespace

namespace {
// The coins kept for the dearest building this town offers, and for the
// next building of each other town visited: buildings first, they pay and
// bring the next map boss.
float BuildingKeep(const std::set<int32_t>& visited) {
  float keep = 0;
  auto here = CurrentTown();
  if (here)
    for (const auto& [slot, shop] : *here->getBuildingMap())
      if (shop && shop->getLevel() == 0) keep = std::max(keep, game::VelkFormula::GetBuildingPrice(*shop));
  const auto& cities = *game::StaticHelper::GetUserProfile()->getUserCityMap();
  for (const int32_t pos : visited) {
    auto it = cities.find(game::BigMapCenter::PosToMapId(pos));
    if (it == cities.end() || !it->second || it->second == here) continue;
    float next = -1;
    for (const auto& [slot, shop] : *it->second->getBuildingMap())
      if (shop && shop->getLevel() == 0) {
        const float price = game::VelkFormula::GetBuildingPrice(*shop);
        if (next < 0 || price < next) next = price;
      }
    keep = std::max(keep, next);
  }
  return keep;
}

// The coins pay the gun's next level and still that building.
bool GunLevelPaid(const game::UserWeapon& gun, float keep) {
  return static_cast<float>(Coins()) >= keep + game::VelkFormula::GetWeaponUpgradeCost(gun);
}

// What one round of the gun does at its level, skills included (a
// shotgun's five pellets that hit).
double RoundDamage(const game::UserWeapon& w) {
  return (w.getDamageBase() + w.getDamageFactor() * w.getLevel()) * (1.0 + game::StaticHelper::GetSkillDmgPlus(w)) *
         (w.getGunType() == game::UserKey::GunType::SG ? 5.0 : 1.0);
}

// What a gun does in a fight, roughly, at a level: its damage over a
// magazine and its reload, per second (half a shotgun's ten pellets hit).
double GunPower(const game::UserWeapon& g, int32_t level) {
  const double shot = g.getDamageBase() + std::max(0, level - 1) * g.getDamageFactor();
  const double pellets = g.getGunType() == game::UserKey::GunType::SG ? 5.0 : 1.0;
  const int32_t magazine = std::max(1, g.getMaxBullet());
  const double time = magazine * g.getShotInterval() + game::PlayerController::ReloadTime(g.getGunType() + 1, false);
  return time > 0 ? pellets * shot * magazine / time : 0;
}

// A gun beats another when, each at its own level (a gun for sale at its
// first), it does kBetterGun times as much: what the shop's figures show a
// player now, and a rule that never swaps back.
bool Beats(const game::UserWeapon& a, const game::UserWeapon& b) {
  return GunPower(a, std::max(1, a.getLevel())) > GunPower(b, std::max(1, b.getLevel())) * TownPlayer::kBetterGun;
}

bool ShopGun(const game::UserWeapon& w) {
  return w.getType() == game::UserKey::ItemType::Gun && w.getUnlockLevel() <= 999;
}

int64_t OwnedGuns() {
  int64_t n = 0;
  for (const auto& [id, w] : *game::StaticHelper::GetUserProfile()->getUserWeaponMap())
    if (w && ShopGun(*w) && w->getLevel() >= 1) ++n;
  return n;
}

// The owned gun that beats the worn one most, or the worn one.
std::shared_ptr<game::UserWeapon> StrongestOwned(const std::shared_ptr<game::UserWeapon>& worn) {
  std::shared_ptr<game::UserWeapon> best = worn;
  for (const auto& [id, w] : *game::StaticHelper::GetUserProfile()->getUserWeaponMap())
    if (w && ShopGun(*w) && w->getLevel() >= 1 && w != best && Beats(*w, *best)) best = w;
  return best;
}

// The gun in the second gun slot, or null.
std::shared_ptr<game::UserWeapon> SecondGun() {
  const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = worn.find(2);
  return it == worn.end() ? nullptr : it->second;
}

// The second gun lags more than kSecondBehind levels behind the first, and
// the coins pay its next level beyond the first's and the buildings: the
// first gun fights most, the second only once the first runs dry.
bool SecondLags(const game::UserWeapon& first, const game::UserWeapon& second, float keep) {
  return second.getLevel() + TownPlayer::kSecondBehind < first.getLevel() &&
         GunLevelPaid(second, keep + game::VelkFormula::GetWeaponUpgradeCost(first));
}

// The strongest owned gun other than the worn one, for the second slot, or
// null: a spare to switch to when the first runs dry.
std::shared_ptr<game::UserWeapon> SpareOwned(const std::shared_ptr<game::UserWeapon>& worn) {
  std::shared_ptr<game::UserWeapon> best;
  for (const auto& [id, w] : *game::StaticHelper::GetUserProfile()->getUserWeaponMap())
    if (w && ShopGun(*w) && w->getLevel() >= 1 && w != worn &&
        (!best || GunPower(*w, w->getLevel()) > GunPower(*best, best->getLevel())))
      best = w;
  return best;
}

// With no spare owned: the strongest gun for sale the coins pay beyond the
// buildings, else the cheapest one they pay at all (a spare comes before a
// building: a fight whose only gun runs dry is lost); null when none.
std::shared_ptr<game::UserWeapon> SpareToBuy(float keep) {
  auto up = game::StaticHelper::GetUserProfile();
  std::shared_ptr<game::UserWeapon> best, cheapest;
  for (const auto& [id, w] : *up->getUserWeaponMap()) {
    if (!w || !ShopGun(*w) || w->getLevel() != 0 || w->getUnlockLevel() > up->getUserLevel() ||
        w->getCurrenyType() != game::UserKey::CurrencyType::Coin)
      continue;
    const float price = game::VelkFormula::GetWeaponUnlockCost(*w);
    if (static_cast<float>(Coins()) < price) continue;
    if (!cheapest || price < game::VelkFormula::GetWeaponUnlockCost(*cheapest)) cheapest = w;
    if (static_cast<float>(Coins()) >= keep + price && (!best || GunPower(*w, 1) > GunPower(*best, 1))) best = w;
  }
  return best ? best : cheapest;
}

// An owned gun, other than the first, that beats the second slot's: the
// strongest such (the one a freed second slot takes), or null.
std::shared_ptr<game::UserWeapon> SpareBeatsSecond(const std::shared_ptr<game::UserWeapon>& first,
                                                  const std::shared_ptr<game::UserWeapon>& second) {
  auto spare = SpareOwned(first);
  return spare && second && spare != second && Beats(*spare, *second) ? spare : nullptr;
}

// A gun for sale that beats the worn one, for coins the level has opened,
// paid beyond the dearest building; the strongest such, or null.
std::shared_ptr<game::UserWeapon> GunToBuy(const std::shared_ptr<game::UserWeapon>& worn, float keep) {
  auto up = game::StaticHelper::GetUserProfile();
  std::shared_ptr<game::UserWeapon> best;
  for (const auto& [id, w] : *up->getUserWeaponMap()) {
    if (!w || !ShopGun(*w) || w->getLevel() != 0 || w->getUnlockLevel() > up->getUserLevel() ||
        w->getCurrenyType() != game::UserKey::CurrencyType::Coin)
      continue;
    if (static_cast<float>(Coins()) < keep + game::VelkFormula::GetWeaponUnlockCost(*w)) continue;
    if (Beats(*w, *worn) && (!best || Beats(*w, *best))) best = w;
  }
  return best;
}
}  // namespace

namespace {
// What a medicine heals on foot at its level within a few seconds (the slow
// kit's first gulp and its first three ticks: a boss's hits come faster
// than the rest); 0 for the car's repair kit and others.
double MedicineHeal(const game::UserWeapon& m) {
  const int32_t level = std::max(1, m.getLevel()) - 1;
  switch (m.getIndex()) {
    case 0: return level + 20;
    case 1: return (level + 30) / 6.0 * 4;
    case 4: return level + 15;
    default: return 0;
  }
}

// The medicine for a boss: of those the level opens for coins, the one that
// heals most per coin on foot; null when none.
std::shared_ptr<game::UserWeapon> BossMedicine() {
  return TownPlayer::BestForCoins(game::UserKey::ItemType::Medicine, MedicineHeal);
}

// The medicine slot's item, or null.
std::shared_ptr<game::UserWeapon> WornMedicine() {
  const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = worn.find(4);
  return it == worn.end() ? nullptr : it->second;
}
}  // namespace

bool TownPlayer::MedicineWanted() const {
  auto med = BossMedicine();
  if (!med) return false;
  // Worn whenever some is held (a new profile holds a few); more bought
  // once a map boss has beaten the player.
  if (med->getAmount() > 0 && WornMedicine() != med) return true;
  return bossLostAtLevel_ >= 0 && med->getAmount() < kMedkitsForBoss && static_cast<float>(Coins()) >= game::VelkFormula::GetWeaponProduceCost(*med);
}

bool TownPlayer::ShopMedicStep(game::OneShopScript& shop, double now) {
  auto* grid = shop.allItemController.get();
  if (!grid || medicDone_) return false;
  // The garage shares the page and has no medicine tab.
  if (grid->pageId == 5) {
    medicDone_ = true;
    return false;
  }
  auto turnTo = [&](const platform::Ref<game::SpriteChooser>& tab, int32_t page) {
    listSwipes_ = 0;
    if (grid->pageId == page) return false;
    return tab.get() && Tap(&tab->object(), now);
  };
  if (!MedicineWanted()) {
    // Back on the gun page for the upgrades.
    if (turnTo(shop.Top_Gun, 0)) return true;
    medicDone_ = true;
    return false;
  }
  if (grid->pageId != 1) {
    if (turnTo(shop.Top_Medic, 1)) return true;
    // The page may still be sliding in under its cover.
    if (medicTabSince_ < 0) medicTabSince_ = now;
    if (now - medicTabSince_ < kPageWait) return true;
    platform::Log::Warning("TownPlayer: the weapon shop's medicine tab cannot be tapped; no medicine bought");
    medicDone_ = true;
    return false;
  }
  auto med = BossMedicine();
  if (bossLostAtLevel_ >= 0 && med->getAmount() < kMedkitsForBoss && static_cast<float>(Coins()) >= game::VelkFormula::GetWeaponProduceCost(*med)) {
    if (PressEntry(shop, med, Press::Buy, now)) return true;
  } else if (WornMedicine() != med) {
    if (auto tapped = WearFromGrid(shop, med, now)) return *tapped;
  }
  // Nothing more to be done here: back to the guns.
  medicDone_ = true;
  return turnTo(shop.Top_Gun, 0);
}

void TownPlayer::UseMedkit(const game::PlayerController& p) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (!hud || p.IsCarSeated() || p.MaxHealth <= 0 || p.Health >= kMedkitHealth * p.MaxHealth) return;
  // Only in a fight the rounds can still win: the boss's bar down to
  // kMedkitBossBar (a kit spent on a fresh boss is lost with the fight).
  bool winnable = false;
  if (auto* center = game::EnemyCenter::GetInstance().get())
    for (auto& b : center->GetTheBossList())
      if (auto* boss = b.get(); boss && boss->isAlive && boss->MaxHP > 0 && boss->HP <= kMedkitBossBar * boss->MaxHP)
        winnable = true;
  if (!winnable) return;
  if (medkitAt_ >= 0 && Now() - medkitAt_ < kMedkitStep) return;
  for (size_t slot = 0; slot < p.supItem.size() && slot < hud->SupItem_UI.size(); ++slot) {
    const auto& item = p.supItem[slot];
    if (!item || item->getType() != game::UserKey::ItemType::Medicine || item->getAmount() < 1 || MedicineHeal(*item) <= 0)
      continue;
    if (hands_.Tap(hud->SupItem_UI[slot].get())) {
      ++medkitsUsed_;
      medkitAt_ = Now();
    }
    return;
  }
}

float TownPlayer::CoinsKept() const {
  // A map boss that beat the player: the guns first, the buildings after.
  return bossLostAtLevel_ >= 0 ? 0.0f : BuildingKeep(visited_);
}

bool TownPlayer::FruitlessVisit() const {
  // Coins grown since (building income) may pay what that visit could not:
  // a player held by a boss at one level still raises the gun on its income.
  return fruitlessAtLevel_ == game::StaticHelper::GetUserProfile()->getUserLevel() && Coins() <= fruitlessCoins_;
}

double TownPlayer::FightGainPerCoin(const game::UserWeapon& g) {
  const int32_t magazine = g.getMaxBullet();
  const double rounds = magazine + std::trunc(static_cast<double>(std::max(magazine, 5)) *
                                              game::PlayerController::ReserveFactor(g.getGunType()));
  const double pellets = g.getGunType() == game::UserKey::GunType::SG ? 5.0 : 1.0;
  const double cost = game::VelkFormula::GetWeaponUpgradeCost(g);
  return cost > 0 ? pellets * g.getDamageFactor() * rounds / cost : 0;
}

std::shared_ptr<game::UserWeapon> TownPlayer::BossRaise(const std::shared_ptr<game::UserWeapon>& first,
                                                        const std::shared_ptr<game::UserWeapon>& second) const {
  // Whichever adds more to the fight per coin: the first gun's rounds go
  // first, but the second's are spent as well before the boss is down.
  std::shared_ptr<game::UserWeapon> best;
  for (const auto& g : {first, second})
    if (g && GunLevelPaid(*g, CoinsKept()) && (!best || FightGainPerCoin(*g) > FightGainPerCoin(*best))) best = g;
  return best;
}

bool TownPlayer::WantsGunLevel() const {
  auto gun = WornGun();
  auto* stands = game::CityObjectScript::GetInstance().get();
  if (!gun || !stands || !Live(stands->Weapon_Stand)) return false;
  // A visit that could do nothing is not walked again before a level up.
  if (FruitlessVisit()) return false;
  if (GunLevelPaid(*gun, CoinsKept()) || StrongestOwned(gun) != gun || GunToBuy(gun, CoinsKept()) || MedicineWanted() ||
      BombWanted())
    return true;
  auto second = SecondGun();
  if (bossLostAtLevel_ >= 0 && BossRaise(gun, second != gun ? second : nullptr)) return true;
  if (!second) return SpareOwned(gun) || SpareToBuy(CoinsKept());
  return SecondLags(*gun, *second, CoinsKept()) || SpareBeatsSecond(gun, second);
}

std::shared_ptr<game::UserWeapon> TownPlayer::BestForCoins(int32_t type, double (*value)(const game::UserWeapon&)) {
  auto up = game::StaticHelper::GetUserProfile();
  std::shared_ptr<game::UserWeapon> best;
  double bestWorth = 0;
  for (const auto& [id, w] : *up->getUserWeaponMap()) {
    if (!w || w->getType() != type || w->getUnlockLevel() > up->getUserLevel() ||
        w->getCurrenyType() != game::UserKey::CurrencyType::Coin)
      continue;
    const double price = game::VelkFormula::GetWeaponProduceCost(*w);
    const double worth = price > 0 ? value(*w) / price : 0;
    if (worth > bestWorth) best = w, bestWorth = worth;
  }
  return best;
}

std::optional<bool> TownPlayer::WearFromGrid(game::OneShopScript& shop, const std::shared_ptr<game::UserWeapon>& item,
                                             double now) {
  // Its equip button shows once its box is selected.
  if (auto* grid = shop.allItemController.get())
    for (auto& ref : grid->cellList) {
      game::AllItemCell* cell = ref.get();
      if (!cell || !Live(&cell->object())) continue;
      const bool first = cell->weapon1 == item, second = cell->weapon2 == item;
      if (!first && !second) continue;
      platform::SceneObject* equip = (first ? cell->Down_Equip_1st : cell->Down_Equip_2nd).get();
      if (Live(equip) && PlayerInput::IsOnTop(*equip)) return Tap(equip, now);
      platform::Button* box = (first ? cell->Down_Btn_1st : cell->Down_Btn_2nd).get();
      if (box && Tap(&box->object(), now)) return true;
    }
  if (PressEntry(shop, item, Press::Equip, now)) return true;
  return std::nullopt;
}

bool TownPlayer::PressEntry(game::OneShopScript& shop, const std::shared_ptr<game::UserWeapon>& gun, Press press,
                            double now) {
  auto* grid = shop.allItemController.get();
  if (!grid || !gun) return false;
  for (auto& ref : grid->cellList) {
    game::AllItemCell* cell = ref.get();
    if (!cell || !Live(&cell->object())) continue;
    const bool first = cell->weapon1 == gun, second = cell->weapon2 == gun;
    if (!first && !second) continue;
    platform::SceneObject* button =
        press == Press::Buy     ? (first ? cell->Down_Buy_1st : cell->Down_Buy_2nd).get()
        : press == Press::Equip ? (first ? cell->Down_Equip_1st : cell->Down_Equip_2nd).get()
                                : (first ? cell->Down_Equiped_1st : cell->Down_Equiped_2nd).get();
    if (Live(button) && PlayerInput::IsOnTop(*button)) return Tap(button, now);
  }
  return SwipeToward(shop, gun);
}

bool TownPlayer::SwipeToward(game::OneShopScript& shop, const std::shared_ptr<game::UserWeapon>& item) {
  auto* grid = shop.allItemController.get();
  if (!grid || !item) return false;
  int32_t column = -1, shownFrom = -1;
  for (size_t i = 0; i < grid->theList.size(); ++i)
    if (grid->theList[i] == item) column = static_cast<int32_t>(i / 2);
  if (column < 0) return false;
  for (auto& ref : grid->cellList)
    if (game::AllItemCell* cell = ref.get(); cell && Live(&cell->object()) && (shownFrom < 0 || cell->dataIndex < shownFrom))
      shownFrom = cell->dataIndex;
  // Later columns come in from the right.
  if (listSwipes_ >= kListSwipes || !grid->myScroller) return false;
  const float dx = shownFrom >= 0 && column < shownFrom ? kListSwipe : -kListSwipe;
  if (listHands_.Swipe(&grid->myScroller->object(), {dx, 0})) ++listSwipes_;
  return true;
}

bool TownPlayer::ShopGunStep(game::OneShopScript& shop, double now) {
  auto worn = WornGun();
  if (!worn) return false;
  const auto& slots = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  auto second = slots.count(2) ? slots.at(2) : nullptr;
  if (auto best = StrongestOwned(worn); best != worn) {
    // Slot 1's badge takes its gun out and moves slot 2's in: the
    // stronger gun goes into slot 2 first, through a free slot 2.
    if (best == second) return PressEntry(shop, worn, Press::Unequip, now);
    if (second) return PressEntry(shop, second, Press::Unequip, now);
    return PressEntry(shop, best, Press::Equip, now);
  }
  // A free second slot takes the spare (equip fills slot 2 once slot 1 is
  // filled), bought first when none is owned.
  if (!second) {
    if (auto spare = SpareOwned(worn)) return PressEntry(shop, spare, Press::Equip, now);
    if (auto buy = SpareToBuy(CoinsKept())) return PressEntry(shop, buy, Press::Buy, now);
  }
  if (auto buy = GunToBuy(worn, CoinsKept())) return PressEntry(shop, buy, Press::Buy, now);
  return second && SecondGunStep(shop, now);
}

bool TownPlayer::SecondGunStep(game::OneShopScript& shop, double now) {
  auto first = WornGun(), second = SecondGun();
  if (!first || !second) return false;
  // Its badge frees the slot; the free slot takes the strongest spare. No
  // gun is bought for a worn second alone: the coins raise the first, which
  // fights most.
  return SpareBeatsSecond(first, second) && PressEntry(shop, second, Press::Unequip, now);
}

bool TownPlayer::VisitWeaponShop(double now) {
  auto* hub = game::NewShopUIScript::GetInstance().get();
  game::OneShopScript* shop = hub ? hub->oneShop.get() : nullptr;
  const bool open = shop && Live(&shop->object());
  auto gun = WornGun();
  if (open) {
    Stop();
    if (!shopEntered_) {
      shopEntered_ = true;
      ++shopVisits_;
      since_ = now;
      levelAtEntry_ = gun ? gun->getLevel() : 0;
      wornAtEntry_ = gun ? gun->getId() : 0;
      auto second = SecondGun();
      secondAtEntry_ = second ? second->getId() : 0;
      secondLevelAtEntry_ = second ? second->getLevel() : 0;
      ownedAtEntry_ = OwnedGuns();
      coinsAtEntry_ = Coins();
      medicDone_ = false;
      medicTabSince_ = -1;
      auto med = BossMedicine();
      medkitsAtEntry_ = med ? med->getAmount() : 0;
      medicWornAtEntry_ = med && WornMedicine() == med;
      BombsAtEntry();
      listSwipes_ = 0;
    }
    if (now - lastTap_ < kScreenStep || listHands_.swiping()) return true;
    if (!shopLeft_ && now - since_ < kShopLimit && ShopGunStep(*shop, now)) return true;
    if (!shopLeft_ && now - since_ < kShopLimit && ShopMedicStep(*shop, now)) return true;
    // The upgrade button raises the gun the shop shows: the first (which
    // the shop shows first) while the coins pay it and the visit's levels
    // last, then the second from what is left beyond the first's next
    // level, once it lags kSecondBehind levels behind. A box's select
    // button shows the other.
    // The visit's levels are counted per gun, wherever a swap has put it.
    auto second = SecondGun();
    auto levelsThisVisit = [this](const game::UserWeapon& g) {
      const int32_t from = g.getId() == wornAtEntry_ ? levelAtEntry_ : g.getId() == secondAtEntry_ ? secondLevelAtEntry_ : 1;
      return g.getLevel() - from;
    };
    const bool firstCapped = gun && levelsThisVisit(*gun) >= kGunLevelsPerVisit;
    const bool secondOpen = gun && second && second != gun &&
                            (second->getId() == secondAtEntry_ || second->getId() == wornAtEntry_) &&
                            levelsThisVisit(*second) < kGunLevelsPerVisit;
    std::shared_ptr<game::UserWeapon> raise;
    if (bossLostAtLevel_ >= 0)
      raise = BossRaise(firstCapped ? nullptr : gun, secondOpen ? second : nullptr);
    else if (gun && !firstCapped && GunLevelPaid(*gun, CoinsKept()))
      raise = gun;
    else if (secondOpen && SecondLags(*gun, *second, CoinsKept()))
      raise = second;
    if (!shopLeft_ && raise && now - since_ < kShopLimit) {
      if (shop->displayWeapon == raise) {
        Tap(Under(shop->Info_Upgrade.get(), "UpgradeButton"), now);
        return true;
      }
      if (auto* grid = shop->allItemController.get())
        for (auto& ref : grid->cellList) {
          game::AllItemCell* cell = ref.get();
          if (!cell || !Live(&cell->object())) continue;
          platform::Button* box = cell->weapon1 == raise ? cell->Down_Btn_1st.get()
                                  : cell->weapon2 == raise ? cell->Down_Btn_2nd.get()
                                                           : nullptr;
          if (box && Tap(&box->object(), now)) return true;
        }
      // Its box not on the screen: the list swiped toward it.
      if (SwipeToward(*shop, raise)) return true;
    }
    // Bombs from what the guns leave.
    if (!shopLeft_ && now - since_ < kShopLimit && ShopBombStep(*shop, now)) return true;
    if (Tap(shop->TheExit.get(), now)) shopLeft_ = true;
    return true;
  }
  if (shopEntered_) {
    // Out again once the street is back: what the visit bought.
    if (Player()->IsLockedStreetUI) return true;
    // Levels count for the gun worn all visit; a gun put on or bought
    // counts as such.
    // Levels count for the gun they were bought for, also when a swap in
    // the visit moved it to the other slot.
    const auto& weapons = *game::StaticHelper::GetUserProfile()->getUserWeaponMap();
    if (auto it = weapons.find(wornAtEntry_); wornAtEntry_ != 0 && it != weapons.end() && it->second)
      gunLevelsBought_ += it->second->getLevel() - levelAtEntry_;
    if (auto it = weapons.find(secondAtEntry_); secondAtEntry_ != 0 && it != weapons.end() && it->second)
      secondLevelsBought_ += it->second->getLevel() - secondLevelAtEntry_;
    if (gun && gun->getId() != wornAtEntry_) ++gunsWorn_;
    if (auto second = SecondGun(); second && second->getId() != secondAtEntry_) ++secondGunsWorn_;
    auto secondNow = SecondGun();
    const bool changed = Coins() != coinsAtEntry_ || !gun || gun->getId() != wornAtEntry_ ||
                         (secondNow ? secondNow->getId() : 0) != secondAtEntry_;
    fruitlessAtLevel_ = changed ? -1 : game::StaticHelper::GetUserProfile()->getUserLevel();
    fruitlessCoins_ = Coins();
    gunsBought_ += OwnedGuns() - ownedAtEntry_;
    if (auto med = BossMedicine()) {
      medkitsBought_ += std::max(0, med->getAmount() - medkitsAtEntry_);
      if (WornMedicine() == med && !medicWornAtEntry_) ++medkitsWorn_;
    }
    BombsAtExit();
    gunCoinsSpent_ += coinsAtEntry_ - Coins();
    shopEntered_ = false;
    return false;
  }
  if (now - since_ >= kWalkLimit) {
    ++walksGivenUp_;
    return false;
  }
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* stands = game::CityObjectScript::GetInstance().get();
  // Only the weapon shop's own popup is taken: the way there may pass the
  // garage's stand, whose page has no guns (the visit went in there, found
  // nothing to raise and left the coins unspent until the next level).
  if (hud && Live(hud->NPCInter_UI) && stands && stands->Weapon_Stand && stands->Weapon_Stand->isPlayerNear) {
    Stop();
    if (now - lastTap_ >= kScreenStep) Tap(Under(hud->NPCInter_UI.get(), "NPCInter_Btn"), now);
    return true;
  }
  if (!stands || !Live(stands->Weapon_Stand)) return false;
  WalkTo(At(stands->Weapon_Stand->object()), kStandReach);
  return true;
}

void TownPlayer::DriveAt(platform::Vec3 to) {
  game::PlayerController& p = *Player();
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* driver = game::DriverScript::GetInstance().get();
  if (!hud || !driver) return;
  const double now = Now();
  const platform::Transform& car = driver->transform();
  const platform::Vec3 at = car.position();
  if (drivenFrom_ < 0) drivenFrom_ = now;
  platform::Vec3 d = to - at;
  d.y = 0;
  const platform::Vec3 ahead = car.forward();
  const float turn = platform::Math::Atan2(d.x, d.z) - platform::Math::Atan2(ahead.x, ahead.z);
  const float off = std::atan2(std::sin(turn), std::cos(turn));
  const bool back = now < reverseUntil_;
  // Full lock beyond a quarter turn; backwards the wheel turns the other way.
  const float steer = std::clamp(off / 0.8f, -1.0f, 1.0f) * (back ? -1.0f : 1.0f);
  hands_.Stick(kStickPath, {steer, 1.0f});
  // Nose on it and near: off the pedals, the sight put on its body (its
  // riders sit above it and cannot be shot out of it); the gun fires by itself.
  if (!back && std::abs(off) < kAimedAt && d.magnitude() < kShootFrom) {
    hands_.ReleaseHold();
    Look(to + platform::Vec3{0, kCarBody, 0}, false);
    driveCheckSince_ = -1;
    return;
  }
  hands_.ReleasePad();
  // The view left off the car's heading by the sight: the car camera button
  // turns it back over the bonnet.
  if (const platform::SceneObject* eye = p.TheCam.get()) {
    const platform::Vec3 view = eye->transform().forward();
    const float away = std::abs(platform::Math::Atan2(view.x, view.z) - platform::Math::Atan2(ahead.x, ahead.z)) *
                       platform::Math::Rad2Deg;
    if (std::min(away, 360.0f - away) > kViewOffCar && now - lastTap_ >= kScreenStep &&
        Tap(Under(hud->CarDrivingBtn.get(), "CarCamBtn"), now)) {
      ++carCamResets_;
      return;
    }
  }
  Pedals(at, now, back, off, *driver, *hud);
}

void TownPlayer::Pedals(platform::Vec3 at, double now, bool back, float off, const game::DriverScript& driver,
                        const game::BattleUIManager& hud) {
  // Stuck against a house or a wall: backwards on the brake for a moment.
  if (driveCheckSince_ < 0 || now - driveCheckSince_ >= kStuckCheck) {
    platform::Vec3 moved = at - driveCheckAt_;
    moved.y = 0;
    if (driveCheckSince_ >= 0 && now >= reverseUntil_ && moved.magnitude() < kStuckMove) {
      reverseUntil_ = now + kReverse;
      ++reverses_;
    }
    driveCheckAt_ = at;
    driveCheckSince_ = now;
  }
  // Off to the side at speed the car would only circle it: the brake until
  // the wheel brings the nose round, then the accelerator again.
  const bool turning = !back && std::abs(off) > kAimedAt && driver.speed > kTurnSpeed;
  if (turning && !braking_) ++brakings_;
  braking_ = turning;
  hands_.Hold(back || turning ? hud.Car_Brake.get() : hud.Car_Step.get());
}

void TownPlayer::FightStep() {
  std::vector<platform::Vec3> enemies;
  if (auto* run = game::FPSGameCanter::GetInstance().get())
    for (auto& ref : run->NPC) {
      game::NPCScript* n = ref.get();
      if (n && n->isAlive && n->isEnemy && Live(&n->object())) enemies.push_back(At(n->object()));
    }
  FightTargets(enemies);
}

bool TownPlayer::CareForGuns(const platform::Vec3* enemy) {
  game::PlayerController& p = *Player();
  const platform::Vec3 at = Body(p).position();
  auto* hud = game::BattleUIManager::GetInstance().get();
  // Away from the enemy, or up at the sky when none is known.
  const bool level = enemy != nullptr;
  platform::Vec3 away = at + platform::Vec3{0, 20, 0};
  if (enemy) {
    away = at - (*enemy - at);
  } else if (const platform::SceneObject* eye = p.TheCam.get()) {
    platform::Vec3 ahead = eye->transform().forward();
    ahead.y = 0;
    away = at + ahead + platform::Vec3{0, 20, 0};
  }
  // A gun in hand whose magazine and reserve are spent (the HUD reads "0/0")
  // keeps starting empty reloads while its sight rests on an enemy, and the
  // switch waits for a reload: the view turns away, then the switch button
  // brings the next weapon: the second gun, and after a spent second gun (or
  // with none worn) the melee weapon, which needs no bullets. Without it a
  // fight whose guns ran dry would stand facing its enemies until the end.
  // Seated, only a gun with rounds is worth the switch (the melee weapon
  // reaches no one from the car), and the released fire button ducks the
  // gunner, which ends the empty reloads.
  const int32_t reserve = p.currentWeaponNumber == 0 ? p.weapon1_MaxCap : p.currentWeaponNumber == 1 ? p.weapon2_MaxCap : 0;
  const bool otherLoaded = (p.currentWeaponNumber != 0 && p.theWeapon1 && p.weapon1_frontCap + p.weapon1_MaxCap > 0) ||
                           (p.currentWeaponNumber != 1 && p.theWeapon2 && p.weapon2_frontCap + p.weapon2_MaxCap > 0);
  if (p.currentWeaponNumber >= 0 && p.bullet < 1 && reserve < 1 && hud && (!p.IsCarSeated() || otherLoaded)) {
    Steer({0, 0});
    hands_.ReleaseHold();
    if (!p.IsCarSeated()) Look(away, level);
    if (!p.CheckReloading() && !p.IsSwitchingWeapon && hud->SwitchGunBtn &&
        Now() - lastTap_ >= kScreenStep)
      Tap(&hud->SwitchGunBtn->object(), Now());
    return true;
  }
  // The melee weapon in hand while a gun has rounds again (a fall and a new
  // mission fill the guns, not the hand): the switch button takes the gun.
  if (p.currentWeaponNumber < 0 && hud && hud->SwitchGunBtn && !p.IsSwitchingWeapon &&
      !p.CheckReloading() &&
      ((p.theWeapon1 && p.weapon1_frontCap + p.weapon1_MaxCap > 0) ||
       (p.theWeapon2 && p.weapon2_frontCap + p.weapon2_MaxCap > 0)) &&
      Now() - lastTap_ >= kScreenStep) {
    Tap(&hud->SwitchGunBtn->object(), Now());
    return true;
  }
  return false;
}

void TownPlayer::FightTargets(const std::vector<platform::Vec3>& enemies, bool boss) {
  game::PlayerController& p = *Player();
  const platform::Vec3 at = Body(p).position();
  const platform::Vec3* target = nullptr;
  float best = 0;
  for (const platform::Vec3& e : enemies) {
    const float d = (e - at).magnitude();
    if (!target || d < best) target = &e, best = d;
  }
  if (!target) {
    Stop();
    return;
  }
  const platform::Vec3 to = *target;
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (CareForGuns(&to)) return;
  // On foot the gun fires by itself once its sight rests on the enemy.
  // Closer when the sight finds nothing: the enemy stands behind a house.
  // The melee weapon reaches only a step away. Pressed against the enemy
  // the eye stands in its body and sees past it: a step back.
  const bool melee = p.gun_type == game::PlayerController::kCQBType;
  const float reach = melee ? kMelee : boss ? kBossDistance : kKeepDistance;
  if (boss && !melee && !p.IsCarSeated() && best < kBossDistance - 2 && (p.aimTarget.get() || best < kBossBackOff)) {
    // A map boss shoots from afar and hits hardest close by: the player
    // fights it from as far as its red aimer still finds it, backing off as
    // it comes along the crossing roads, where no house stands (a body
    // pushed into a house sinks under the ground), the sight kept on the boss.
    platform::Vec3 origin{};
    if (auto* holder = game::MapDataHolder::GetInstance().get(); holder && holder->MapCenter)
      origin = holder->MapCenter->transform().position();
    platform::Vec3 goal = at;
    float far = (at - to).magnitude();
    for (int axis = 0; axis < 2; ++axis)
      for (int k = -kRoadMarks; k <= kRoadMarks; ++k) {
        const float along = static_cast<float>(k) * kBossStep;
        const platform::Vec3 mark = origin + (axis == 0 ? platform::Vec3{along, 0, 0} : platform::Vec3{0, 0, along});
        platform::Vec3 step = mark - at;
        step.y = 0;
        platform::Vec3 gap = mark - to;
        gap.y = 0;
        if (step.magnitude() > 2 * kBossStep || gap.magnitude() <= far) continue;
        goal = mark;
        far = gap.magnitude();
      }
    platform::Vec3 d = way_.Next(at, goal, Now()) - at;
    d.y = 0;
    if (d.magnitude() < 0.3f) {
      Steer({0, 0});
    } else {
      const float off = Heading(d);
      Steer({std::sin(off), std::cos(off)});
    }
  } else if (!p.IsCarSeated() && !p.aimTarget.get() && best < kTooClose) {
    platform::Vec3 d = at - to;
    d.y = 0;
    const float off = Heading(d);
    Steer({std::sin(off), std::cos(off)});
  } else if (best > reach || (!p.aimTarget.get() && best > kCloseIn && !p.IsCarSeated())) {
    platform::Vec3 d = (p.IsCarSeated() ? to : way_.Next(at, to, Now())) - at;
    d.y = 0;
    const float off = Heading(d);
    Steer({std::sin(off), std::cos(off)});
  } else if (boss && !melee && !p.IsCarSeated()) {
    // Its aimed shots fly where the player stood when they left: a step to
    // the side, turned about every kStrafeTurn seconds, lets them pass.
    if (strafeSince_ < 0 || Now() - strafeSince_ >= kStrafeTurn) {
      strafeSide_ = -strafeSide_;
      strafeSince_ = Now();
      ++sideSteps_;
    }
    Steer({strafeSide_, 0});
  } else {
    Steer({0, 0});
  }
  // At a boss's distance a long burst throws its rounds past it: the sight
  // is lifted over it while the spread closes.
  const bool settle = boss && !p.IsCarSeated() && SpreadSettles(p, best);
  Look(to + platform::Vec3{0, 1.0f + (settle ? kSettleLift : 0.0f), 0}, false);
  if (boss) {
    PressGunSkill(p);
    UseMedkit(p);
    ThrowBomb(p, best);
  }
  if (p.bullet < 1 && !p.CheckReloading() && hud)
    if (platform::Transform* reload = hud->object().transform().Find("ReloadBtn")) Tap(&reload->object(), Now());
  // Seated in a car the gun fires only while the fire button is held, and
  // only with the sight on an enemy.
  if (hud && Live(hud->FireBtn) && p.IsCarSeated() && p.aimTarget.get())
    hands_.Hold(hud->FireBtn.get());
  else
    hands_.ReleaseHold();
}

void TownPlayer::PressGunSkill(game::PlayerController& p) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  platform::SceneObject* button = hud ? hud->GunSkillBtn.get() : nullptr;
  if (!button || !button->activeInHierarchy() || p.IsCarSeated() || !p.aimTarget.get() || p.bullet < 1) return;
  // The fight's opening tour and cut-in hold the street: the button still
  // shows, but rounds fired then hurt nothing (the burst alone spent a hand
  // gun's magazine that way before the fight began).
  if (p.IsLockedStreetUI) return;
  // Ready: a gun in hand with a skill left, not mid-reload or mid-skill.
  if (p.currentWeaponNumber < 0 || p.reloading != 0 || p.IsSkilling || p.IsSwitchingWeapon) return;
  if ((p.currentWeaponNumber == 0 ? p.gunSkillLeft_1 : p.gunSkillLeft_2) < 1) return;
  // The spread skill's pellets go wide at a boss's distance.
  const auto& gun = p.currentWeaponNumber == 0 ? p.theWeapon1 : p.theWeapon2;
  if (gun && game::PlayerController::SkillOf(gun->getId()) == game::PlayerController::GunSkill::Remain) return;
  if (hands_.Tap(button)) ++gunSkills_;
}

bool TownPlayer::SpreadSettles(const game::PlayerController& p, float distance) {
  if (p.currentWeaponNumber < 0 || p.gun_type == game::PlayerController::kCQBType) {
    settling_ = false;
    return false;
  }
  const float degrees = p.spreadMaxEffect * p.GetSpreadRatio();
  const float wide = distance * std::tan(degrees * platform::Math::Deg2Rad);
  if (wide >= kSettleWidth) {
    if (!settling_) ++spreadPauses_;
    settling_ = true;
  } else if (wide <= kSettledWidth) {
    settling_ = false;
  }
  return settling_;
}

int32_t TownPlayer::SkillRank(int32_t id, const std::vector<int32_t>& wornTypes) {
  // A map boss outlasts both guns' rounds: a saved round is worth more than
  // any other skill there, then the worn guns' damage (5 % a level on every
  // round) and their reserves (2 % a level); the general page's others last.
  if (id == static_cast<int32_t>(game::UserKey::Skill::Skill_ETC_AMMO_SAVE)) return 0;
  const int32_t group = id / 100, skill = id % 100;
  if (skill == 0) return -1;  // a group's own row, never on the page
  for (const int32_t type : wornTypes)
    if (group == 8 + type) {
      if (skill == 2) return 1;
      if (skill == 1) return 2;
    }
  return group == 12 ? 3 : -1;
}

bool TownPlayer::SkillBefore(const game::UserSetting& a, const game::UserSetting& b, const std::vector<int32_t>& wornTypes) {
  const int32_t ra = SkillRank(a.getIntValue(), wornTypes), rb = SkillRank(b.getIntValue(), wornTypes);
  if (ra != rb) return ra >= 0 && (rb < 0 || ra < rb);
  return a.getDoubleValue() < b.getDoubleValue();
}

bool TownPlayer::Tap(platform::SceneObject* button, double now) {
  if (!button || !hands_.Tap(button)) return false;
  lastTap_ = now;
  if (phase_ == Phase::Story) ++storyPresses_;
  return true;
}

namespace {
// While the HUD's black cover fades in or out, a player waits.
bool Covered() {
  auto* hud = game::BattleUIManager::GetInstance().get();
  return hud && hud->Black && Live(&hud->Black->object());
}
}  // namespace

namespace {
// A tutorial speaks while its press area or message button shows; a
// finished one's object may stay shown with neither.
bool Speaking(const game::NewTutorScript* t) {
  return t && Live(&t->object()) && (Live(t->ScreenPress) || Live(t->TutorMsgBtn));
}
}  // namespace

namespace {
// The giver's popup on the screen: shown and slid in (one opened while the
// street was locked may stay shown off the screen's edge, where no one sees it).
bool GiverPopupShown() {
  auto* opener = game::MissionOpenerScript::GetInstance().get();
  return opener && Live(opener->Scaler) && opener->Move && std::abs(opener->Move->anchoredPosition().x) < 1;
}
}  // namespace

bool TownPlayer::TutorTap(double now) {
  if ((lastTap_ >= 0 && now - lastTap_ < kTapStep) || Covered()) return false;
  game::NewTutorScript* t = Tutor();
  // The level-up popup covers the screen: closed once it has slid in, unless
  // a tutorial speaks over it.
  if (auto* up = game::LvUpUnlockScript::GetInstance().get(); up && Live(up->Whole) && up->Scaler &&
                                                             std::abs(up->Scaler->anchoredPosition().y) < 1 &&
                                                             !Speaking(t))
    return Tap(Under(&up->Scaler->object(), "Close"), now);
  if (!t || !Live(&t->object())) return false;
  // The name panel, once it has slid in.
  if (auto* panel = t->NameInputter.get(); panel && Live(&panel->object()) && std::abs(panel->anchoredPosition().y) < 1) {
    // Typed on the keyboard; the confirm waits for a name in the field.
    if (auto* label = t->name.get(); label && label->text().empty()) {
      platform::SceneObject* box = Under(&panel->object(), "NameField");
      auto* field = box ? box->Get<platform::TextInput>() : nullptr;
      return field && hands_.Type(*field, kName);
    }
    return Tap(Under(&panel->object(), "Confirm"), now);
  }
  // The story takes a press only once its press block is over.
  if (!t->canPress) return false;
  if (Live(t->TutorMsgBtn) && Tap(&t->TutorMsgBtn->object(), now)) return true;
  return Live(t->ScreenPress) && Tap(&t->ScreenPress->object(), now);
}

bool TownPlayer::StoryTap(double now) {
  if ((lastTap_ >= 0 && now - lastTap_ < kTapStep) || Covered()) return false;
  if (auto* chooser = game::CameraPPBDetector::GetInstance().get(); chooser && Live(chooser->SSAOsetter_rect) &&
                                                                    Tap(Under(&chooser->SSAOsetter_rect->object(), ViewChoice()), now))
    return true;
  if (TutorTap(now)) return true;
  game::NewTutorScript* t = Tutor();
  const int32_t step = t ? t->stageNo : 0;
  // The weapon shop's tutorial: the gun its hand shows (the first column's
  // lower entry) bought, then equipped, then out through the exit it shows.
  if (auto* hub = game::NewShopUIScript::GetInstance().get(); hub && hub->oneShop.get() && Live(&hub->oneShop->object())) {
    game::OneShopScript& shop = *hub->oneShop;
    if (game::KavoCenter::Status() == 10) {
      if (step != 3540) return false;
      auto* grid = shop.allItemController.get();
      game::AllItemCell* first = grid && !grid->cellList.empty() ? grid->cellList[0].get() : nullptr;
      if (first && Live(first->Down_Buy_2nd)) return Tap(first->Down_Buy_2nd.get(), now);
      if (first && Live(first->Down_Equip_2nd)) return Tap(first->Down_Equip_2nd.get(), now);
      if (Live(shop.TheExit)) return Tap(shop.TheExit.get(), now);
      // Both gun slots already worn (a profile that played the stages): the
      // lower badge frees slot 2, so that the box's equip counts.
      return first && Live(first->Down_Equiped_2nd) && Tap(first->Down_Equiped_2nd.get(), now);
    }
    // Walked into after the story (a revival beside its stand): out again.
    if (Live(shop.TheExit) && Tap(shop.TheExit.get(), now)) return true;
  }
  // A stand's offer: the weapon shop's door.
  if (auto* hud = game::BattleUIManager::GetInstance().get(); hud && Live(hud->NPCInter_UI) && game::KavoCenter::Status() == 10)
    return Tap(Under(hud->NPCInter_UI.get(), "NPCInter_Btn"), now);
  // The giver's popup, once it has slid in.
  if (auto* opener = game::MissionOpenerScript::GetInstance().get(); opener && Live(opener->Scaler) && opener->Move &&
                                                                     std::abs(opener->Move->anchoredPosition().x) < 1)
    return DeclineChase(*opener, now) || Tap(Under(&opener->Move->object(), "Play"), now);
  if (auto* cut = game::CutSceneScript::GetInstance().get()) {
    // A map boss's cut-in: its button gives the camera back.
    if (Live(cut->BossHead_UI) && Live(cut->BossHead_btn) && Tap(&cut->BossHead_btn->object(), now)) return true;
    if (cut->canStartMission && Tap(Under(cut->MissionStarter_UI ? &cut->MissionStarter_UI->object() : nullptr, "StartMission"), now))
      return true;
    // The result panel's exit, once the first mission's closing words are
    // over; once only: the panel keeps it shown while it closes.
    if (Live(cut->MissionEnder_Exit) && Live(cut->MissionEnder_Lower) && !Speaking(t) &&
        Tap(&cut->MissionEnder_Exit->object(), now))
      return true;
  }
  return false;
}

namespace {
// What the worn guns carry into a mission (a mission fills the magazine and
// the reserve) times the damage of a round.
double CarriedDamage(const game::PlayerController& p) {
  double total = 0;
  for (const auto& worn : {p.theWeapon1, p.theWeapon2}) {
    if (!worn) continue;
    const game::UserWeapon& w = *worn;
    const int32_t magazine = w.getMaxBullet();
    const double reserve = std::trunc(static_cast<double>(std::max(magazine, 5)) *
                                      game::PlayerController::ReserveFactor(w.getGunType()) *
                                      (1.0 + game::StaticHelper::GetSkillAmmoPlus(w.getGunType())));
    total += (magazine + reserve) * RoundDamage(w);
  }
  return total;
}

// A chase from the self-driving car asks for as many police cars or
// helicopters as its range may draw (the popup does not say how many), each
// with 200 + 4 hit points a floor; with no refill during the mission, guns
// that fall short leave the last one standing (its riders, shot out, no
// longer fire) and the mission can neither be won nor lost. Guns that carry
// only the fewest left a fourth police car of floor 33 at 147 HP. With
// `fewest` (no other mission left on the map) the fewest must do.
bool ChaseBeyondGuns(const game::MissionOpenerScript& opener, const game::PlayerController& p, bool fewest) {
  // The popup names the mission's kind.
  const std::string shown = opener.Description ? opener.Description->text() : std::string();
  int32_t type = -1;
  for (const int32_t chase : {4, 8})
    if (!shown.empty() && shown == game::GameText::GetCityMissionName(chase)) type = chase;
  if (type < 0) return false;
  const int32_t floor = game::StaticHelper::GetFloor();
  const auto range = game::CityMissionScript::getMinMaxByStage(type, floor);
  const int32_t cars = fewest ? std::max(1, range[0]) : std::max({1, range[0], range[1] - 1});
  const double needed = cars * (200.0 + 200.0 * 0.02 * floor);
  return CarriedDamage(p) < TownPlayer::kChaseMargin * needed;
}
}  // namespace

bool TownPlayer::DeclineChase(const game::MissionOpenerScript& opener, double now) {
  const game::PlayerController* p = Player();
  if (!p || !opener.casheMission || !opener.Move || !ChaseBeyondGuns(opener, *p, chaseFallback_)) return false;
  if (!Tap(Under(&opener.Move->object(), "Exit"), now)) return false;
  ++chasesDeclined_;
  // Declined even at its fewest cars: not waiting for this player until the
  // guns or the level grow.
  if (chaseFallback_) {
    hopelessChases_.insert(opener.casheMission->getIntValue());
    hopelessMark_ = StrengthMark();
  }
  // Its row reads "city_slot": that giver is tried last on this map.
  const std::string& where = opener.casheMission->getStringValue();
  int32_t slot = -1;
  if (const size_t cut = where.find('_');
      cut != std::string::npos && platform::TextFormat::TryParseInt(where.substr(cut + 1), slot) && slot >= 0) {
    triedGivers_.insert(slot);
    chaseGivers_.insert(slot);
  }
  return true;
}

void TownPlayer::StoryMove() {
  game::PlayerController& p = *Player();
  if (p.IsLockedStreetUI) {
    Stop();
    return;
  }
  if (auto* yard = game::ShipYardScript::GetInstance().get()) {
    std::vector<platform::Vec3> guys;
    if (game::NewTutorScript* t = Tutor())
      for (const auto& g : t->GetGangster())
        if (auto* n = g.get(); n && n->isAlive && n->isStartGame && Live(&n->object())) guys.push_back(At(n->object()));
    if (!guys.empty()) {
      FightTargets(guys);
      return;
    }
    Stop();
    // The marked place on the quay, then the car.
    if (Live(yard->Aboard_GoArea))
      WalkTo(At(yard->Aboard_GoArea->object()));
    else if (Live(yard->Car_TheCar) && yard->Car_EnterArea)
      WalkTo(At(yard->Car_EnterArea->object()));
    return;
  }
  auto* stands = game::CityObjectScript::GetInstance().get();
  if (!stands) return;
  if (game::KavoCenter::Status() == 10) {
    auto* hud = game::BattleUIManager::GetInstance().get();
    if (Live(stands->Weapon_Stand) && !(hud && Live(hud->NPCInter_UI))) WalkTo(At(stands->Weapon_Stand->object()));
    else Stop();
    return;
  }
  if (game::KavoCenter::Status() == 20) StoryMission();
}

void TownPlayer::Won(const game::CityMissionScript& missions) {
  ++missionsWon_;
  if (!missions.playingMission) return;
  const int32_t type = missions.PlayingType();
  if (type > 9999) {
    ++bossesBeaten_;
    bossLostAtLevel_ = -1;
  } else {
    typesWon_.insert(type);
  }
}

void TownPlayer::Lost(const game::CityMissionScript& missions) {
  ++missionsLeft_;
  // The giver of a mission that beat the player is tried last on this map:
  // the others' missions first (its row reads "city_slot"). A map boss has
  // its own rule below.
  if (missions.playingMission && missions.PlayingType() <= 9999) {
    const std::string& where = missions.playingMission->getStringValue();
    int32_t slot = -1;
    if (const size_t cut = where.find('_');
        cut != std::string::npos && platform::TextFormat::TryParseInt(where.substr(cut + 1), slot) && slot >= 0)
      triedGivers_.insert(slot);
  }
  // A map boss that beat the player waits until the next level.
  if (missions.playingMission && missions.PlayingType() > 9999)
    bossLostAtLevel_ = game::StaticHelper::GetUserProfile()->getUserLevel();
}

void TownPlayer::StoryMission() {
  auto* missions = game::CityMissionScript::GetInstance().get();
  if (!missions) return;
  // The last mission's row stays after its end: a win marks it over, a
  // loss (the player fell) only ends its play, and it is taken again at the
  // giver.
  if (missionCounted_ && !missions->IsPlayingMission()) {
    if (missions->isMissionOver)
      Won(*missions);
    else
      Lost(*missions);
    missionCounted_ = false;
  }
  if (missions->playingMission && missions->isMissionOver) {
    Stop();
    return;
  }
  if (missions->IsPlayingMission()) {
    if (!missionCounted_) {
      missionCounted_ = true;
      if (leftInPlay_ != missions->playingMission->getIntValue()) {
        ++missionsTaken_;
        if (missions->PlayingType() > 9999) ++bossesFought_;
        else highestMission_ = std::max(highestMission_, static_cast<int64_t>(missions->playingMission->getIntValue()));
      } else {
        --missionsLeft_;  // the same mission, still in play
      }
      leftInPlay_ = -1;
    }
    // A spent gun is switched whether or not an enemy is in sight: one
    // may come, or the mission may want the street's people.
    if (CareForGuns(nullptr)) return;
    game::PlayerController& p = *Player();
    const platform::Vec3 at = Body(p).position();
    // At the wheel: after the fleeing vehicle the arrow points at (its riders
    // cannot be shot out of it; the car can).
    if (p.GetIsDrivingCar()) {
      platform::SceneObject* arrow = p.ArrowTarget.get();
      auto* prey = Live(arrow) ? arrow->Get<game::VehicleScript>() : nullptr;
      if (prey && prey->isAlive && prey->isEnemy) {
        DriveAt(At(*arrow));
      } else {
        hands_.ReleaseHold();
        Steer({0, 0});
      }
      return;
    }
    // The enemies in sight first: the run's, the spawner's and the points' guards.
    std::vector<platform::Vec3> enemies;
    auto add = [&](game::NPCScript* n) {
      if (n && n->isAlive && n->isEnemy && Live(&n->object()) && (At(n->object()) - at).magnitude() <= kSight)
        enemies.push_back(At(n->object()));
    };
    if (auto* run = game::FPSGameCanter::GetInstance().get())
      for (auto& r : run->NPC) add(r.get());
    if (auto* center = game::EnemyCenter::GetInstance().get())
      for (auto& r : center->enemy_list) add(r.get());
    game::MissionPointScript* mp = missions->GetMissionPoint();
    const bool bossFight = missions->PlayingType() > 9999;
    if (mp && !bossFight)
      for (auto& t : mp->triggerPoint)
        if (auto* point = t.get())
          for (auto& g : point->GetNpc()) add(g.get());
    // A map boss, wherever it stands in its arena.
    if (auto* center = game::EnemyCenter::GetInstance().get())
      for (auto& b : center->GetTheBossList())
        if (auto* boss = b.get(); boss && boss->isAlive && Live(&boss->object())) enemies.push_back(At(boss->object()));
    // A chase's car, which the screen's arrow points at: the gunner turns its
    // sight on it (its riders cannot be shot out of it; the car can).
    if (enemies.empty() && p.IsCarSeated())
      if (platform::SceneObject* arrow = p.ArrowTarget.get(); Live(arrow))
        if (auto* car = arrow->Get<game::VehicleScript>(); car && car->isAlive && car->isEnemy)
          enemies.push_back(VehicleMark(*car));
    if (!enemies.empty()) {
      FightTargets(enemies, bossFight);
      return;
    }
    // A street fight's last enemies may stand farther: sought out wherever
    // they are once no way point is left to walk.
    std::vector<platform::Vec3> farther;
    auto addFar = [&](game::NPCScript* n) {
      if (n && n->isAlive && n->isEnemy && Live(&n->object())) farther.push_back(At(n->object()));
    };
    if (auto* run = game::FPSGameCanter::GetInstance().get())
      for (auto& r : run->NPC) addFar(r.get());
    if (auto* center = game::EnemyCenter::GetInstance().get()) {
      for (auto& r : center->enemy_list) addFar(r.get());
      // Enemies that come by car: the car, which the sight finds as well.
      if (farther.empty())
        for (auto& r : center->GetAliveCarList())
          if (platform::SceneObject* o = r.get(); Live(o))
            if (auto* car = o->Get<game::VehicleScript>(); car && car->isAlive && car->isEnemy)
              farther.push_back(VehicleMark(*car));
    }
    // Then into the nearest way point still to clear, to stand in it; route
    // points in their order, the first whose guards still stand. The view
    // pad's finger stays down for the walk's turns: lifted and put down
    // again each frame it would tap whatever button lies under it.
    hands_.ReleaseHold();
    const game::TriggerPointScript* goal = nullptr;
    float best = 0;
    if (mp)
      for (auto& t : mp->triggerPoint) {
        auto* point = t.get();
        if (!point || !point->isAlive || !Live(&point->object())) continue;
        if (point->poinType == game::PointType::checkPoint_ClearMan) {
          bool standing = false;
          for (auto& g : point->GetNpc())
            if (g.get() && g->isAlive) standing = true;
          if (!standing) continue;
          goal = point;
          break;
        }
        const float d = (At(point->object()) - at).magnitude();
        if (!goal || d < best) goal = point, best = d;
      }
    if (!goal) {
      if (!farther.empty())
        FightTargets(farther);
      else
        Stop();
      return;
    }
    // To its middle: its box counts a player inside it, not one beside it.
    // A box entered during a fight may not count the stay: out and in again.
    const double now = Now();
    const platform::Vec3 to = At(goal->object());
    if (now < stepOutUntil_) {
      WalkTo(to + platform::Vec3{kStepOut, 0, 0}, kStandReach);
      return;
    }
    if (WalkTo(to, kStandReach) && goal->poinType == game::PointType::timer && !goal->timming) {
      if (idleInPointSince_ < 0) idleInPointSince_ = now;
      if (now - idleInPointSince_ >= kPointWait) {
        stepOutUntil_ = now + kPointWait;
        idleInPointSince_ = -1;
      }
    } else {
      idleInPointSince_ = -1;
    }
    return;
  }
  // To the first giver shown; its popup opens on arrival.
  if (GiverPopupShown()) {
    Stop();
    return;
  }
  if (auto* stands = game::CityObjectScript::GetInstance().get())
    for (auto& giver : stands->MissionNPC_Stand)
      if (Live(giver)) {
        WalkTo(At(giver->object()));
        return;
      }
}

namespace {

// The gate side (0 to 3) of the first step on the shortest open route from
// `from` to `to` over the grid, or -1 when the level opens none.
int FirstStep(int32_t from, int32_t to, int32_t level) {
  std::map<int32_t, int> firstSide{{from, -1}};
  std::deque<int32_t> open{from};
  while (!open.empty()) {
    const int32_t at = open.front();
    open.pop_front();
    if (at == to) return firstSide[at];
    for (int side = 0; side < 4; ++side) {
      const std::string next = game::BigMapCenter::FindNextMap(kGateNames[side], at);
      const int32_t pos = std::atoi(next.c_str());
      if (pos < 1 || firstSide.count(pos) || game::BigMapCenter::getMapUnlockLvByMapPos(pos) > level) continue;
      firstSide[pos] = at == from ? side : firstSide[at];
      open.push_back(pos);
    }
  }
  return -1;
}

// A grid position whose town holds owned buildings with coins to collect, other than `here`.
int32_t MapWithIncome(int32_t here) {
  const auto& cities = *game::StaticHelper::GetUserProfile()->getUserCityMap();
  for (int32_t pos = 1; pos <= game::BigMapCenter::kMaps; ++pos) {
    if (pos == here) continue;
    auto it = cities.find(game::BigMapCenter::PosToMapId(pos));
    if (it == cities.end() || !it->second) continue;
    for (const auto& [slot, b] : *it->second->getBuildingMap())
      if (b && b->getLevel() >= 1 && b->getStoredCoin() >= 1 &&
          b->getStoredCoin() >= TownPlayer::kCrossForHours * b->getFinishTime())
        return pos;
  }
  return -1;
}

// The first grid position the level opens, other than `here`, whose town
// `wanted` takes; -1 when none.
template <typename Wanted>
int32_t OtherOpenMap(int32_t here, int32_t level, Wanted wanted) {
  const auto& cities = *game::StaticHelper::GetUserProfile()->getUserCityMap();
  for (int32_t pos = 1; pos <= game::BigMapCenter::kMaps; ++pos) {
    if (pos == here || game::BigMapCenter::getMapUnlockLvByMapPos(pos) > level) continue;
    auto it = cities.find(game::BigMapCenter::PosToMapId(pos));
    if (it != cities.end() && it->second && wanted(*it->second)) return pos;
  }
  return -1;
}

// A grid position the level opens, other than `here`, whose town holds a
// mission in a giver's slot: a normal one first, else (`bosses`) a map
// boss; -1 when none.
int32_t MapWithMission(int32_t here, int32_t level, bool bosses, const std::set<int32_t>& skip) {
  return OtherOpenMap(here, level, [bosses, &skip](const game::UserCity& city) {
    for (const auto& [slot, row] : *city.getMissionMap())
      if (row && row->getIntValue() >= 0 && (row->getIntValue() <= 9999 || bosses) && !skip.count(row->getIntValue()))
        return true;
    return false;
  });
}

// A grid position the level opens, other than `here`, whose town offers a
// building the coins pay; -1 when none.
int32_t MapWithBuilding(int32_t here, int32_t level) {
  return OtherOpenMap(here, level, [](const game::UserCity& city) {
    for (const auto& [slot, b] : *city.getBuildingMap())
      if (b && b->getLevel() == 0 && static_cast<float>(Coins()) >= game::VelkFormula::GetBuildingPrice(*b)) return true;
    return false;
  });
}

}  // namespace

bool TownPlayer::PickGate() {
  auto* town = Town();
  if (!town) return false;
  const int32_t level = game::StaticHelper::GetUserProfile()->getUserLevel();
  const int32_t here = town->GetCurrentMapPos();
  int chosen = -1;
  // A building the coins pay elsewhere comes first, then coins waiting elsewhere.
  if (const int32_t shop = MapWithBuilding(here, level); shop > 0) chosen = FirstStep(here, shop, level);
  if (const int32_t income = MapWithIncome(here); chosen < 0 && income > 0) chosen = FirstStep(here, income, level);
  for (int side = 0; chosen < 0 && side < 4; ++side) {
    const int32_t next = town->FindNextMapRegionId(kGateNames[side]);
    if (next < 1 || game::BigMapCenter::getMapUnlockLvByMapPos(next) > level || visited_.count(next)) continue;
    chosen = side;
  }
  // Then missions waiting elsewhere: with none left here, a town that holds
  // some is where a player goes (a map boss's town only when no normal one
  // waits anywhere).
  if (const int32_t work = MapWithMission(here, level, false, hopelessChases_); chosen < 0 && work > 0)
    chosen = FirstStep(here, work, level);
  if (const int32_t boss = MapWithMission(here, level, true, hopelessChases_); chosen < 0 && boss > 0)
    chosen = FirstStep(here, boss, level);
  // Every open neighbour visited: the first open one.
  for (int side = 0; chosen < 0 && side < 4; ++side) {
    const int32_t next = town->FindNextMapRegionId(kGateNames[side]);
    if (next >= 1 && game::BigMapCenter::getMapUnlockLvByMapPos(next) <= level) chosen = side;
  }
  if (chosen < 0 || !Place(kGateNames[chosen])) return false;
  gateAt_ = Place(kGateNames[chosen])->transform().position();
  nextPos_ = town->FindNextMapRegionId(kGateNames[chosen]);
  return true;
}

bool TownPlayer::UseMapScreen(double now) {
  auto* screen = game::BigMapViewScript::GetInstance().get();
  if (!screen || !screen->Scaler) {
    platform::Log::Error("town: no map screen in \"Game\" to choose the next town on");
    return false;
  }
  const bool open = Live(&screen->Scaler->object());
  if (now - since_ >= kScreenLimit) {
    // Left as it stands: out through its exit if it shows.
    if (open) Tap(Under(&screen->Scaler->object(), "MapExit"), now);
    return false;
  }
  // Its pages have no cover to wait past.
  if (screenStep_ != 20 && now - lastTap_ < kScreenStep) return true;
  platform::SceneObject* body = &screen->Scaler->object();
  switch (screenStep_) {
    case 0:
      // The HUD's map button, under the street's mini map: one tap, then
      // the screen's cover closes and opens on it.
      if (open) {
        screenStep_ = 1;
        return true;
      }
      if (Tap(PlayerInput::FindByPath("TownMapBtn"), now)) {
        ++mapScreens_;
        skillsVisited_ = false;
        pageTap_ = 0;
        screenStep_ = 1;
      }
      return true;
    case 1:
      if (!open) return true;
      // Now and then its other pages, looked at and left as found.
      if (pageTaps_.empty() && mapScreens_ % kPagesEvery == 1 && pageTap_ == 0) {
        const double language = game::StaticHelper::GetUserSetting(game::UserKey::LanguageStatus)->getDoubleValue();
        const int own = std::clamp(static_cast<int>(language), 0, 2);
        using On = PageTap::On;
        using Kind = PageTap::Kind;
        pageTaps_ = {{On::Screen, "MiniMapTab"}, {On::Screen, "MiniMapTab", Kind::Drag}, {On::Screen, "ProfileTab"}, {On::Profile, "Panel/Estates", Kind::Read}, {On::Profile, "ProfileClose"},
                     {On::Screen, "IAPShopTab"}, {On::Shop, "Scaler/PackPageBtn"}, {On::Shop, "IAPShopClose"},
                     {On::Profile, "ProfileClose"}, {On::Screen, "OptionTab"}};
        for (const char* b : {"SSAOBtn", "VBulletBtn"})
          for (int twice = 0; twice < 2; ++twice) pageTaps_.push_back({On::Options, std::string("Scaler/") + b});
        AddCityViewTaps();
        pageTaps_.push_back({On::Options, "Scaler/EarthEyeQuestBtn"});
        pageTaps_.push_back({On::Options, "Scaler/EarthEyeDes/Exit"});
        pageTaps_.push_back({On::Options, "Scaler/LangageBtn_" + std::to_string(own == 0 ? 1 : 0)});
        pageTaps_.push_back({On::Options, "Scaler/LangageBtn_" + std::to_string(own)});
        for (const char* b : {"SoundBar", "MusicBar", "SenBar"}) {
          pageTaps_.push_back({On::Options, std::string("Scaler/") + b, Kind::BarAway});
          pageTaps_.push_back({On::Options, std::string("Scaler/") + b, Kind::BarBack});
        }
        pageTaps_.push_back({On::Options, "OptionClose"});
        AddTourTaps();
        pageTap_ = 0;
        pageTapSince_ = now;
        since_ = now;  // the screen's limit counts from here
        screenStep_ = 20;
        return true;
      }
      if (pageTaps_.empty() && pageTap_ == 0 && CityViewOffTaps(now)) {
        pageTapSince_ = now;
        since_ = now;
        screenStep_ = 20;
        return true;
      }
      // Points the levels gave, unspent: the skill page first.
      if (!skillsVisited_ && game::VelkFormula::GetSKilPointLeft() >= 1) {
        if (Tap(Under(body, "SkillTab"), now)) {
          skillsVisited_ = true;
          skillPointsAtOpen_ = game::VelkFormula::GetSKilPointLeft();
          skillPageTries_ = 0;
          screenStep_ = 10;
        }
        return true;
      }
      if (Tap(Under(body, "BigMapTab"), now)) screenStep_ = 2;
      return true;
    case 10: {
      // The skill wanted first (SkillRank) over the five pages: its page's
      // button when another page shows, then its ball, then (step 11) the
      // upgrade button. The page closed once the points are spent, no
      // wanted skill is left or the page does not come.
      auto* page = screen->SkillPage.get();
      if (!page || !Live(&page->object()) || game::VelkFormula::GetSKilPointLeft() < 1) {
        screenStep_ = 12;
        return true;
      }
      std::vector<int32_t> worn;
      if (const game::PlayerController* p = Player())
        for (const auto& gun : {p->theWeapon1, p->theWeapon2})
          if (gun) worn.push_back(gun->getGunType());
      std::shared_ptr<game::UserSetting> want;
      for (const auto* list : {&page->skill_ETC_list, &page->skill_HG_list, &page->skill_SMG_list, &page->skill_SNI_list,
                               &page->skill_SG_list})
        for (const auto& row : *list)
          if (row && row->getDoubleValue() < game::SkillPageScript::kMaxSkillLv && SkillRank(row->getIntValue(), worn) >= 0 &&
              (!want || SkillBefore(*row, *want, worn)))
            want = row;
      // Page 0 holds the general skills, 1 to 4 those of the gun classes in order.
      const int32_t onPage = want && want->getIntValue() / 100 != 12 ? want->getIntValue() / 100 - 7 : 0;
      if (want && page->page_id != onPage) {
        if (skillPageTries_++ >= kSkillPageTries) {
          screenStep_ = 12;
          return true;
        }
        Tap(Under(&page->object(), "Panel/PageBtn_" + std::to_string(onPage)), now);
        return true;
      }
      skillPageTries_ = 0;
      game::SkillIconInfo* pick = nullptr;
      if (want)
        for (auto& ref : page->ball_List) {
          game::SkillIconInfo* ball = ref.get();
          if (ball && Live(&ball->object()) && Live(ball->Scaler) && !Live(ball->UnlockMask) && ball->casheSetting == want)
            pick = ball;
        }
      if (!pick) {
        screenStep_ = 12;
        return true;
      }
      if (Tap(&pick->object(), now)) {
        pickedSkill_ = pick->casheSetting;
        screenStep_ = 11;
      }
      return true;
    }
    case 11: {
      auto* page = screen->SkillPage.get();
      if (page && page->casheSkill == pickedSkill_) Tap(Under(&page->object(), "Panel/UpgradeBtn"), now);
      screenStep_ = 10;
      return true;
    }
    case 20:
      if (LookAtPages(*screen, now)) return true;
      pageTaps_.clear();
      since_ = now;
      screenStep_ = 1;
      return true;
    case 12:
      if (auto* page = screen->SkillPage.get(); page && Live(&page->object())) {
        Tap(Under(&page->object(), "SkillClose"), now);
        return true;
      }
      // What the page's point count fell by.
      skillLevelsBought_ += std::max(0, skillPointsAtOpen_ - game::VelkFormula::GetSKilPointLeft());
      skillPointsAtOpen_ = 0;
      screenStep_ = 1;
      return true;
    case 2: {
      // The next town's point: its info page opens over the big map.
      auto it = screen->pointList.find(nextPos_);
      if (it == screen->pointList.end() || !it->second) {
        screenStep_ = 4;
        return true;
      }
      if (Tap(&it->second->object(), now)) screenStep_ = 3;
      return true;
    }
    case 3: {
      auto* page = screen->cityInfoPage.get();
      if (HoldInfoPage(now)) return true;
      if (page && screen->isCityInfo && page->casheCity && page->casheCity->getRegionId() == nextPos_) ++townPagesRead_;
      screenStep_ = 4;
      return true;
    }
    case 4:
      if (!open) return false;  // closed: on to the gate
      Tap(Under(body, "MapExit"), now);
      screenStep_ = 5;
      return true;
    default:
      return open || Player()->IsLockedStreetUI;
  }
}

bool TownPlayer::LookAtPages(game::BigMapViewScript& screen, double now) {
  if (pageTap_ >= pageTaps_.size()) return false;
  if (now - lastTap_ < kPageTapStep || listHands_.swiping()) return true;
  const PageTap& step = pageTaps_[pageTap_];
  platform::SceneObject* root = step.on == PageTap::On::Screen    ? &screen.Scaler->object()
                                : step.on == PageTap::On::Profile ? (screen.profilePage ? &screen.profilePage->object() : nullptr)
                                : step.on == PageTap::On::Shop    ? (screen.IAPPage ? &screen.IAPPage->object() : nullptr)
                                                                  : (screen.OptionPage ? &screen.OptionPage->object() : nullptr);
  platform::SceneObject* target = Under(root, step.path);
  const auto next = [this, now] {
    ++pageTap_;
    pageTapSince_ = now;
  };
  bool done = false;
  switch (step.kind) {
    case PageTap::Kind::Read:
      // Its figures show; the estates' list is swiped along.
      if (auto* page = screen.profilePage.get(); page && page->Level && !page->Level->text().empty() && target) {
        ++profilePagesRead_;
        if (listHands_.Swipe(target, {-200, 0})) ++estateSwipes_;
        done = true;
      }
      break;
    case PageTap::Kind::Drag:
      // The mini map dragged along.
      if (auto* scroll = screen.MiniScroll.get(); scroll && Live(&scroll->object()) &&
          listHands_.Swipe(&scroll->object(), {kMiniMapDrag, kMiniMapDrag * 0.5f})) {
        ++miniMapDrags_;
        done = true;
      }
      break;
    case PageTap::Kind::BarAway:
    case PageTap::Kind::BarBack: {
      auto* bar = target ? target->Get<platform::Scrollbar>() : nullptr;
      if (!bar) break;
      if (step.kind == PageTap::Kind::BarAway) {
        barBefore_ = bar->value();
        done = listHands_.TapAlong(target, barBefore_ < 0.5f ? 0.75f : 0.25f);
      } else {
        done = listHands_.TapAlong(target, barBefore_);
      }
      if (done) {
        lastTap_ = now;
        ++optionTaps_;
      }
      break;
    }
    case PageTap::Kind::MapPick:
      done = PickOnMiniMap(screen, now);
      break;
    case PageTap::Kind::CityView:
      if (Tap(target, now)) {
        done = true;
        ++optionTaps_;
        CityViewSwitched(now);
      }
      break;
    case PageTap::Kind::Tap:
      if (Tap(target, now)) {
        done = true;
        const bool cloud = step.path.ends_with("UploadBtn") || step.path.ends_with("DownloadBtn");
        if (step.on == PageTap::On::Options && step.path != "OptionClose" && !cloud) ++optionTaps_;
        if (step.path == "OptionTab") ++optionPagesSeen_;
        if (step.path == "Scaler/PackPageBtn") ++packPagesSeen_;
        if (cloud) ++cloudPresses_;
        if (step.path == "tipsBtn") ++tipsTaps_;
        if (step.path.starts_with("SkillPage/Panel/PageBtn_")) ++skillTabsSeen_;
      }
      break;
  }
  if (done) {
    next();
  } else if (now - pageTapSince_ > kPageWait) {
    platform::Log::Warning("TownPlayer: the map screen's " + step.path + " cannot be tapped; the look goes on");
    ++pageTapsSkipped_;
    next();
  }
  return true;
}

namespace {
// A building's popup opened at its stand as the player fell there (a car
// mission parks by the stands) lies over the death cover: its exit first.
platform::SceneObject* OverDeathCover() {
  auto* buyer = game::BuildingBuyer::GetInstance().get();
  if (!buyer || !buyer->Scaler || !Live(&buyer->Scaler->object())) return nullptr;
  return Under(&buyer->Scaler->object(), "Move/BuyerExit");
}
}  // namespace

void TownPlayer::BeforeFrame() {
  auto* town = Town();
  game::PlayerController* player = Player();
  if (!town || !player) {
    if (phase_ != Phase::Idle) platform::Log::Error("town: no town director or player in \"Game\"; nothing to play");
    phase_ = Phase::Idle;
    return;
  }
  const double now = Now();
  listHands_.Update();
  auto go = [&](Phase next) {
    phase_ = next;
    since_ = now;
  };
  auto* missions = game::CityMissionScript::GetInstance().get();
  if (!storyChecked_) {
    storyChecked_ = true;
    statusAtStart_ = game::KavoCenter::Status();
    storyFrom_ = now;
    if (statusAtStart_ > 29) go(Phase::Wait);
  }
  if (phase_ != Phase::Story) {
    // A later town tutorial talks over the errands: its presses first, and
    // no walking while it holds the player.
    if (TutorTap(now)) {
      Stop();
      return;
    }
    // Only while it speaks: a finished tutorial's object may stay shown, and
    // a lock of its own (a death, a shop) is the errand's to handle.
    if (game::NewTutorScript* t = Tutor(); Speaking(t) &&
                                           player->IsLockedStreetUI && player->IsAlive && phase_ != Phase::Crossing) {
      Stop();
      return;
    }
  }
  if (!hopelessChases_.empty() && StrengthMark() != hopelessMark_) hopelessChases_.clear();
  watchdog_.Mark(ProgressMark(), static_cast<float>(now),
                 [this] { return "town phase " + std::to_string(static_cast<int>(phase_)); });
  // The map screen left open outside its own errand (it hides the street
  // and its buttons), or over the death cover of a fall while it was open:
  // out through its exit (a page shown over the exit closed first).
  if (auto* screen = game::BigMapViewScript::GetInstance().get();
      phase_ != Phase::Story && (phase_ != Phase::MapScreen || !player->IsAlive) && screen && screen->Scaler &&
      Live(&screen->Scaler->object())) {
    Stop();
    if (now - lastTap_ >= kScreenStep) {
      platform::SceneObject* close = nullptr;
      const std::pair<platform::SceneObject*, const char*> pages[] = {
          {screen->IAPPage ? &screen->IAPPage->object() : nullptr, "IAPShopClose"},
          {screen->profilePage ? &screen->profilePage->object() : nullptr, "ProfileClose"},
          {screen->OptionPage ? &screen->OptionPage->object() : nullptr, "OptionClose"},
          {screen->SkillPage ? &screen->SkillPage->object() : nullptr, "SkillClose"}};
      for (const auto& [page, name] : pages)
        if (!close && Live(page)) close = Under(page, name);
      Tap(close ? close : Under(&screen->Scaler->object(), "MapExit"), now);
    }
    if (phase_ == Phase::MapScreen) screenStep_ = 0;
    return;
  }
  if (phase_ != Phase::Idle && !player->IsAlive) {
    // Fallen, in a mission (the story's first one too) or on the street: the
    // death cover's button leads back to the town.
    Stop();
    auto* hud = game::BattleUIManager::GetInstance().get();
    if (hud && Live(hud->Die_UI) && now - lastTap_ >= 1.0)
      if (auto* exit = Under(hud->Die_UI.get(), "Die_Scaler/DieExit"); !Tap(exit, now)) Tap(OverDeathCover(), now);
    return;
  }
  // Still at the wheel once the hunt is over, or on the map the car crossed
  // to: out through the HUD's leave button, on foot again for the streets.
  if (player->GetIsDrivingCar() && !(missions && missions->IsPlayingMission()) && phase_ != Phase::Story &&
      !KeepsTheWheel()) {
    if (ParkTheCar(now)) return;
    Stop();
    hands_.ReleaseStick();
    auto* hud = game::BattleUIManager::GetInstance().get();
    if (hud && !Covered() && now - lastTap_ >= kScreenStep && Tap(hud->DownCarBtn.get(), now)) ++carsLeft_;
    return;
  }
  if (drivenFrom_ >= 0 && !player->GetIsDrivingCar()) {
    drivenSeconds_ += static_cast<int64_t>(now - drivenFrom_);
    drivenFrom_ = -1;
    driveCheckSince_ = -1;
  }
  switch (phase_) {
    case Phase::Idle:
      return;
    case Phase::Story: {
      const int32_t status = game::KavoCenter::Status();
      game::NewTutorScript* t = Tutor();
      // Over once the tutorial has let go and the first mission's result is read.
      auto* cut = game::CutSceneScript::GetInstance().get();
      if (status > 29 && !(t && Live(&t->object())) && !(cut && Live(cut->MissionEnder_UI))) {
        Stop();
        go(Phase::Wait);
        return;
      }
      if (now - storyFrom_ >= kStoryLimit) {
        platform::Log::Warningf("town: the opening story was given up after {} s at tutorial status {}, step {}", kStoryLimit,
                                status, t ? t->stageNo : -1);
        storyGivenUp_ = true;
        Stop();
        go(Phase::Wait);
        return;
      }
      if (StoryTap(now)) {
        Stop();
        return;
      }
      StoryMove();
      return;
    }
    case Phase::Wait:
      // Until the town map stands and the player may walk.
      if (!game::FPSGameCanter::GetInstance().get() || !game::FPSGameCanter::GetInstance()->CurrentCity.get()) return;
      if (player->IsLockedStreetUI) return;
      if (!started_) Start();
      lastMap_ = town->GetCurrentMapPos();
      visited_.insert(lastMap_);
      go(Phase::Settle);
      return;
    case Phase::Settle:
      if (now - since_ >= kSettle && !StreetErrand(now)) go(Phase::Buy);
      return;
    case Phase::Buy:
    case Phase::Collect: {
      const bool buying = phase_ == Phase::Buy;
      if (buildingSlot_ < 0) {
        if (now - since_ < kPressStep) return;
        buildingSlot_ = NextBuilding(buying);
        buildingPressed_ = false;
        coinsAt_ = Coins();
        since_ = now;
        if (buildingSlot_ < 0) {
          triedBuildings_.clear();
          if (buying) {
            go(Phase::Collect);
          } else {
            triedGivers_.clear();
            chaseGivers_.clear();
            chaseFallback_ = false;
            shopEntered_ = shopLeft_ = false;
            go(WantsGunLevel() ? Phase::Upgrade : Phase::Mission);
          }
          return;
        }
      }
      if (VisitBuilding(buildingSlot_, now)) return;
      // The visit is over: what it bought or collected.
      if (buying) {
        auto city = CurrentTown();
        auto it = city ? city->getBuildingMap()->find(buildingSlot_) : decltype(city->getBuildingMap()->end()){};
        if (city && it != city->getBuildingMap()->end() && it->second && it->second->getLevel() >= 1) {
          ++bought_;
          coinsSpent_ += coinsAt_ - Coins();
        }
      } else if (Coins() > coinsAt_) {
        ++collections_;
        incomeCollected_ += Coins() - coinsAt_;
      }
      triedBuildings_.insert(buildingSlot_);
      buildingSlot_ = -1;
      since_ = now;
      return;
    }
    case Phase::Upgrade:
      if (!VisitWeaponShop(now)) go(Phase::Mission);
      return;
    case Phase::Mission: {
      // A giver of this map: its popup opens on arrival, and its Play takes
      // the mission.
      if (missions && missions->IsPlayingMission()) {
        go(Phase::Fight);
        return;
      }
      leftInPlay_ = -1;
      if (StoryTap(now)) {
        Stop();
        return;
      }
      if (GiverPopupShown()) {
        Stop();
        if (now - since_ >= kWalkLimit) {
          ++walksGivenUp_;
          go(Phase::ToCentre);
        }
        return;
      }
      auto* stands = game::CityObjectScript::GetInstance().get();
      const platform::Vec3 at = Body(*player).position();
      int32_t pick = -1;
      float best = 0;
      for (size_t i = 0; stands && i < stands->MissionNPC_Stand.size(); ++i) {
        auto& giver = stands->MissionNPC_Stand[i];
        if (!Live(giver) || triedGivers_.count(static_cast<int32_t>(i)) || BossPutOff(static_cast<int32_t>(i)) ||
            HopelessGiver(static_cast<int32_t>(i)))
          continue;
        const float d = (At(giver->object()) - at).magnitude();
        if (pick < 0 || d < best) pick = static_cast<int32_t>(i), best = d;
      }
      if (pick < 0 && !chaseFallback_ && !chaseGivers_.empty()) {
        // Only declined chases left here: one the guns carry at its fewest
        // cars is taken rather than crossing back and forth for nothing.
        for (const int32_t g : chaseGivers_) triedGivers_.erase(g);
        chaseGivers_.clear();
        chaseFallback_ = true;
        chaseStepOff_ = true;
        since_ = now;
        return;
      }
      // Its popup opens on arrival only: first a few steps off toward the
      // map's middle, then back.
      if (chaseStepOff_ && pick >= 0) {
        const platform::Vec3 giver = At(stands->MissionNPC_Stand[static_cast<size_t>(pick)]->object());
        auto* holder = game::MapDataHolder::GetInstance().get();
        if (holder && holder->MapCenter && (giver - at).magnitude() < kStepOff && now - since_ < kWalkLimit) {
          WalkTo(holder->MapCenter->transform().position());
          return;
        }
        chaseStepOff_ = false;
        since_ = now;
      }
      if (pick < 0) {
        go(Phase::ToCentre);
        return;
      }
      // Reached and no popup: this giver has nothing; the next one.
      if (WalkTo(At(stands->MissionNPC_Stand[static_cast<size_t>(pick)]->object()), kStandReach)) {
        if (giverReachedAt_ < 0) giverReachedAt_ = now;
        if (now - giverReachedAt_ >= kGiverWait) {
          triedGivers_.insert(pick);
          giverReachedAt_ = -1;
        }
      } else if (now - since_ >= kWalkLimit) {
        ++walksGivenUp_;
        triedGivers_.insert(pick);
        since_ = now;
      }
      return;
    }
    case Phase::Fight: {
      // Whatever holds it (a mission it cannot finish, a panel it cannot
      // close), it is left after its limit.
      if (now - since_ >= kMissionLimit) {
        if (missionCounted_) ++missionsLeft_;
        missionCounted_ = false;
        Stop();
        // A mission still in play is not walked away from: off its map it
        // could never end, and no other could be taken. It is taken up again
        // (not counted as taken twice).
        if (missions && missions->IsPlayingMission() && missions->playingMission) {
          leftInPlay_ = missions->playingMission->getIntValue();
          go(Phase::Mission);
        } else {
          go(Phase::ToCentre);
        }
        return;
      }
      // The starter banner's start, the result panel's exit.
      if (StoryTap(now)) {
        Stop();
        return;
      }
      auto* cut = game::CutSceneScript::GetInstance().get();
      const bool ending = cut && Live(cut->MissionEnder_UI);
      const bool playing = missions && missions->IsPlayingMission();
      if (missions && !playing && missions->isMissionOver && missionCounted_) {
        Won(*missions);
        missionCounted_ = false;
      }
      if (!playing && !ending) {
        if (missionCounted_ && missions) Lost(*missions);  // ended without a win
        missionCounted_ = false;
        Stop();
        go(Phase::Mission);
        return;
      }
      if (playing) StoryMission();
      return;
    }
    case Phase::ToCentre: {
      auto* holder = game::MapDataHolder::GetInstance().get();
      auto* centre = holder ? holder->MapCenter.get() : nullptr;
      if (!centre || WalkTo(centre->transform().position()) || now - since_ >= kWalkLimit) {
        if (!PickGate()) {
          // No open neighbour: stay, buy and collect again later.
          Stop();
          go(Phase::Settle);
          return;
        }
        Stop();
        screenStep_ = 0;
        go(Phase::MapScreen);
      }
      return;
    }
    case Phase::MapScreen:
      if (!UseMapScreen(now)) go(Phase::ToGate);
      return;
    case Phase::ToGate:
      if (player->isGoingMap) {
        Stop();
        go(Phase::Crossing);
        return;
      }
      // Into the gate's box, which starts the crossing; two metres short of
      // its middle may still stand outside it. By car when it stands on the way.
      if (!DriveToGate(now)) WalkTo(gateAt_, kStandReach);
      if (now - since_ >= kWalkLimit) {
        ++walksGivenUp_;
        Stop();
        go(Phase::Settle);
      }
      return;
    case Phase::Crossing:
      if (player->isGoingMap || player->IsLockedStreetUI) return;
      if (town->GetCurrentMapPos() != lastMap_) ++crossings_;
      lastMap_ = town->GetCurrentMapPos();
      visited_.insert(lastMap_);
      triedGivers_.clear();
      chaseGivers_.clear();
      chaseFallback_ = false;
      go(Phase::Settle);
      return;
  }
}

std::vector<WorldPlayer::SummaryLine> TownPlayer::SummaryLines() const {
  int64_t owned = 0;
  auto up = game::StaticHelper::GetUserProfile();
  if (up)
    for (const auto& [key, city] : *up->getUserCityMap())
      if (city)
        for (const auto& [slot, b] : *city->getBuildingMap())
          if (b && b->getLevel() >= 1) ++owned;
  auto* town = Town();
  auto* cut = game::CutSceneScript::GetInstance().get();
  const int64_t fame = up ? game::StaticHelper::GetUserSetting(game::UserKey::Profile_Fame)->getIntValue() : 0;
  return {
      {"tutorStatusAtStart", int64_t{statusAtStart_}},
      {"tutorStatus", int64_t{up ? game::KavoCenter::Status() : 0}},
      {"storyPresses", storyPresses_},
      {"storyGivenUp", int64_t{storyGivenUp_ ? 1 : 0}},
      {"townOpenings", int64_t{cut ? cut->openingsPlayed : 0}},
      {"missionsTaken", missionsTaken_},
      {"missionsWon", missionsWon_},
      {"missionsLeft", missionsLeft_},
      {"chasesDeclined", chasesDeclined_},
      {"missionTypesWon", TypesWon()},
      {"bossesFought", bossesFought_},
      {"gunSkills", gunSkills_},
      {"bossesBeaten", bossesBeaten_},
      {"medkitsBought", medkitsBought_},
      {"medkitsWorn", medkitsWorn_},
      {"medkitsUsed", medkitsUsed_},
      {"bombsBought", bombsBought_},
      {"bombsWorn", bombsWorn_},
      {"bombsThrown", bombsThrown_},
      {"coffeePagesSeen", coffeePagesSeen_},
      {"spreadPauses", spreadPauses_},
      {"bossSideSteps", sideSteps_},
      {"drivenSeconds", drivenSeconds_},
      {"carReverses", reverses_},
      {"carCamResets", carCamResets_},
      {"carBrakings", brakings_},
      {"carsLeft", carsLeft_},
      {"carsBoarded", carsBoarded_},
      {"carCrossings", carCrossings_},
      {"carDrifts", drifts_},
      {"carGlances", glances_},
      {"carsParked", carsParked_},
      {"weaponShopVisits", shopVisits_},
      {"gunLevelsBought", gunLevelsBought_},
      {"gunCoinsSpent", gunCoinsSpent_},
      {"gunsBought", gunsBought_},
      {"gunsWorn", gunsWorn_},
      {"highestMission", highestMission_},
      {"secondGunsWorn", secondGunsWorn_},
      {"secondGunLevelsBought", secondLevelsBought_},
      {"buildingsBought", bought_},
      {"buildingsOwned", owned},
      {"buildingCoinsSpent", coinsSpent_},
      {"collections", collections_},
      {"incomeCollected", incomeCollected_},
      {"crossings", int64_t{crossings_}},
      {"mapsVisited", static_cast<int64_t>(visited_.size())},
      {"walksGivenUp", walksGivenUp_},
      {"mapScreens", mapScreens_},
      {"townPagesRead", townPagesRead_},
      {"profilePagesRead", profilePagesRead_},
      {"estateSwipes", estateSwipes_},
      {"optionPagesSeen", optionPagesSeen_},
      {"packPagesSeen", packPagesSeen_},
      {"optionTaps", optionTaps_},
      {"viewEffects", int64_t{up ? game::StaticHelper::GetUserSetting(game::UserKey::UsingSSAO)->getIntValue() : 0}},
      {"cityViewsOn", cityViewsOn_},
      {"cityViewsOff", cityViewsOff_},
      {"pageTapsSkipped", pageTapsSkipped_},
      {"skillLevelsBought", skillLevelsBought_},
      {"miniMapDrags", miniMapDrags_},
      {"cloudPresses", cloudPresses_},
      {"tipsTaps", tipsTaps_},
      {"guideLinesDrawn", guideLinesDrawn_},
      {"skillTabsSeen", skillTabsSeen_},
      {"infoPagesHeld", infoPagesHeld_},
      {"meatsEaten", meatsEaten_},
      {"carShopVisits", carShopVisits_},
      {"carLevelsBought", carLevelsBought_},
      {"wreckRepairs", wreckRepairs_},
      {"mapPos", int64_t{town ? town->GetCurrentMapPos() : 0}},
      {"townId", int64_t{town ? town->GetCurrentCityId() : 0}},
      {"level", int64_t{up ? up->getUserLevel() : 0}},
      {"fame", fame},
      {"coins", up ? up->getUserCoins() : 0},
      {"townsVisited", static_cast<int64_t>(visited_.size())},
      {"stalledAt", watchdog_.stalledAt()},
  };
}

std::string TownPlayer::TypesWon() const {
  std::string list;
  for (const int32_t t : typesWon_) list += (list.empty() ? "" : " ") + std::to_string(t);
  return list.empty() ? "none" : list;
}

int64_t TownPlayer::ProgressMark() const {
  // Story presses, gun levels, maps reached, missions taken (a map boss only
  // once beaten: a loop of lost fights and crossings back and forth is no
  // progress) and won, buildings bought,
  // coins collected, and the tutorial's status.
  return storyPresses_ + gunLevelsBought_ * 50 + (gunsBought_ + gunsWorn_) * 500 + static_cast<int64_t>(visited_.size()) * 1000 + (missionsTaken_ - bossesFought_) * 100 + missionsWon_ * 10000 + bought_ * 100000 +
         incomeCollected_ * 3 + collections_ * 7 + (game::StaticHelper::GetUserProfile() ? game::KavoCenter::Status() * 11 : 0);
}

}  // namespace content
