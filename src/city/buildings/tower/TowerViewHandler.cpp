/*
 * Runs the tower screen: it swaps the city battle for the tower and back, draws the floors, sells
 * new ones, puts up rooms and counts down the shops. The records in GameData::localTowerMap hold
 * the state; methods change a record first and then redraw it, one floor through RefreshBoxes or
 * the whole tower through Refresh. Drawing pairs a record with a scene box by the record's
 * position in that map. Buying a floor also locks further purchases through isBuildDone until the
 * chain of tweens in UnlockFloorAnimation has run out.
 */
#include "city/buildings/tower/TowerViewHandler.h"
#include "rules/Formula.h"

#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/DragHandler.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewBuildingInfoHandler.h"
#include "city/buildings/tower/TowerViewCharacterInfoHandler.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/buildings/tower/TowerViewPurchaseChipHandler.h"
#include "city/buildings/tower/TowerViewTravelHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/texts/GameText.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "rules/TimeManager.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"
#include "tables/TowerBuildingDatabase.h"
#include "city/world/HumanController.h"

namespace game {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Tweens;

// Gives a borrowed pointer into the table, or null for an id without a row, so callers have to
// test it.
const TowerBuildingDatabase* RoomRow(int32_t room) {
  auto it = GameDatabase::towerBuildingMap.find(room);
  return it == GameDatabase::towerBuildingMap.end() ? nullptr : it->second.get();
}

// Building type 2 marks the rooms that earn coins on a timer; an unknown room id counts as no
// shop.
bool IsShop(int32_t room) {
  const TowerBuildingDatabase* row = RoomRow(room);
  return row && row->getBuildingType() == 2;
}

template <typename T>
bool ObjectShown(const Ref<T>& c) {
  return c && c->object().activeSelf();
}

}  // namespace

// Room 3 has no bonus text, so from room 4 on the slot is one below the room id: room 4 gives 3
// and room 8 gives 7. The slots must stay within the eight entries of towerBonusTexts, because
// RefreshBonusText checks only for a negative one.
int32_t TowerViewHandler::BonusSlot(int32_t room) {
  switch (room) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 7: return 6;
    case 8: return 7;
    default: return -1;
  }
}

// Null means either a slot outside the list or an empty entry in it, so one test by the caller
// covers both.
TowerBuildingBoxData* TowerViewHandler::Box(int32_t slot) const {
  if (slot < 0 || slot >= static_cast<int32_t>(boxes.size())) return nullptr;
  return boxes[static_cast<size_t>(slot)].get();
}

bool TowerViewHandler::TapBlocked() const { return dragHandler && dragHandler->isHold > 0.1; }

// ---- entering and leaving ------------------------------------------------------

void TowerViewHandler::StartButton() {
  BattleManager* battle = BattleManager::Required();
  if (!battle) return;
  if (battle->StopBattleButton()) {
    // Waiting at once: a second tap before the city stops must not enter twice.
    if (battle->car) battle->car->status = AIStatus::Waiting;
    StartRoutine(InitTower());
  } else {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupMiniMessage(BuildingUi::Text(5009));
  }
}

void TowerViewHandler::UnlockedPvpButton() { if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupMiniMessage(BuildingUi::Text(5038)); }

// The loading cover goes up first and comes down last, so the change from city to tower happens
// behind it. The boxes are filled before the group is shown. Each screen object is looked up again
// after a wait, so no raw pointer is held across a suspension.
platform::Routine TowerViewHandler::InitTower() {
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface();
  if (LoadingViewHandler* loading = LoadingViewHandler::Required()) loading->EnableLoading();
  co_await platform::Wait(0.2);
  SoundHandler::TowerBackgroundMusic();
  co_await platform::FrameEnd();
  if (BattleManager* battle = BattleManager::Required()) battle->StopCity();
  co_await platform::FrameEnd();
  Refresh();
  co_await platform::FrameEnd();
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->SwitchInterface(InterfaceType::Tower);
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->DisableCamera();
  BuildingUi::Show(group, true);
  co_await platform::Wait(0.3);
  // Walkers are placed anew on each entry, once the group is on screen.
  for (auto& b : boxes)
    if (b && b->moveNode) b->moveNode->RefreshNodePosition();
  co_await platform::FrameEnd();
  if (VisualEffectManager* fx = VisualEffectManager::instance.get()) fx->ClearAttackText();
  if (LoadingViewHandler* loading = LoadingViewHandler::Required()) loading->DisableLoading();
}

