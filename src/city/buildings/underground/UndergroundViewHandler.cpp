/*
 * Runs the underground screen: opening and closing it, selling floors, drawing the floor boxes and
 * routing taps on their slots. The profile's underground map is the source of truth; purchases
 * change it first, and DrawFloor then copies its state into the box whose index equals the floor
 * id. Refresh redraws all floors, while the two unlock animations redraw just the one that
 * changed. Taps on a slot go through SelectRoom to the room list, the info panel or the stock
 * screen, which find their way back through the static instance.
 */
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "rules/Formula.h"

#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundBuildingInfoHandler.h"
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/screens/TopUIViewType.h"
#include "platform/core/Assets.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"
#include "fx/texts/GameText.h"
#include "fx/VisualEffectManager.h"
#include "city/world/SmoothCamera.h"
#include "city/screens/PopupMessageHandler.h"

namespace game {

namespace {

using platform::Tweens;

// Flattens the slot map into a list. Callers use the position in it as the slot index, which holds
// as long as the map runs in order from 0 without gaps.
std::vector<std::shared_ptr<UserUnlockItem>> Rooms(const UserUnderground& floor) {
  std::vector<std::shared_ptr<UserUnlockItem>> rooms;
  for (auto& [id, slot] : *floor.getUserRoomMap()) rooms.push_back(slot);
  return rooms;
}

// A missing or null slot gives -1, the same value that a removed room leaves behind, so callers
// can compare neighbours without bounds checks.
int32_t ItemOf(const std::vector<std::shared_ptr<UserUnlockItem>>& rooms, size_t i) {
  return i < rooms.size() && rooms[i] ? rooms[i]->getItemId() : -1;
}

std::shared_ptr<platform::Sprite> UndergroundRoomIcon(int32_t icon, int32_t part) {
  return InterfaceManager::getUndergroundRoomIcon(std::to_string(icon), part);
}

}  // namespace

// A kind without a table row is refused. With an unlock floor of 3 and a limit of 5, 4 floors and
// 4 rooms of the kind pass, while 3 floors or 5 rooms do not.
bool UndergroundViewHandler::CanBuild(int32_t kind) {
  auto it = GameDatabase::undergroundBuildingMap.find(kind);
  if (it == GameDatabase::undergroundBuildingMap.end()) return false;
  return it->second->getUnlockFloor() < GameData::localCurrentUndergroundMaxFloor() &&
         GameData::getUndergroundBonusTypeTotalCount(kind) < it->second->getMaxCount();
}

// Depends on the number of rooms of this kind already built, so a buyer must ask for it before
// filling the slot.
int32_t UndergroundViewHandler::RoomPrice(int32_t kind) {
  return Formula::getUndergroundPurchaseRoomBySpecialPoint(GameData::getUndergroundBonusTypeTotalCount(kind));
}

void UndergroundViewHandler::OpenMenuButton() {
  if (group && !group->activeSelf()) {
    // When another top screen is already open, the frame takes its full height at once, without
    // the camera move or the growing animation.
    if (InterfaceManager::IsOpenedTopUI()) {
      group->SetActive(true);
      if (frame) frame->SetHeight(kFrameHeight);
    } else {
      // Ends any height animation left on the frame, so that it cannot write against the one
      // started below.
      if (frame) Tweens::KillTarget(frame->object());
      group->SetActive(true);
      if (SmoothCamera* camera = SmoothCamera::Required()) camera->OpenMenu(0.5f);
      if (platform::UiRect* f = frame.get()) {
        // The animation holds a Ref and tests it at each step, because the frame may be gone
        // before the 0.1 seconds are over.
        platform::Ref<platform::UiRect> ref(*f);
        f->SetHeight(0);
        Tweens::Value(0.0f, kFrameHeight, 0.1f, [ref](float v) {
          if (ref) ref->SetHeight(v);
        }).BindTo(f->object());
      }
    }
    // Nothing else draws the floors bought in earlier runs or the rooms
    // changed since, so the screen draws them as it opens.
    Refresh();
  }
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Underground);
}

