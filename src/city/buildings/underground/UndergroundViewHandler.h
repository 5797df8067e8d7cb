#pragma once
// The underground: a top screen of up to 100 floors with three room slots
// each. Floors are bought in order for coins and special points; a free slot
// takes a room of one of seven kinds for special points, each kind up to its
// limit and some only after enough floors. Slot 0 of floor 0 is the stock
// market's entrance.
#include <cstdint>
#include <memory>
#include <vector>

#include "city/buildings/underground/UndergroundFloorBoxData.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class StockViewHandler;
class UndergroundBuildingInfoHandler;
class UndergroundViewCreateRoomHandler;
class UserUnlockItem;

class UndergroundViewHandler : public platform::Component {
 public:
  static constexpr float kFrameHeight = 750;

  inline static platform::Ref<UndergroundViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<UndergroundViewHandler>(this); }

  void OpenMenuButton();
  void CloseMenuButton();
  void PurchaseFloorButton();
  void PurchaseFloor();
  void UnlockFloorAnimation(int32_t floor);
  void UnlockRoomAnimation(int32_t floor, int32_t index);
  // Neighbouring slots of one kind are drawn as one wide room.
  static int32_t getUndergroundSpriteIndex(const std::vector<std::shared_ptr<UserUnlockItem>>& rooms, int32_t index);
  static void SetRoomFrame(UndergroundFloorBoxData& box, const std::vector<std::shared_ptr<UserUnlockItem>>& rooms);
  // Draws every bought floor (the screen does so on opening).
  void Refresh();
  void RefreshBonusText() {}

  // A kind may be built while fewer than its maximum stand and more floors
  // than its unlock floor are bought.
  static bool CanBuild(int32_t kind);
  static int32_t RoomPrice(int32_t kind);

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  std::vector<platform::Ref<platform::Label>> bonusText;
  std::vector<platform::Ref<UndergroundFloorBoxData>> boxes;
  platform::Ref<platform::SceneObject> addFloorGroup;
  platform::Ref<platform::Label> addFloorCoinText;
  platform::Ref<platform::Label> addFloorSpecialPointText;
  platform::Ref<UndergroundViewCreateRoomHandler> createRoomHandler;
  platform::Ref<UndergroundBuildingInfoHandler> buildingInfoHandler;
  platform::Ref<StockViewHandler> stockViewHandler;
  platform::Ref<platform::SceneObject> scrollRect;
  platform::Ref<platform::SceneObject> visualPoint;
  platform::Ref<platform::Image> visualPointColor;
  std::vector<platform::Color> visualColors;

 private:
  void DrawFloor(int32_t floor);
};

}  // namespace game