// Leaving the tower heals the player in full.
void TowerViewHandler::RegenPlayer() {
  BattleManager* battle = BattleManager::Required();
  if (!battle) return;
  if (HumanController* player = battle->player.get()) player->RegenAllHp();
  else SceneWiring::Missing("BattleManager.player", "TowerViewHandler");
}

// Leaves the tower like CloseButton, but neither resumes the battle nor calls for the player's
// reload; a caller that needs those has to do them itself.
void TowerViewHandler::CloseButtonToOtherCity() {
  SoundHandler::CloseButtonSound();
  SoundHandler::CityBackgroundMusic();
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->SwitchInterface(InterfaceType::Battle);
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->EnableCamera();
  BuildingUi::Show(group, false);
  if (createRoomHandler) createRoomHandler->CloseButton();
  if (buildingInfoHandler) buildingInfoHandler->CloseButton();
  if (stockViewHandler) stockViewHandler->CloseButton();
  if (travelHandler) travelHandler->CloseButton();
  RegenPlayer();
}

void TowerViewHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  SoundHandler::CityBackgroundMusic();
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->SwitchInterface(InterfaceType::Battle);
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->EnableCamera();
  BuildingUi::Show(group, false);
  if (BattleManager* battle = BattleManager::Required()) battle->ContinueBattleButton();
  if (createRoomHandler) createRoomHandler->CloseButton();
  if (buildingInfoHandler) buildingInfoHandler->CloseButton();
  if (stockViewHandler) stockViewHandler->CloseButton();
  if (travelHandler) travelHandler->CloseButton();
  // The player is healed before the reload call that follows.
  RegenPlayer();
  if (BattleManager* battle = BattleManager::Required()) battle->PlayerReloadingButton();
}

// ---- drawing ------------------------------------------------------------------------

void TowerViewHandler::DrawBox(TowerBuildingBoxData& box, int32_t i, bool withWalker) {
  // The caller must have bound box.data already, since it is read here without a test. The index i
  // is the record's position in the map and sets both the floor number and the height.
  const UserUnlockItem& d = *box.data;
  const TowerBuildingDatabase* row = d.getItemId() >= 0 ? RoomRow(d.getItemId()) : nullptr;
  // The home floor is 1/F, so the first record, i = 0, reads "2/F".
  std::string floor = std::to_string(i + 2) + "/F  ";
  // A floor without a room and a room id missing from the table are both drawn as empty.
  if (!row) {
    if (box.mesh) box.mesh->SetSharedMesh(emptyMesh);
    BuildingUi::SetText(box.nameText, floor + BuildingUi::Text(1026));
    BuildingUi::SetText(box.levelText, "");
  } else {
    size_t room = static_cast<size_t>(d.getItemId());
    // The room id is the index into meshs; a room beyond the end of that list leaves the box's
    // mesh as it is.
    if (box.mesh && room < meshs.size()) box.mesh->SetSharedMesh(meshs[room]);
    BuildingUi::SetText(box.nameText, floor + BuildingUi::Text(row->getName()));
    if (box.levelText) {
      if (d.getLevel() < row->getMaxLevel()) {
        box.levelText->SetText("Lv." + std::to_string(d.getLevel()));
        // The colour is set in both branches because the box is reused, and yellow from a room at
        // its top level would otherwise stay.
        box.levelText->SetColor(platform::Color::white());
      } else {
        box.levelText->SetText(BuildingUi::Text(1027));
        box.levelText->SetColor(platform::Color::yellow());
      }
    }
    if (withWalker && d.getAssignId() >= 0) SetBuddyModel(d.getId(), d.getAssignId());
  }
  // Locked floors are placed too but stay hidden. Slot 2, for example, stands at 31 + 30 x 2 = 91.
  box.object().SetActive(d.getHasUnlocked());
  box.transform().SetLocalPosition({0, FloorHeight(i), 0});
}

