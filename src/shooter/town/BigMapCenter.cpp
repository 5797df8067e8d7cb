/*
 * Builds the town map around the player and keeps its buildings earning. Maps are addressed by
 * grid position; a table turns a position into the town number used to create the ground and name
 * the city. BuildMap is the common path: it creates the city, then sets up villagers, edges, level
 * locks, stands, sky, car and helicopter, which need the new ground in place. BornInTown and
 * TutorTown go through MakeMap and then place vehicles and player, while MovePlayer puts whoever
 * is moving at an entry area. The income part is separate and runs off one stored timestamp.
 */
#include "shooter/town/BigMapCenter.h"

#include <charconv>
#include <string>

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Assets.h"
#include "platform/core/Transform.h"
#include "platform/device/Clock.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/run/VelkWeather.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game {
namespace {

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The integer before the first "_" (the whole text without one); 0 when it does not parse.
int32_t Lead(const std::string& text) {
  // Without a "_", find gives npos and substr keeps the whole text. The number must fill the head:
  // "4_W" gives 4 and "-999_X" gives -999, but "4a_W", an empty head or an overflowing number is
  // logged and gives 0.
  const std::string head = text.substr(0, text.find('_'));
  int32_t v = 0;
  auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), v);
  if (ec != std::errc() || end != head.data() + head.size()) {
    platform::Log::Errorf("BigMapCenter: '{}' names no map", text);
    return 0;
  }
  return v;
}

// By grid position (index 1 to 10): the neighbour north, south, east and west.
struct Edges {
  // Each text is the neighbour's grid position, "_", and the side of that neighbour which leads
  // back here. Position 2 has "4_W" to the south, and position 4 has "2_S" to the west. "-999_X"
  // marks a side with no neighbour. An edit must change both ends of a link.
  const char* n;
  const char* s;
  const char* e;
  const char* w;
};
// Entry 0 is filler so that positions can index the table directly.
constexpr Edges kGrid[] = {
    {"", "", "", ""},
    {"-999_X", "-999_X", "2_W", "-999_X"},  {"-999_X", "4_W", "3_W", "1_E"},     {"-999_X", "4_N", "5_W", "2_E"},
    {"3_S", "-999_X", "6_W", "2_S"},        {"-999_X", "-999_X", "-999_X", "3_E"}, {"-999_X", "-999_X", "8_W", "4_E"},
    {"-999_X", "8_N", "9_W", "-999_X"},     {"7_S", "-999_X", "10_S", "6_E"},    {"-999_X", "10_W", "-999_X", "7_E"},
    {"-999_X", "8_E", "-999_X", "9_S"},
};

// Town number by grid position, again with a filler at 0. The two numberings differ: position 4 is
// town 9, position 5 is town 6, position 6 is town 4 and position 9 is town 5. Keep track of which
// one an int32_t holds.
constexpr int32_t kMapIds[] = {1, 1, 2, 3, 9, 6, 4, 7, 8, 5, 10};

MapDataHolder* Holder() { return MapDataHolder::GetInstance().get(); }

// The agent is warped along with the transform, so navigation continues from the new spot instead
// of the old one. Bodies without an agent are just moved.
void Place(platform::SceneObject& body, platform::NavAgent* agent, platform::Vec3 at) {
  body.transform().SetPosition(at);
  if (agent) agent->Warp(at);
}

}  // namespace

void BigMapCenter::OnCreate() {
  // The newest object becomes the instance. Both handlers below compare against it, so an older
  // one that still exists stays silent.
  instance = *this;
  // The popup (LvUpUnlockScript) hears the same notice; neither reads what
  // the other sets, so their order does not show.
  ProfileNotices::shooterLevelReached.Subscribe(*this, [this](int32_t) {
    if (instance.get() == this) CheckCityUnlockLv();
  });
  GameText::currentCityId.Subscribe(*this, [this](std::optional<int32_t>& id) {
    if (instance.get() == this) id = GetCurrentCityId();
  });
}

// ---- the grid --------------------------------------------------------------------------------

int32_t BigMapCenter::PosToMapId(int32_t posId) {
  // Out-of-range positions quietly become town 1, which also covers the 0 that Lead returns for
  // unreadable text.
  if (posId < 1 || posId > kMaps) return 1;
  return kMapIds[posId];
}