namespace {
// The opening showed the HUD's empty-screen catcher; once closed it follows
// the screens still open, or it would stay over the HUD.
void CatcherFollows() {
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->EnableDisableEmptyScreenButton();
}
}  // namespace

// The group stays active until the frame has shrunk to 0, so the closing can be seen. The catcher
// is updated after the group is hidden, in both branches, so that this screen no longer counts as
// open.
void UndergroundViewHandler::CloseMenuButton() {
  if (!group || !group->activeSelf()) return;
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->CloseMenu(0.5f);
  platform::Ref<platform::SceneObject> g(*group);
  if (platform::UiRect* f = frame.get()) {
    // A close within 0.1 seconds of the opening would otherwise leave two animations setting the
    // same height.
    Tweens::KillTarget(f->object());
    platform::Ref<platform::UiRect> ref(*f);
    Tweens::Value(kFrameHeight, 0.0f, 0.1f, [ref](float v) {
      if (ref) ref->SetHeight(v);
    }).BindTo(f->object()).OnComplete([g] {
      BuildingUi::Show(g, false);
      CatcherFollows();
    });
  } else {
    g->SetActive(false);
    CatcherFollows();
  }
}

void UndergroundViewHandler::PurchaseFloorButton() {
  int32_t n = GameData::localCurrentUndergroundMaxFloor();
  // The answer comes later, when this view may no longer exist, so the callback tests the Ref
  // before it buys.
  platform::Ref<UndergroundViewHandler> self(this);
  if (PopupMessageHandler* popup = PopupMessageHandler::Required())
    popup->ActionMessage(BuildingUi::Text(5005), GameText::LangMap(1014), GameText::LangMap(1015),
                         [self] {
                           if (self) self->PurchaseFloor();
                         },
                         {PopupMessageHandler::ValueType::Coin, PopupMessageHandler::ValueType::SpecialPoint},
                         {UnitValue(Formula::getUndergroundPurchaseFloorByCoin(n)).value(),
                          UnitValue(Formula::getUndergroundPurchaseFloorBySpecialPoint(n)).value()});
}

// Both balances are tested before either is charged, so a purchase is never half paid. When both
// fall short, only the special point message appears.
void UndergroundViewHandler::PurchaseFloor() {
  int32_t n = GameData::localCurrentUndergroundMaxFloor();
  int32_t sp = Formula::getUndergroundPurchaseFloorBySpecialPoint(n);
  int64_t coins = Formula::getUndergroundPurchaseFloorByCoin(n);
  if (!GameData::HasEnoughSpecialPoint(sp)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughSpecialPoint();
    return;
  }
  if (!GameData::HasEnoughCoin(coins)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughCoin();
    return;
  }
  // Buys the first locked floor in map order and returns, so one call sells one floor. The charge
  // sits inside the loop: when every floor is already bought, nothing is taken.
  for (auto& [id, floor] : *GameData::localUndergroundMap) {
    if (floor->getHasUnlocked()) continue;
    GameData::displayCoin -= coins;
    GameData::AddCoin(-coins);
    GameData::displaySpecialPoint -= sp;
    GameData::AddSpecialPoint(-sp);
    floor->setHasUnlocked(true);
    UnlockFloorAnimation(id);
    return;
  }
}

// Floor ids without a profile entry or a box are ignored, so callers may pass any id.
void UndergroundViewHandler::DrawFloor(int32_t floorId) {
  auto it = GameData::localUndergroundMap->find(floorId);
  if (it == GameData::localUndergroundMap->end() || floorId < 0 || static_cast<size_t>(floorId) >= boxes.size())
    return;
  UndergroundFloorBoxData* box = boxes[static_cast<size_t>(floorId)].get();
  if (!box) return;
  // SelectRoom works from this pointer, so a box that was never drawn does not react to taps.
  box->data = it->second;
  // Ids start at 0 and the label at 1: floor 0 reads "1/F" and floor 11 reads "12/F".
  BuildingUi::SetText(box->floorText, std::to_string(floorId + 1) + "/F");
  auto rooms = Rooms(*it->second);
  for (size_t i = 0; i < box->roomImages.size(); ++i) {
    platform::Image* image = box->roomImages[i].get();
    if (!image) continue;
    // The image is hidden for a free slot as well as for one the floor does not have, so a removed
    // room disappears on the next draw.
    bool built = i < rooms.size() && rooms[i] && rooms[i]->getHasUnlocked();
    image->object().SetActive(built);
    if (built)
      image->SetSprite(UndergroundRoomIcon(rooms[i]->getItemId(),
                                           getUndergroundSpriteIndex(rooms, static_cast<int32_t>(i))));
  }
  SetRoomFrame(*box, rooms);
  box->object().SetActive(true);
}