void TowerViewHandler::Refresh() {
  if (playerModel) playerModel->RefreshEquipmentAllModel();
  // Boxes that get no record below stay hidden because of this pass.
  for (auto& b : boxes)
    if (b) b->object().SetActive(false);
  if (homeTower) BuildingUi::SetText(homeTower->nameText, "1/F " + BuildingUi::Text(80000));
  int32_t maxFloor = GameData::localCurrentTowerMaxFloor();
  int32_t i = 0;
  for (auto& [id, record] : *GameData::localTowerMap) {
    if (TowerBuildingBoxData* box = Box(i)) {
      // Must be set before DrawBox, which reads it, and before SetBuddyModel, which finds the box
      // by the id in its data.
      box->data = record;
      DrawBox(*box, i, true);
      if (box->starImage) box->starImage->SetSprite(InterfaceManager::getStarsIcon(0));
    }
    // Counts records without a box as well, so later floors keep their number and height.
    ++i;
  }
  // With a max floor of 4 the drag limit is 31 + 120 = 151, and the roof below sits one step lower
  // at 121.
  if (dragHandler) dragHandler->outerTop = FloorHeight(maxFloor);
  if (topTower) topTower->transform().SetLocalPosition({0, FloorHeight(maxFloor - 1), 0});
  RefreshBonusText();
  if (groundTower && groundTower->actionButton) {
    SceneObject& button = *groundTower->actionButton;
    if (GameData::currentFloor() < Formula::travelLevel) {
      button.SetActive(false);
    } else {
      button.SetActive(true);
      BuildingUi::Punch(&button, 0.2f, 1.0f, true);
    }
  }
}

void TowerViewHandler::RefreshBoxes(int32_t floor) {
  auto it = GameData::localTowerMap->find(floor);
  if (it == GameData::localTowerMap->end()) return;
  // Turns the map key into a position, as Refresh does by counting: the third record gives 2 and
  // is drawn as "4/F". The subtraction needs random access iterators, so the map's container
  // cannot be swapped for a std::map.
  int32_t i = static_cast<int32_t>(it - GameData::localTowerMap->begin());
  TowerBuildingBoxData* box = Box(i);
  if (!box) return;
  box->data = it->second;
  // The walker is left alone here; a change of buddy has to go through SetBuddyModel or
  // RemoveBuddyModel.
  DrawBox(*box, i, false);
}

void TowerViewHandler::RefreshBonusText() {
  // All texts start from zero, so a bonus whose room is not standing does not keep an old figure.
  for (auto& t : towerBonusTexts) BuildingUi::SetText(t, "0 %");
  for (auto& [id, d] : *GameData::localTowerMap) {
    if (!d->getHasUnlocked() || d->getItemId() < 0) continue;
    const TowerBuildingDatabase* row = RoomRow(d->getItemId());
    int32_t slot = BonusSlot(d->getItemId());
    if (!row || slot < 0) continue;
    // The level multiplies only the room's own value, while the buddy's share is added flat. Level
    // 3 with an add value of 5 and a buddy value of 10 reads "15+10%".
    int32_t value = d->getLevel() * row->getAddValue();
    std::string suffix = d->getAssignId() >= 0 ? "+" + std::to_string(row->getBuddyAddValue()) : "";
    BuildingUi::SetText(towerBonusTexts[static_cast<size_t>(slot)], std::to_string(value) + suffix + "%");
  }
}

void TowerViewHandler::PanchBonusText(int32_t slot) {
  // Lets callers pass the result of BonusSlot straight in, as its -1 for rooms without a bonus
  // simply does nothing.
  if (slot < 0 || slot >= static_cast<int32_t>(towerBonusTexts.size())) return;
  platform::Label* text = towerBonusTexts[static_cast<size_t>(slot)].get();
  if (!text) return;
  BuildingUi::Punch(&text->object(), 0.3f, 1.0f);
}

