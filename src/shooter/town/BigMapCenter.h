#pragma once
// The town map's scene singleton. For now: the current town id and the
// level locks of the current map's four edges; the town map itself joins later.
#include <array>
#include <cstdint>

#include "fx/texts/GameText.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DateTime.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

class BigMapCenter : public platform::Component {
 public:
  inline static platform::Ref<BigMapCenter> instance;
  // Null while no town map exists.
  static platform::Ref<BigMapCenter> GetInstance() { return instance; }

  void OnCreate() override {
    instance = *this;
    // The popup (LvUpUnlockScript) hears the same notice; neither reads what
    // the other sets, so their order does not show.
    ProfileNotices::shooterLevelReached.Subscribe(*this, [this](int32_t) {
      if (instance.get() == this) CheckCityUnlockLv();
    });
    GameText::currentCityId = [] { return GetInstance()->GetCurrentCityId(); };
  }

  // Parks the player car at the town's car point. The town's objects, with
  // that point, come with the town map; until then the car stays put.
  void SetupTheCar() {}

  // The town shown, 1 to 10, and its position on the town grid.
  int32_t CurrentCityId = 1;
  int32_t CurrentMapId = 1;
  int32_t GetCurrentCityId() const { return CurrentCityId; }
  // The town id at a grid position; any other value gives town 1.
  static int32_t PosToMapId(int32_t posId) {
    static constexpr int32_t kIds[] = {1, 1, 2, 3, 9, 6, 4, 7, 8, 5, 10};
    return posId < 1 || posId > 10 ? 1 : kIds[posId];
  }

  // Each edge (north, south, east, west) without a town gets an empty
  // label; one leading to a town is locked and
  // blocked, labelled "Lv." and the town's unlock level over the locked
  // text, while the player's level is below it; otherwise open and labelled
  // with the town's name.
  void CheckCityUnlockLv();

  // The town each edge of the current map leads to; 0 for none.
  std::array<int32_t, 4> edgeCityIds{};
  std::array<platform::Ref<platform::Label>, 4> edgeLabels;
  std::array<platform::Ref<platform::SceneObject>, 4> edgeBlocks;
  // The id of the locked text.
  inline static constexpr int32_t kLockedTextId = 10000055;
  inline static constexpr const char* kShipYardTemplate = "Prefabs/City/ShipYard";

  // ---- the town start -------------------------------------------------------------------
  // The player on foot: walking mode, its character reset, navigation on,
  // the guide arrow off and the target line emptied.
  void InitPlayer();
  // The town the player last stayed in, and town 1 for the tutorials. The
  // town map itself comes with the town; for now its ground is built and
  // the town id set.
  void BornInTown();
  void TutorTown();
  // The ship yard of the opening story: one copy of its template.
  void BuildShipYard();
  void DestroyShipYard();
  platform::Ref<platform::SceneObject> shipYard;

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
};

}  // namespace game