void UndergroundViewHandler::Refresh() {
  int32_t n = GameData::localCurrentUndergroundMaxFloor();
  BuildingUi::SetText(addFloorCoinText, UnitValue(Formula::getUndergroundPurchaseFloorByCoin(n)).value());
  BuildingUi::SetText(addFloorSpecialPointText,
                      UnitValue(Formula::getUndergroundPurchaseFloorBySpecialPoint(n)).value());
  for (auto& [id, floor] : *GameData::localUndergroundMap) {
    // A floor not yet bought has its box hidden instead of drawn; the range test comes first
    // because the map may hold more floors than there are boxes.
    if (!floor->getHasUnlocked()) {
      if (id >= 0 && static_cast<size_t>(id) < boxes.size() && boxes[static_cast<size_t>(id)])
        boxes[static_cast<size_t>(id)]->object().SetActive(false);
      continue;
    }
    DrawFloor(id);
  }
}

void UndergroundViewHandler::UnlockFloorAnimation(int32_t floorId) {
  // Read again here because the purchase has just changed the floor count, and the button must now
  // show the price of the next floor.
  int32_t n = GameData::localCurrentUndergroundMaxFloor();
  BuildingUi::SetText(addFloorCoinText, UnitValue(Formula::getUndergroundPurchaseFloorByCoin(n)).value());
  BuildingUi::SetText(addFloorSpecialPointText,
                      UnitValue(Formula::getUndergroundPurchaseFloorBySpecialPoint(n)).value());
  DrawFloor(floorId);
  if (floorId >= 0 && static_cast<size_t>(floorId) < boxes.size() && boxes[static_cast<size_t>(floorId)])
    BuildingUi::Punch(&boxes[static_cast<size_t>(floorId)]->object(), 0.2f, 1.0f);
}

// Picks the picture part for a slot: 0 and 2 are the outer parts of a joined room, 1 serves the
// middle slot and an outer slot that stands alone. Kinds 4, 4, 4 give 0, 1, 2; kinds 4, 4, 2 give
// 0, 1, 1.
int32_t UndergroundViewHandler::getUndergroundSpriteIndex(const std::vector<std::shared_ptr<UserUnlockItem>>& rooms,
                                                          int32_t index) {
  if (index == 0) return ItemOf(rooms, 0) == ItemOf(rooms, 1) ? 0 : 1;
  if (index == 2) return ItemOf(rooms, 2) == ItemOf(rooms, 1) ? 2 : 1;
  return 1;
}

void UndergroundViewHandler::SetRoomFrame(UndergroundFloorBoxData& box,
                                          const std::vector<std::shared_ptr<UserUnlockItem>>& rooms) {
  // All frames are shown first, so that a frame hidden for a joined room returns once one of its
  // halves is removed.
  for (auto& f : box.roomFrames) BuildingUi::Show(f, true);
  // Two empty neighbours are equal too, both -1, but must keep their frame. Kinds 4, 4, -1 hide
  // frame 0 and leave frame 1.
  if (box.roomFrames.size() > 0 && ItemOf(rooms, 0) != -1 && ItemOf(rooms, 0) == ItemOf(rooms, 1))
    BuildingUi::Show(box.roomFrames[0], false);
  if (box.roomFrames.size() > 1 && ItemOf(rooms, 1) != -1 && ItemOf(rooms, 1) == ItemOf(rooms, 2))
    BuildingUi::Show(box.roomFrames[1], false);
}