void TowerViewHandler::PopupBonusDiscriptionButton(int32_t slot) {
  // Each entry is 90001 plus the room id behind that slot. 90004 is skipped because room 3 has no
  // slot, so slot 3, which is room 4, reads 90005.
  static constexpr int32_t kTexts[8] = {90001, 90002, 90003, 90005, 90006, 90007, 90008, 90009};
  if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupMiniMessage(slot >= 0 && slot < 8 ? BuildingUi::Text(kTexts[slot]) : std::string());
}

void TowerViewHandler::SetBuddyModel(int32_t floor, int32_t buddy) {
  TowerBuildingBoxData* box = nullptr;
  for (auto& b : boxes)
    if (b && b->data && b->data->getId() == floor) box = b.get();
  if (!box || !box->moveNode) return;
  TowerViewCharacterMoveNodeController& walker = *box->moveNode;
  // Keeps the model when the same buddy is set again, so a full Refresh does not rebuild every
  // walker.
  if (walker.currentBuddyId == buddy) return;
  if (walker.target) platform::Destroy(walker.target->object());
  // Both references are dropped along with the old model, so the walker is not left pointing at a
  // destroyed object if the new template cannot be loaded.
  walker.target = nullptr;
  walker.Character = nullptr;
  Ref<SceneObject> model = platform::Assets::LoadTemplate("Prefabs/Character/Character/buddy_" + std::to_string(buddy));
  if (!model) return;
  // The copy becomes a child of the walker and so moves with it. Its local position, rotation and
  // scale are reset below to stand exactly at the walker's origin.
  SceneObject& copy = platform::Clone(*model, &walker.transform());
  int layer = platform::Physics::NameToLayer(kModelLayer);
  // A negative layer means the name is not defined, and the copy then keeps the layers of its
  // template.
  if (layer >= 0) copy.SetLayerDeep(layer);
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.transform().SetLocalEulerAngles({0, 0, 0});
  copy.transform().SetLocalScale({1, 1, 1});
  walker.target = Ref<platform::Transform>(copy.transform());
  walker.Character = Ref<platform::AnimationController>(copy.Get<platform::AnimationController>());
  if (walker.Character && walker.Character->HasState(0, "walk")) walker.Character->Play("walk");
  walker.currentBuddyId = buddy;
}

void TowerViewHandler::RemoveBuddyModel(int32_t floor) {
  for (auto& b : boxes) {
    if (!b || !b->data || b->data->getId() != floor || !b->moveNode) continue;
    TowerViewCharacterMoveNodeController& walker = *b->moveNode;
    // Without this reset, assigning the same buddy again would hit the early return in
    // SetBuddyModel and show no model.
    walker.currentBuddyId = -1;
    if (walker.target) platform::Destroy(walker.target->object());
    walker.target = nullptr;
    walker.Character = nullptr;
  }
  // Drops the buddy's "+" share only if the record's assign id was cleared beforehand, as this
  // method does not touch the record.
  RefreshBonusText();
}

namespace {
bool PopupShown() {
  PopupMessageHandler* popup = PopupMessageHandler::Required();
  return popup && popup->IsActionMessageOpen();
}
}  // namespace

// Floors can be dragged only while none of these panels is open. A new tower panel has to be added
// here, or the floors would scroll behind it.
bool TowerViewHandler::CanDrag() const {
  return !(ObjectShown(createRoomHandler) || ObjectShown(buildingInfoHandler) || ObjectShown(stockViewHandler) ||
           ObjectShown(travelHandler) || PopupShown() || ObjectShown(sicBoGameHandler) ||
           ObjectShown(slotMachineHandler) || ObjectShown(characterInfoHandler) || ObjectShown(purchaseChipHandler));
}