int32_t BigMapCenter::PosToMapId(const std::string& posTxt) { return PosToMapId(Lead(posTxt)); }

// The direction is searched for capital letters in the order N, W, S, E, so with several letters
// the first one tested wins: "SE" gives the southern neighbour. A bad position or direction gives
// "-995_X", which differs from the "-999_X" of a real map edge and so does not count as one in
// SetupMapEdge.
std::string BigMapCenter::FindNextMap(const std::string& _dir, int32_t _map) {
  if (_map < 1 || _map > kMaps) return "-995_X";
  const Edges& e = kGrid[_map];
  if (Has(_dir, "N")) return e.n;
  if (Has(_dir, "W")) return e.w;
  if (Has(_dir, "S")) return e.s;
  if (Has(_dir, "E")) return e.e;
  return "-995_X";
}

int32_t BigMapCenter::FindNextMapRegionId(const std::string& _dir) const { return Lead(FindNextMap(_dir)); }

int32_t BigMapCenter::getMapUnlockLvByMapPos(int32_t mapPos) {
  // kNoMap is handed straight back, so a side without a neighbour needs no profile lookup and
  // CheckCityUnlockLv can tell it from a level.
  if (mapPos == kNoMap) return kNoMap;
  return At(*StaticHelper::GetUserProfile()->getUserCityMap(), mapPos, "userCityMap")->getUnlockLevel();
}

int32_t BigMapCenter::getMapUnlockLvByMapPos(const std::string& mapNote) { return getMapUnlockLvByMapPos(Lead(mapNote)); }

// ---- building and leaving a map --------------------------------------------------------------

void BigMapCenter::MakeMap(int32_t _mapId) {
  if (_mapId < 1 || _mapId > kMaps) {
    platform::Log::Errorf("BigMapCenter: no map at grid position {}; position 1", _mapId);
    _mapId = 1;
  }
  BuildMap(_mapId);
}

// Expects a position already checked by MakeMap. The order matters: the city must exist before the
// points in it are searched, and SetupMapEdge must precede CheckCityUnlockLv, because it opens
// every side that has a neighbour and would undo the level locks.
void BigMapCenter::BuildMap(int32_t position) {
  CurrentMapId = position;
  const int32_t town = PosToMapId(position);
  if (auto* missions = CityMissionScript::GetInstance().get()) missions->ChangeMap(position);
  CurrentCityId = town;
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(town);
  MakeVillager();
  SetupMapEdge(position);
  CheckCityUnlockLv(position);
  // The new map's stands, shown from the profile.
  if (auto* objects = CityObjectScript::GetInstance().get()) objects->Setup();
  SetCurrentSky();
  auto* player = PlayerController::GetInstance().get();
  // A vehicle the player is using is left alone; otherwise crossing to another map would send it
  // to the town's parking spot with the player in it.
  if (!player || !player->GetIsDrivingCar()) SetupTheCar();
  if (!player || !player->GetIsDrivingHeli()) SetupTheHeli();
}

void BigMapCenter::MakeVillager() {
  auto* spawner = EnemyCenter::GetInstance().get();
  if (!spawner) return;
  // The first status value grows with the player's floor: at floor 10 a villager gets 10 * 0.2 +
  // 12 = 14 and a villager car 10 * 0.2 + 80 = 82.
  const float floor = static_cast<float>(StaticHelper::GetUserProfile()->getUserCurrentFloor());
  if (auto* pf = Villager_pf.get()) {
    auto& copy = platform::Clone(*pf);
    if (auto* v = copy.Get<VillagerScript>()) {
      v->SetStatus(floor * 0.2f + 12, 2, 30, 1.5f);
      v->SetDropCoin_MinMax(1, 2, 6, false);
      spawner->SetVillager(kVillagerLimit, *v);
    } else {
      // A prefab without the expected script is of no use to the spawner, so the copy is removed
      // rather than left standing in the scene.
      platform::Destroy(copy);
    }
  }
  if (auto* pf = VillagerCar_pf.get()) {
    auto& copy = platform::Clone(*pf);
    if (auto* c = copy.Get<VillagerCarScript>()) {
      c->SetStatus(floor * 0.2f + 80);
      c->SetDropCoin(false);
      spawner->SetVillagerCar(kVillagerCarLimit, *c);
    } else {
      platform::Destroy(copy);
    }
  }
}

