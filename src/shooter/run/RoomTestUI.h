#pragma once
// The developers' test room: starts a shooter stage with hand-set stats. The
// coins, HP level, five gun levels and highest stage live in one preference
// entry; no game code calls it, a test scene binds its buttons.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class RoomTestUI : public platform::Component {
 public:
  inline static platform::Ref<RoomTestUI> instance;
  static constexpr int32_t kGuns = 5;
  static constexpr int32_t kHpEntry = 5;

  platform::Ref<platform::Image> Black;
  std::array<platform::Ref<platform::SceneObject>, kGuns> Equiped;
  std::array<platform::Ref<platform::Label>, 6> UpCoin;
  std::array<platform::Ref<platform::Label>, 6> UpLevel;
  platform::Ref<platform::Label> MaxLevel, CurrentCoin, FlyLevel, FlyCost;
  float Data_Coin = 0, Data_Hp = 0, Data_HGun = 0, Data_SMGun = 0, Data_SnGun = 0, Data_ShGun = 0, Data_HMGun = 0,
        Data_MaxStage = 0;
  int32_t equipedGun1 = 0;
  int32_t equipedGun2 = 1;  // -1: empty
  int32_t flyToLv = 0;
  std::string TEST_DATA_NAME = "TestGameData";

  void OnCreate() override;

  void LoadData();
  void SaveData() const;
  void DisplayData();

  void PressLevelUp(int32_t id);
  void PressEquip(int32_t id);
  void PressStageUp();
  void PressStageDown();
  void PressStartGame();
  void AddCoin(int32_t _coin);
  void SetMaxStage(int32_t _stage);
  void SwitchOn();
  void SwitchOff();
  int32_t GetHGLv() const { return static_cast<int32_t>(Data_HGun); }
  int32_t GetSMGLv() const { return static_cast<int32_t>(Data_SMGun); }
  int32_t GetSNLv() const { return static_cast<int32_t>(Data_SnGun); }
  int32_t GetSGLv() const { return static_cast<int32_t>(Data_ShGun); }
  int32_t GetHMGLv() const { return static_cast<int32_t>(Data_HMGun); }

  // Maximum HP a test stage starts with.
  int32_t MaxHp() const { return static_cast<int32_t>(Data_Hp) * 5 + 95; }

 private:
  // The level of entry `id`: 0 to 4 the guns, 5 the HP.
  float& Level(int32_t id);
};

}  // namespace game
