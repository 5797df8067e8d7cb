#pragma once
// The town director, a scene singleton. The town is ten maps on a grid; only
// the map the player is on exists. It builds a map and tears it down, places
// the player, the car and the helicopter, shuts edges without a neighbour
// and labels the ones whose town wants a higher level, sets the sky, and
// runs the buildings' income clock.
#include <cstdint>
#include <string>

#include "fx/texts/GameText.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DateTime.h"
#include "profile/ProfileNotices.h"

namespace game {

class BigMapCenter : public platform::Component {
 public:
  inline static platform::Ref<BigMapCenter> instance;
  // Null while no town director exists.
  static platform::Ref<BigMapCenter> GetInstance() { return instance; }

  void OnCreate() override;

  platform::Ref<platform::SceneObject> Villager_pf;
  platform::Ref<platform::SceneObject> VillagerCar_pf;
  // The grid position of the built map, and its town id (they differ at
  // positions 4, 5, 6 and 9).
  int32_t CurrentMapId = 1;
  int32_t CurrentCityId = 1;
  int32_t GetCurrentMapPos() const { return CurrentMapId; }
  int32_t GetCurrentCityId() const { return CurrentCityId; }

  // ---- the grid ----------------------------------------------------------------------------
  static constexpr int32_t kNoMap = -999, kNoSide = -995, kMaps = 10;
  static int32_t PosToMapId(int32_t posId);
  // The integer before the first "_" of a neighbour text.
  static int32_t PosToMapId(const std::string& posTxt);
  // "<position>_<side entered by>", "-999_X" without a neighbour that way,
  // "-995_X" for a position off the grid or a text with no side letter.
  static std::string FindNextMap(const std::string& _dir, int32_t _map);
  std::string FindNextMap(const std::string& _dir) const { return FindNextMap(_dir, CurrentMapId); }
  int32_t FindNextMapRegionId(const std::string& _dir) const;
  static int32_t getMapUnlockLvByMapPos(int32_t mapPos);
  static int32_t getMapUnlockLvByMapPos(const std::string& mapNote);

  // ---- building and leaving a map ----------------------------------------------------------
  void MakeMap(int32_t _mapId);
  void CloseMap();
  // At an entry point of edge `_s`, facing into the map: the driven car, the
  // flown helicopter or the player on foot.
  void MovePlayer(const std::string& _s);
  void SetupMapEdge(int32_t map_id);
  // Edge labels and barriers by the player's level; called again after a level-up.
  void CheckCityUnlockLv(int32_t map_id);
  void CheckCityUnlockLv() { CheckCityUnlockLv(CurrentMapId); }
  // Villagers and their cars, copied from the templates for the spawner.
  void MakeVillager();
  static constexpr int32_t kVillagerLimit = 16, kVillagerCarLimit = 4;
  // The id of the locked text under an edge's level.
  inline static constexpr int32_t kLockedTextId = 10000055;

  // ---- the town start -------------------------------------------------------------------
  // The player on foot: walking mode, its character reset, navigation on,
  // the guide arrow off and the target line emptied.
  void InitPlayer();
  // The map the player last stayed on; grid position 1 for the tutorials.
  void BornInTown();
  void TutorTown();
  void PutCar();
  void PutHeli();
  void PutPlayer();
  // Parks the player car at the town's car point.
  void SetupTheCar();
  void SetupTheHeli();
  void SetCurrentSky();
  // The town's named places: the player's start and the car's parking point.
  inline static constexpr const char* kPlayerLoginPoint = "PlayerLogin_Point";
  inline static constexpr const char* kCarPoint = "Car_Pos";
  platform::SceneObject* TownPoint(const char* name) const;
  // The ship yard of the opening story: one copy of its template.
  void BuildShipYard();
  void DestroyShipYard();
  platform::Ref<platform::SceneObject> shipyard;
  inline static constexpr const char* kShipYardTemplate = "Prefabs/City/ShipYard";

  // ---- building income -----------------------------------------------------------------
  // Owned buildings earn by the hour, off-line too, up to three hours' worth.
  float _income_period = 60;
  void OnStart() override { startMakeMoney(); }
  void OnAppFocus(bool focused) override {
    if (focused) moneyPeriod();
  }
  void Setup() { startMakeMoney(); }
  void startMakeMoney();
  void veryBeginingCalMoney();
  void moneyPeriod();
  // Accrues every owned building's income from `_lastTime` to now and moves
  // the clock row to now.
  static void calPeriodMoney(platform::DateTime _lastTime);

 private:
  void BuildMap(int32_t position);
};

}  // namespace game