// Ends the run first, then clears coins, then the run's contents and ground. Coins are cleared
// even when there is no run.
void BigMapCenter::CloseMap() {
  auto* run = FPSGameCanter::GetInstance().get();
  if (run) run->EndGame();
  if (auto* coins = CoinCenter::GetInstance().get()) coins->ClearCoin();
  if (run) {
    run->ClearGame();
    run->KillGround();
  }
}

// Moves exactly one thing: the car if the player drives it, else the helicopter if the player
// flies it, else the player on foot. The entry area comes from the current map holder, so the
// target map has to be built before this is called.
void BigMapCenter::MovePlayer(const std::string& _s) {
  auto* map = Holder();
  auto entry = [map, &_s]() -> platform::SceneObject* { return map ? map->GetEnterArea(_s).get() : nullptr; };
  auto face = [map](platform::Vec3 at) -> platform::SceneObject* { return map ? map->GetEdgeFacePoint(at).get() : nullptr; };
  auto* car = CarController::GetInstance().get();
  auto* player = PlayerController::GetInstance().get();
  if (car && car->GetIsPlayerDrivingCar()) {
    if (auto* at = entry()) {
      Place(car->object(), car->navMeshAgent(), at->transform().position());
      // The facing point is looked up from the position just set, so placing has to come before
      // turning.
      if (auto* f = face(car->object().transform().position())) car->object().transform().LookAt(f->transform());
    }
  } else if (player && player->GetIsDrivingHeli()) {
    auto* heli = HeliController::GetInstance().get();
    auto* at = entry();
    auto* second = entry();
    auto* f = second ? face(second->transform().position()) : nullptr;
    // The helicopter is moved only when both an entry area and a facing point exist, unlike the
    // car and the walker, which are still placed without a facing point.
    if (heli && at && f) heli->MoveMapResetPos(at->transform().position(), f->transform().position());
  } else if (player) {
    // On foot, position and heading belong to different objects: MoveBody is moved and RotateBody
    // is turned. Without a MoveBody the player object itself is moved.
    auto* body = player->MoveBody.get() ? player->MoveBody.get() : &player->object();
    if (auto* at = entry()) {
      Place(*body, player->nma.get(), at->transform().position());
      if (auto* f = face(body->transform().position()))
        if (auto* rotate = player->RotateBody.get()) rotate->transform().LookAt(f->transform());
    }
  }
  // The spawner starts shortly after the move rather than within it, and does so even when no
  // entry area was found.
  Schedule("StartMapActors", 0.05f, [] {
    if (auto* spawner = EnemyCenter::GetInstance().get()) spawner->StartGame();
  });
}

void BigMapCenter::SetupMapEdge(int32_t map_id) {
  auto* map = Holder();
  if (!map) return;
  // Only "-999" blocks a side here. Sides with a neighbour are unblocked, whatever the player's
  // level; CheckCityUnlockLv closes the locked ones afterwards.
  map->SwitchBlock_North(Has(FindNextMap("N", map_id), "-999"));
  map->SwitchBlock_South(Has(FindNextMap("S", map_id), "-999"));
  map->SwitchBlock_East(Has(FindNextMap("E", map_id), "-999"));
  map->SwitchBlock_West(Has(FindNextMap("W", map_id), "-999"));
}

void BigMapCenter::CheckCityUnlockLv(int32_t map_id) {
  auto* map = Holder();
  if (!map) return;
  const int32_t level = StaticHelper::GetUserProfile()->getUserLevel();
  struct Side {
    const char* letter;
    void (MapDataHolder::*put)(const std::string&);
    void (MapDataHolder::*block)(bool);
  };
  static constexpr Side sides[] = {{"N", &MapDataHolder::PutText_North, &MapDataHolder::SwitchBlock_North},
                                   {"S", &MapDataHolder::PutText_South, &MapDataHolder::SwitchBlock_South},
                                   {"E", &MapDataHolder::PutText_East, &MapDataHolder::SwitchBlock_East},
                                   {"W", &MapDataHolder::PutText_West, &MapDataHolder::SwitchBlock_West}};
  // At position 3, south is "4_N": the level needed for position 4 is compared with the user's,
  // and if it is reached the sign shows the name of town 9. Reaching the level exactly is enough.
  // A side without a neighbour only has its text emptied, so its block stays as SetupMapEdge left
  // it.
  for (const Side& side : sides) {
    const std::string next = FindNextMap(side.letter, map_id);
    const int32_t need = getMapUnlockLvByMapPos(next);
    if (need == kNoMap) {
      (map->*side.put)("");
    } else if (level < need) {
      (map->*side.put)("Lv." + platform::TextFormat::Format("{0}", {need}) + "\n" + GameText::LangMap(kLockedTextId));
      (map->*side.block)(true);
    } else {
      (map->*side.block)(false);
      (map->*side.put)(GameText::GetCityName(PosToMapId(Lead(next))));
    }
  }
}