// Goes from the tower's world to screen points through one camera and from there to the UI's world
// through the other. Depth is flattened to 0. With either camera unset, x and y pass through
// unconverted.
platform::Vec3 TowerViewHandler::WorldPositionToUIPosition(platform::Vec3 point) const {
  if (!towerCamera || !uiCamera) return {point.x, point.y, 0};
  platform::Vec3 screen = towerCamera->WorldToScreenPoint(point);
  platform::Vec3 ui = uiCamera->ScreenToWorldPoint(screen);
  return {ui.x, ui.y, 0};
}

// ---- floors ---------------------------------------------------------------------------

void TowerViewHandler::PurchaseFloorButton() {
  if (TapBlocked()) return;
  int32_t maxFloor = GameData::localCurrentTowerMaxFloor();
  // The limit is one floor per room in the table plus one: with 15 rooms, buying stops at a max
  // floor of 16.
  if (maxFloor >= static_cast<int32_t>(GameDatabase::towerBuildingMap.size()) + 1) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupFloorLimited();
    return;
  }
  SoundHandler::SelectButtonSound();
  // These prices are only for display in the confirm box; PurchaseFloor works them out again when
  // the answer comes.
  int64_t coin = Formula::getTowerPurchaseFloorByCoin(maxFloor);
  int32_t sp = Formula::getTowerPurchaseFloorBySpecialPoint(maxFloor);
  Ref<TowerViewHandler> self(this);
  if (PopupMessageHandler* popup = PopupMessageHandler::Required())
    popup->ActionMessage(
        BuildingUi::Text(5005), GameText::LangMap(1014), GameText::LangMap(1015),
        [self] {
          if (self) self->PurchaseFloor();
        },
        {PopupMessageHandler::ValueType::Coin, PopupMessageHandler::ValueType::SpecialPoint},
        {UnitValue(coin).value(), UnitValue(sp).value()});
}

void TowerViewHandler::PurchaseFloor() {
  // A confirm box answered while a floor is still rising does nothing, so two build animations
  // cannot overlap.
  if (!isBuildDone) return;
  int32_t maxFloor = GameData::localCurrentTowerMaxFloor();
  int64_t coin = Formula::getTowerPurchaseFloorByCoin(maxFloor);
  int32_t sp = Formula::getTowerPurchaseFloorBySpecialPoint(maxFloor);
  // A fixed cap besides the table's limit in PurchaseFloorButton: a max floor of 20 still passes,
  // 21 does not.
  if (maxFloor > 20) return;
  if (!GameData::HasEnoughSpecialPoint(sp)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughSpecialPoint();
    return;
  }
  if (!GameData::HasEnoughCoin(coin)) {
    if (PopupMessageHandler* popup = PopupMessageHandler::Required()) popup->PopupNotEnoughCoin();
    return;
  }
  // Buys the first locked floor in map order. Payment sits inside the loop, so nothing is charged
  // when no locked floor is left.
  for (auto& [id, d] : *GameData::localTowerMap) {
    if (d->getHasUnlocked()) continue;
    GameData::displayCoin -= coin;
    GameData::AddCoin(-coin);
    GameData::displaySpecialPoint -= sp;
    GameData::AddSpecialPoint(-sp);
    isBuildDone = false;
    d->setHasUnlocked(true);
    // An item id of -1 marks the floor as empty, which makes a tap on it open the build list.
    d->setItemId(-1);
    UnlockFloorAnimation(d->getId());
    return;
  }
}

