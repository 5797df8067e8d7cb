#pragma once
// The tower screen: the city world's home base of bought floors, each with
// one room and maybe one walking buddy, seen through its own camera. Entering
// stops the city battle; leaving resumes it. Holds every tower panel, the
// casino games and the stock screen.
//
// Geometry (tower view local units): floor slot i stands at 31 + 30 x i; the
// roof at 31 + 30 x (max floor - 1); the drag limit is 31 + 30 x max floor.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"

namespace game {

class DragHandler;
class TowerBuildingBoxData;
class TowerViewCreateRoomHandler;
class TowerViewBuildingInfoHandler;
class TowerViewCharacterInfoHandler;
class TowerViewTravelHandler;
class TowerViewPurchaseChipHandler;
class StockViewHandler;
class SicBoGameHandler;
class SlotMachineHandler;
class HumanBodyNode;

class TowerViewHandler : public platform::Component {
 public:
  // The layer the rooms' walking buddies are drawn on.
  static constexpr const char* kModelLayer = "Tower";
  static constexpr float kBaseHeight = 31;
  static constexpr float kFloorStep = 30;
  // Room id -> bonus slot of the summary texts; -1 for rooms without one.
  static int32_t BonusSlot(int32_t room);
  // Local height of floor slot i.
  static float FloorHeight(int32_t slot) { return kBaseHeight + kFloorStep * static_cast<float>(slot); }

  inline static platform::Ref<TowerViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<TowerViewHandler>(this); }

  // HUD tower button: enters the tower when the battle can stop, else toast 5009.
  void StartButton();
  void PvpButton() { StartButton(); }
  void UnlockedPvpButton();
  platform::Routine InitTower();
  void Refresh();
  void RefreshBoxes(int32_t floor);
  void RefreshBonusText();
  void PanchBonusText(int32_t slot);
  void PopupBonusDiscriptionButton(int32_t slot);
  void SetBuddyModel(int32_t floor, int32_t buddy);
  void RemoveBuddyModel(int32_t floor);
  bool CanDrag() const;
  platform::Vec3 WorldPositionToUIPosition(platform::Vec3 point) const;
  void CloseButton();
  void CloseButtonToOtherCity();
  void RegenPlayer();
  // True while the drag's hold time says the release ends a drag, not a tap.
  bool TapBlocked() const;

  // Floors and shops.
  void PurchaseFloorButton();
  void PurchaseFloor();
  void UnlockFloorAnimation(int32_t slot);
  void RefreshShopTime();
  // Rooms.
  void CreateRoom(int32_t floor, int32_t type);

  TowerBuildingBoxData* Box(int32_t slot) const;

  platform::Ref<platform::SceneObject> group;
  platform::Ref<DragHandler> dragHandler;
  platform::Ref<TowerBuildingBoxData> groundTower;
  platform::Ref<TowerBuildingBoxData> homeTower;
  platform::Ref<TowerBuildingBoxData> topTower;
  std::vector<platform::Ref<TowerBuildingBoxData>> boxes;
  platform::Ref<TowerViewCreateRoomHandler> createRoomHandler;
  platform::Ref<TowerViewBuildingInfoHandler> buildingInfoHandler;
  platform::Ref<StockViewHandler> stockViewHandler;
  platform::Ref<TowerViewTravelHandler> travelHandler;
  platform::Ref<SicBoGameHandler> sicBoGameHandler;
  platform::Ref<SlotMachineHandler> slotMachineHandler;
  platform::Ref<TowerViewCharacterInfoHandler> characterInfoHandler;
  platform::Ref<TowerViewPurchaseChipHandler> purchaseChipHandler;
  // The player's figure in the tower.
  platform::Ref<HumanBodyNode> playerModel;
  platform::Ref<platform::SceneObject> groundSmoke;
  platform::Ref<platform::SceneObject> firework;
  bool isBuildDone = true;
  // The tower UI canvas's camera, which maps screen points to UI points.
  platform::Ref<platform::Camera> uiCamera;
  platform::Ref<platform::Camera> towerCamera;
  std::shared_ptr<platform::Mesh> emptyMesh;
  std::vector<std::shared_ptr<platform::Mesh>> meshs;
  std::array<platform::Ref<platform::Label>, 8> towerBonusTexts;
  // Recoloured and swapped by the city's day and night switch.
  platform::Ref<platform::SpriteRenderer> skyImage;
  platform::Ref<platform::SpriteRenderer> groundImage;
  std::shared_ptr<platform::Material> dayMaterial;
  std::shared_ptr<platform::Material> nightMaterial;

 private:
  platform::Ref<platform::SceneObject> ObjectOf(const platform::Ref<TowerBuildingBoxData>& box) const;
  void DrawBox(TowerBuildingBoxData& box, int32_t i, bool withWalker);
};

}  // namespace game