// ---- the town start ------------------------------------------------------------------------

void BigMapCenter::InitPlayer() {
  if (auto* player = PlayerController::GetInstance().get()) {
    player->Setup();
    player->SetWalkMode(true);
    player->ResetCharacter();
    player->SwitchNavMesh(true);
    player->SwitchArrow(false);
  }
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SetProgress("");
}

platform::SceneObject* BigMapCenter::TownPoint(const char* name) const {
  auto* run = FPSGameCanter::GetInstance().get();
  auto* ground = run ? run->CurrentCity.get() : nullptr;
  if (!ground) return nullptr;
  // Depth-first search with an explicit stack, starting at the ground object itself. Children are
  // pushed in order and popped from the back, so with duplicate names the match in the last branch
  // wins.
  std::vector<platform::Transform*> open{&ground->transform()};
  while (!open.empty()) {
    platform::Transform* t = open.back();
    open.pop_back();
    if (t->object().name() == name) return &t->object();
    for (auto* c : t->children()) open.push_back(c);
  }
  return nullptr;
}

void BigMapCenter::BornInTown() {
  // The saved value is a grid position, not a town number. A value outside the grid is logged and
  // replaced by 1.
  int32_t position = StaticHelper::GetUserSetting(UserKey::LastStayCity)->getIntValue();
  if (position < 1 || position > kMaps) {
    platform::Log::Errorf("BigMapCenter: no map {} to stay on; grid position 1", position);
    position = 1;
  }
  MakeMap(position);
  PutCar();
  PutHeli();
  PutPlayer();
}

void BigMapCenter::TutorTown() {
  // Ignores the saved position and starts at grid position 1, with the same placing steps as
  // BornInTown.
  MakeMap(1);
  PutCar();
  PutHeli();
  PutPlayer();
}

void BigMapCenter::PutCar() {
  auto* car = CarController::GetInstance().get();
  if (!car) return;
  car->object().SetActive(true);
  car->Setup_Empty();
  car->SetMode(VehicleMode::Parking);
}

void BigMapCenter::PutHeli() {
  auto* heli = HeliController::GetInstance().get();
  if (!heli) return;
  // Set up first, then hidden; the helicopter is not shown at the town start.
  heli->Setup(0);
  heli->object().SetActive(false);
}

void BigMapCenter::PutPlayer() {
  // The reset runs even when the town has no login point; in that case the player simply stays
  // where they are.
  InitPlayer();
  auto* player = PlayerController::GetInstance().get();
  auto* login = TownPoint(kPlayerLoginPoint);
  if (!player || !login) return;
  auto* body = player->MoveBody.get() ? player->MoveBody.get() : &player->object();
  Place(*body, player->nma.get(), login->transform().position());
  if (auto* rotate = player->RotateBody.get()) rotate->transform().SetRotation(login->transform().rotation());
}

void BigMapCenter::SetupTheCar() {
  auto* car = CarController::GetInstance().get();
  auto* point = TownPoint(kCarPoint);
  if (!car || !point) return;
  Place(car->object(), car->navMeshAgent(), point->transform().position());
  car->object().transform().SetRotation(point->transform().rotation());
}

void BigMapCenter::SetupTheHeli() {
  auto* heli = HeliController::GetInstance().get();
  auto* login = TownPoint(kPlayerLoginPoint);
  // The helicopter is placed from the player's login point, not from a point of its own.
  if (heli && login) heli->MoveMapReplace(*login);
}