void TowerViewHandler::UnlockFloorAnimation(int32_t slot) {
  RefreshBoxes(slot);
  TowerBuildingBoxData* box = Box(slot);
  Ref<SceneObject> boxObject = box ? Ref<SceneObject>(box->object()) : Ref<SceneObject>();
  if (box) {
    // RefreshBoxes has just made the unlocked floor visible; it is hidden again until the roof is
    // out of the way.
    box->object().SetActive(false);
    box->transform().SetLocalScale({1, 1, 1});
    Tweens::KillTarget(box->object());
  }
  // The steps are written last one first, because each lambda keeps a copy of the step that
  // follows it. They hold a Ref to the screen and test it, since it may be gone when a tween ends.
  Ref<TowerViewHandler> self(this);
  // Each step starts when the tween before it ends; without a roof the
  // steps still run, on delayed calls of this screen.
  auto finish = [self] {
    if (!self) return;
    TowerViewHandler& t = *self;
    if (t.dragHandler) t.dragHandler->outerTop = FloorHeight(GameData::localCurrentTowerMaxFloor());
    BuildingUi::Show(t.groundSmoke, false);
    // Purchases open again only here, so each path through the steps has to end in finish.
    t.isBuildDone = true;
  };
  auto afterRoofPunch = [self, finish] {
    if (!self) return;
    if (SceneObject* smoke = self->groundSmoke.get())
      Tweens::MoveLocal(smoke->transform(), smoke->transform().localPosition(), 1.0f).OnComplete(finish);
    else
      Tweens::DelayedCall(1.0f, finish).BindTo(*self);
  };
  auto land = [self, slot, afterRoofPunch] {
    if (!self) return;
    SoundHandler::Play("TalentExplosion");
    if (SceneObject* smoke = self->groundSmoke.get()) {
      Tweens::KillTarget(*smoke);
      Ref<SceneObject> smokeRef(*smoke);
      // The smoke is moved into place first and shown only on arrival, so it does not appear at
      // its old height.
      Tweens::MoveLocal(smoke->transform(), {0, FloorHeight(slot + 1), -30}, 0.1f).OnComplete([smokeRef] {
        SoundHandler::Play("TalentSmoke", 1.3f);
        BuildingUi::Show(smokeRef, true);
      });
    }
    if (self->topTower)
      Tweens::Scale(self->topTower->transform(), platform::Vec3{0, 0.5f, 0}, 0.5f)
          .SetEase(platform::Ease::Punch)
          .OnComplete(afterRoofPunch);
    else
      Tweens::DelayedCall(0.5f, afterRoofPunch).BindTo(*self);
  };
  auto drop = [self, slot, land] {
    if (!self) return;
    if (self->topTower)
      Tweens::MoveLocalY(self->topTower->transform(), FloorHeight(slot + 1), 0.5f)
          .SetEase(platform::Ease::InExpo)
          .OnComplete(land);
    else
      Tweens::DelayedCall(0.5f, land).BindTo(*self);
  };
  auto showBox = [self, boxObject, drop] {
    if (!self) return;
    SoundHandler::Play("BuildTower");
    if (SceneObject* b = boxObject.get()) {
      b->SetActive(true);
      Tweens::Scale(b->transform(), platform::Vec3{0, 1, 0}, 0.5f).SetEase(platform::Ease::Punch).OnComplete(drop);
    } else {
      Tweens::DelayedCall(0.5f, drop).BindTo(*self);
    }
  };
  SoundHandler::Play("TalentLaunch");
  if (topTower) {
    // Stops a tween still running on the roof, which would otherwise compete with the lift.
    Tweens::KillTarget(topTower->object());
    Tweens::MoveLocalY(topTower->transform(), FloorHeight(slot + 8), 1.0f)
        .SetEase(platform::Ease::InExpo)
        .OnComplete(showBox);
  } else {
    Tweens::DelayedCall(1.0f, showBox).BindTo(*this);
  }
}

// Each call takes one off a count that is displayed as seconds, so it has to be called once a
// second to keep time.
void TowerViewHandler::RefreshShopTime() {
  bool open = BuildingUi::Shown(group);
  int32_t i = 0;
  for (auto& [id, d] : *GameData::localTowerMap) {
    // The index advances for floors without a shop too, which keeps records and boxes paired.
    TowerBuildingBoxData* box = Box(i++);
    if (d->getItemId() < 0 || !IsShop(d->getItemId())) continue;
    if (open && box) {
      if (d->getCount() < 1) {
        BuildingUi::SetText(box->timeText, "");
        BuildingUi::Show(box->timeGroup, false);
        if (SceneObject* button = box->actionButton.get()) {
          button->SetActive(true);
          // Calls keep coming while the income waits to be collected; the test avoids restarting
          // the punch on each of them.
          if (!Tweens::IsTweening(*button)) BuildingUi::Punch(button, 0.2f, 1.0f, true);
        }
      } else {
        // Shows the count before lowering it: at 1 the text still reads one second, and the next
        // call brings up the button.
        BuildingUi::SetText(box->timeText, TimeManager::SecToStringTime(d->getCount()));
        d->setCount(d->getCount() - 1);
        BuildingUi::Show(box->timeGroup, true);
      }
    } else if (d->getCount() >= 1) {
      // With the screen closed the shops go on counting down to 0 without touching their boxes.
      d->setCount(d->getCount() - 1);
    }
  }
}