// Expects the slot to be filled already, since the kind that picks the colour and the bonus label
// is read from it.
void UndergroundViewHandler::UnlockRoomAnimation(int32_t floorId, int32_t index) {
  auto it = GameData::localUndergroundMap->find(floorId);
  if (it == GameData::localUndergroundMap->end()) return;
  auto slot = it->second->getUserRoomMap()->find(index);
  if (slot == it->second->getUserRoomMap()->end()) return;
  int32_t kind = slot->second->getItemId();
  // A neighbour of the same kind now joins this room's picture.
  DrawFloor(floorId);
  UndergroundFloorBoxData* box =
      floorId >= 0 && static_cast<size_t>(floorId) < boxes.size() ? boxes[static_cast<size_t>(floorId)].get() : nullptr;
  platform::Image* image = box && static_cast<size_t>(index) < box->roomImages.size()
                               ? box->roomImages[static_cast<size_t>(index)].get()
                               : nullptr;
  if (!image) return;
  // An animation cut off midway could leave the image at an odd size, so the scale is set back to
  // 1 after it is ended.
  Tweens::KillTarget(image->object());
  image->transform().SetLocalScale({1, 1, 1});
  image->object().SetActive(true);
  platform::Vec3 at = image->transform().position();
  // Stays null when the kind has no label; the point then has no target and the flight below is
  // left out.
  platform::Label* bonus =
      kind >= 0 && static_cast<size_t>(kind) < bonusText.size() ? bonusText[static_cast<size_t>(kind)].get() : nullptr;
  if (visualPoint) {
    visualPoint->transform().SetPosition(at);
    if (visualPointColor && kind >= 0 && static_cast<size_t>(kind) < visualColors.size())
      visualPointColor->SetColor(visualColors[static_cast<size_t>(kind)]);
    visualPoint->SetActive(true);
    // A flight still running from a room built moments ago would pull the point away from its new
    // start.
    Tweens::KillTarget(*visualPoint);
  }
  if (bonus) {
    Tweens::KillTarget(bonus->object());
    bonus->transform().SetLocalScale({1, 1, 1});
  }
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, at);
  if (visualPoint && bonus) {
    platform::Ref<platform::SceneObject> point(*visualPoint);
    platform::Ref<platform::Label> bonusRef(*bonus);
    // InExpo starts slowly and speeds up towards the label; on arrival the point is hidden and the
    // label gets its punch.
    Tweens::Move(visualPoint->transform(), bonus->transform().position(), 0.5f)
        .SetEase(platform::Ease::InExpo)
        .OnComplete([point, bonusRef] {
          BuildingUi::Show(point, false);
          if (bonusRef) BuildingUi::Punch(&bonusRef->object(), 1.0f, 0.3f);
        });
  }
}

// ---- the floor box ------------------------------------------------------------------------

void UndergroundFloorBoxData::SelectRoom(int32_t index) {
  UndergroundViewHandler* view = UndergroundViewHandler::instance.get();
  if (!data || !view) return;
  // The handlers called below get only the floor id and the index and look the slot up again
  // themselves.
  auto slot = data->getUserRoomMap()->find(index);
  if (slot == data->getUserRoomMap()->end()) return;
  const UserUnlockItem& room = *slot->second;
  if (!room.getHasUnlocked()) {
    if (view->createRoomHandler) view->createRoomHandler->StartButton(data->getId(), index);
  } else if (room.getItemId() >= 0) {
    if (view->buildingInfoHandler) view->buildingInfoHandler->StartButton(data->getId(), index);
  } else if (room.getItemId() == -2) {
    // One stock screen for both: the tower's, when the scene gave none here.
    StockViewHandler* stocks = view->stockViewHandler.get();
    if (!stocks && TowerViewHandler::instance) stocks = TowerViewHandler::instance->stockViewHandler.get();
    if (stocks) stocks->OpenButton();
  }
}

}  // namespace game