void BigMapCenter::SetCurrentSky() {
  auto* weather = VelkWeather::GetInstance().get();
  if (!weather) return;
  if (StaticHelper::GetIsDayTime())
    weather->SetSkyDay();
  else
    weather->SetSkyNight();
}

void BigMapCenter::BuildShipYard() {
  // Repeated calls keep the existing yard, so there is at most one copy at a time. DestroyShipYard
  // empties the reference, which lets the next call build a new one.
  if (shipyard.get()) return;
  auto pf = platform::Assets::Load<platform::SceneObject>(kShipYardTemplate);
  if (!pf.get()) return;  // logged by Assets
  auto& copy = platform::Clone(*pf.get());
  copy.SetActive(true);
  shipyard = copy;
}

void BigMapCenter::DestroyShipYard() {
  if (auto* yard = shipyard.get()) platform::Destroy(*yard);
  shipyard = nullptr;
}

// ---- building income ------------------------------------------------------------------------

namespace {

// One name for scheduling, checking and cancelling, so startMakeMoney can find its own earlier
// timer.
constexpr const char* kMoneyCall = "moneyPeriod";
constexpr int32_t kTowns = 10, kBuildings = 5;

// Despite the key's name, this setting holds the moment income was last credited, stored as an OLE
// date (days as a double).
UserSetting& IncomeClock() { return *StaticHelper::GetUserSetting(UserKey::LastRecoverFuelTime_Id); }

}  // namespace

// Credits each owned building for the time since _lastTime, then stamps the clock with the same
// "now" used for the span, so no time is lost or paid twice between calls.
void BigMapCenter::calPeriodMoney(platform::DateTime _lastTime) {
  const platform::DateTime now = platform::Clock::Now();
  const double span = (now - _lastTime).TotalSeconds();
  const UserProfile& up = *StaticHelper::GetUserProfile();
  // A stored time ahead of the clock (the device clock set back) earns nothing.
  for (int32_t town = 1; span > 0 && town <= kTowns; ++town) {
    auto it = up.getUserCityMap()->find(town);
    if (it == up.getUserCityMap()->end() || !it->second) continue;
    const auto& buildings = *it->second->getBuildingMap();
    for (int32_t slot = 0; slot < kBuildings; ++slot) {
      auto b = buildings.find(slot);
      if (b == buildings.end() || !b->second) continue;
      UserShop& shop = *b->second;
      // Buildings below level 1 earn nothing.
      if (shop.getLevel() < 1) continue;
      // getFinishTime serves as the hourly rate here. At 120, a span of 60 seconds adds 120 * 60 /
      // 3600 = 2 coins, and the store stops at 3 * 120 = 360, three hours' worth, however long the
      // player was away.
      double stored = shop.getStoredCoin() + shop.getFinishTime() * span / 3600.0;
      if (stored > 3 * shop.getFinishTime()) stored = 3 * shop.getFinishTime();
      shop.setStoredCoin(stored);
    }
  }
  // The amount added is in seconds, whatever the key's name suggests.
  if (span > 0) StaticHelper::AddUserSettingDouble(UserKey::Time_HourGone, span);
  // Stamped even when the span was negative, so after the device clock is set back, earning
  // resumes from the new time instead of waiting for the old one to be reached.
  IncomeClock().setDoubleValue(now.ToOADate());
}

void BigMapCenter::moneyPeriod() { calPeriodMoney(platform::DateTime::FromOADate(IncomeClock().getDoubleValue())); }

void BigMapCenter::veryBeginingCalMoney() {
  // A clock that was never set starts now. Left at zero, it would stand for the end of 1899 and
  // the first credit would fill every store to its cap.
  if (IncomeClock().getDoubleValue() <= 0) IncomeClock().setDoubleValue(platform::Clock::Now().ToOADate());
  moneyPeriod();
}

void BigMapCenter::startMakeMoney() {
  // Time spent away is credited at once, before the first period has passed.
  veryBeginingCalMoney();
  // A second start replaces the running timer instead of adding another.
  if (IsScheduled(kMoneyCall)) Unschedule(kMoneyCall);
  // Every period while the town runs, not once: a player who never leaves
  // the app would otherwise see the stores of the buildings bought after
  // the first minute stay empty (and the town clock stand still).
  ScheduleRepeating(kMoneyCall, _income_period, _income_period, [this] { moneyPeriod(); });
}

}  // namespace game