// ---- rooms -------------------------------------------------------------------------------

void TowerViewHandler::CreateRoom(int32_t floor, int32_t type) {
  auto it = GameData::localTowerMap->find(floor);
  if (it == GameData::localTowerMap->end()) return;
  it->second->setItemId(type);
  // A new shop starts with a full waiting time, so its first income is not ready at once.
  if (IsShop(type)) it->second->setCount(Formula::towerShopGetCoinTime);
  RefreshBoxes(floor);
  if (SceneObject* fw = firework.get()) {
    // Switching the object off and on again restarts the effect if one is still showing from the
    // last build.
    fw->SetActive(false);
    Tweens::KillTarget(*fw);
    fw->SetActive(true);
    SoundHandler::FireworkSound();
    Ref<SceneObject> fwRef(*fw);
    // Another move to the same place used as a timer: one second of delay plus one of tween, then
    // the firework is hidden after two.
    Tweens::MoveLocal(fw->transform(), fw->transform().localPosition(), 1.0f).SetDelay(1.0f).OnComplete([fwRef] {
      BuildingUi::Show(fwRef, false);
    });
  }
}

// ---- the floor box ------------------------------------------------------------------------

void TowerBuildingBoxData::SelectButton() {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  if (!tower || tower->TapBlocked() || !data) return;
  // Rooms 3, 13 and 14 open screens of their own, an empty floor opens the build list, and the
  // rest share the info panel.
  int32_t room = data->getItemId();
  if (room == -1) {
    if (tower->createRoomHandler) tower->createRoomHandler->StartButton(data->getId());
  } else if (room == 3) {
    if (tower->stockViewHandler) tower->stockViewHandler->OpenButton();
  } else if (room == 13) {
    if (tower->sicBoGameHandler) tower->sicBoGameHandler->OpenButton();
  } else if (room == 14) {
    if (tower->slotMachineHandler) tower->slotMachineHandler->OpenButton();
  } else if (tower->buildingInfoHandler) {
    tower->buildingInfoHandler->StartButton(data->getId());
  }
}

void TowerBuildingBoxData::ActionButton() {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  if ((tower && tower->TapBlocked()) || !data || data->getItemId() < 0) return;
  const TowerBuildingDatabase* row = RoomRow(data->getItemId());
  if (!row || row->getBuildingType() != 2) return;
  data->setCount(Formula::towerShopGetCoinTime);
  // The level is widened before multiplying, so a large product does not overflow 32 bits. Level 4
  // with an add value of 250 and a buddy value of 100 earns 1100.
  int64_t amount = static_cast<int64_t>(data->getLevel()) * row->getAddValue() +
                   (data->getAssignId() >= 0 ? row->getBuddyAddValue() : 0);
  GameData::AddCountingData(CountingDataType::ShopRevenus, amount);
  // The coins start from the button, or from the floor itself when it has none.
  platform::Vec3 at = actionButton ? actionButton->transform().position() : transform().position();
  if (tower) at = tower->WorldPositionToUIPosition(at);
  ScreenFlyIns::Coin(true, at, amount);
  BuildingUi::Show(actionButton, false);
  // Written at once so the full time shows before the next call of RefreshShopTime.
  BuildingUi::SetText(timeText, TimeManager::SecToStringTime(Formula::towerShopGetCoinTime));
}

}  // namespace game
