/*
 * Puts the town's stands on their anchors and shows or hides them by the player's profile.
 * setupMap clones the stand template held by CityMissionScript, so that instance must exist first;
 * later calls only switch the copies on and off. Building levels open the businesses, tutorial
 * settings can shut the casino and car stands, and a giver shows when its slot holds a mission. A
 * stand that could not be built stays an empty reference, which showing and hiding skip.
 */
#include "shooter/town/CityObjectScript.h"

#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"

namespace game {

namespace {

using Kind = UserKey::StandNPCType;

int32_t CurrentCityId() {
  auto* center = BigMapCenter::GetInstance().get();
  return center ? center->GetCurrentCityId() : 1;
}

// Returns null when the profile has no record of the current town; the callers then hide the
// building stands and the givers instead of stopping.
UserCity* CurrentCity() {
  const auto& towns = *StaticHelper::GetUserProfile()->getUserCityMap();
  const int32_t id = CurrentCityId();
  auto it = towns.find(id);
  if (it == towns.end() || !it->second) {
    platform::Log::Errorf("Town stands: no town record {}", id);
    return nullptr;
  }
  return it->second.get();
}

void Show(const platform::Ref<NPCStandScript>& stand, bool on) {
  if (auto* s = stand.get()) s->object().SetActive(on);
}

// Tutorial gates are settings a new profile holds; a missing one keeps its stand shut.
int32_t SettingInt(int32_t id) {
  const auto& settings = *StaticHelper::GetUserProfile()->getUserSettingMap();
  auto it = settings.find(id);
  return it != settings.end() && it->second ? it->second->getIntValue() : 0;
}

}  // namespace

void CityObjectScript::init() {
  if (auto* whole = TheWhole.get()) whole->SetActive(true);
}

// ---- building the stands -------------------------------------------------------------------

NPCStandScript* CityObjectScript::MakeStand(platform::SceneObject& anchor) {
  auto* missions = CityMissionScript::GetInstance().get();
  platform::SceneObject* tpl = missions ? missions->EnemyChar_NPC_Stand.get() : nullptr;
  if (!tpl) {
    platform::Log::Errorf("Town stands: no stand template; '{}' stays empty", anchor.name());
    return nullptr;
  }
  // Checked before the clone, so a failure leaves no stray copy under the anchor.
  if (!tpl->Get<NPCStandScript>()) {
    platform::Log::Errorf("Town stands: the stand template has no stand; '{}' stays empty", anchor.name());
    return nullptr;
  }
  auto& copy = platform::Clone(*tpl, &anchor.transform());
  // The copy is a child of the anchor; resetting its local pose puts it exactly there, wherever
  // the template stood.
  copy.transform().SetLocalScale({1, 1, 1});
  copy.transform().SetLocalRotation(platform::Quat::identity());
  copy.transform().SetLocalPosition({0, 0, 0});
  // The template is kept hidden in the scene; its copies stand.
  copy.SetActive(true);
  return copy.Get<NPCStandScript>();
}

void CityObjectScript::MakeEntrance(platform::Ref<NPCStandScript>& stand,
                                    const platform::Ref<platform::SceneObject>& anchor, StandNPCType kind) {
  auto* at = anchor.get();
  // A stand already made is kept, so a second setupMap adds no double; a missing anchor leaves the
  // reference empty.
  if (!at || stand) return;
  if (auto* made = MakeStand(*at)) {
    stand = *made;
    made->Setup_Enterance(kind);
  }
}

void CityObjectScript::MakeMissionGivers() {
  // Givers of an earlier build would stand on unmanaged, never hidden again.
  for (auto& old : MissionNPC_Stand) {
    if (auto* g = old.get()) platform::Destroy(g->object());
  }
  // The list stays as long as the anchors, with empty entries where no giver could be made,
  // because the index is also the mission slot that checkMission looks up.
  MissionNPC_Stand.assign(MissionNPC.size(), {});
  for (size_t i = 0; i < MissionNPC.size(); ++i) {
    auto* at = MissionNPC[i].get();
    if (!at) continue;
    auto* made = MakeStand(*at);
    if (!made) continue;
    made->Setup_Enterance(Kind::MissionNPC);
    // The stand reads its name back as the slot it opens.
    made->object().SetName(platform::TextFormat::Format("{0}", {static_cast<int32_t>(i)}));
    MissionNPC_Stand[i] = *made;
  }
}

void CityObjectScript::setupMap() {
  MakeEntrance(Weapon_Stand, Weapon_Entrance, Kind::WeaponShop);
  MakeEntrance(Car_Stand, Car_Entrance, Kind::CarShop);
  MakeEntrance(Casino_Stand, Casino_Entrance, Kind::Casino);
  MakeEntrance(Motel_Stand, Motel_Entrance, Kind::Motel);
  MakeEntrance(Weed_Stand, Weed_Entrance, Kind::Weed);
  MakeEntrance(Salon_Stand, Salon_Entrance, Kind::Salon);
  MakeMissionGivers();
  MakeEntrance(LandScape_Stand, LandScape_Entrance, Kind::LandScape);
  if (auto* cart = FoodCart.get(); cart && !FoodCart_Stand) {
    if (auto* made = MakeStand(*cart)) {
      // The vendor faces the way the cart does.
      made->transform().SetRotation(cart->transform().rotation());
      FoodCart_Stand = *made;
      made->Setup_Enterance(Kind::MeatNPC);
    }
  }
  CheckUp();
  checkMission();
  CheckTutor();
}

// ---- showing them from the profile ---------------------------------------------------------------

void CityObjectScript::CheckUp() {
  // The position here is the building number in the town record: 0 is the casino, 4 the landscape
  // stand. The weapon, car and food stands are not tied to a building level.
  const platform::Ref<NPCStandScript>* bySlot[] = {&Casino_Stand, &Motel_Stand, &Weed_Stand, &Salon_Stand,
                                                   &LandScape_Stand};
  UserCity* city = CurrentCity();
  for (int32_t slot = 0; slot < 5; ++slot) {
    // Level 0 and above opens a stand. It stays hidden at -2, at -1, which CheckBossMission sets
    // when it issues the boss, and when the record is missing.
    bool open = false;
    if (city) {
      const auto& buildings = *city->getBuildingMap();
      auto it = buildings.find(slot);
      if (it != buildings.end() && it->second)
        open = it->second->getLevel() >= 0;
      else
        platform::Log::Errorf("Town stands: town {} has no building {}", city->getId(), slot);
    }
    Show(*bySlot[slot], open);
  }
  // Runs last because it only hides: a casino open by level is shut again until its tutorial
  // setting reaches 1.
  CheckTutor();
}

void CityObjectScript::CheckTutor() {
  if (SettingInt(UserKey::Tutor_Business) < 1) Show(Casino_Stand, false);
  if (SettingInt(UserKey::Tutor_CarLincese) < 1) Show(Car_Stand, false);
}

int32_t CityObjectScript::missionTypeToIcon(int32_t type) {
  if (type > 9999) return kIconBoss;
  switch (type) {
    case 1: case 3: case 4: case 6: case 8: return kIconCar;
    case 5: case 9: case 10: case 13: return kIconKill;
    default: return kIconRob;  // 0, 2, 7, 11, 12 and anything unknown
  }
}

void CityObjectScript::checkMission() {
  UserCity* city = CurrentCity();
  for (size_t i = 0; i < MissionNPC_Stand.size(); ++i) {
    auto* giver = MissionNPC_Stand[i].get();
    if (!giver) continue;
    // -1 stands for no mission: a missing town, a slot without a row and an emptied slot all hide
    // the giver, while id 0 counts as a mission.
    int32_t id = -1;
    if (city) {
      const auto& slots = *city->getMissionMap();
      auto it = slots.find(static_cast<int32_t>(i));
      if (it != slots.end() && it->second) id = it->second->getIntValue();
    }
    giver->object().SetActive(id >= 0);
    // A boss id such as 10022 comes back from the type lookup unchanged and so gets the boss icon.
    // The lookup also resets the shared random generator.
    if (id >= 0) giver->SetMission(missionTypeToIcon(CityMissionScript::GetMissionTypeById(id)));
  }
}

void CityObjectScript::SwitchOutMission(bool b) {
  if (auto* group = OutMissionObject.get()) group->SetActive(b);
}

// ---- tours ------------------------------------------------------------------------------------

void CityObjectScript::HideEverything() {
  for (auto* stand : {&Casino_Stand, &Motel_Stand, &Weed_Stand, &Salon_Stand, &Weapon_Stand, &Car_Stand,
                      &LandScape_Stand, &FoodCart_Stand})
    Show(*stand, false);
  for (auto& giver : MissionNPC_Stand) Show(giver, false);
}

// Steps 2 and 3 add one stand to what is already shown; other ids start from an empty town. 0 then
// shows the weapon stand, 1 the first giver, 4 the weapon stand and the givers, and an unknown id
// nothing.
void CityObjectScript::SetTutor(int32_t id) {
  switch (id) {
    case 2: Show(Casino_Stand, true); return;
    case 3: Show(Car_Stand, true); return;
    default: break;
  }
  HideEverything();
  const bool firstGiver = id == 1 || id == 4;
  if (id == 0 || id == 4) Show(Weapon_Stand, true);
  if (firstGiver && !MissionNPC_Stand.empty()) Show(MissionNPC_Stand[0], true);
  // This has the last word on the givers: the first one is hidden again if its slot is empty, and
  // others with a mission appear.
  if (id == 4) checkMission();
}

void CityObjectScript::OpenWeaponFood() {
  Show(Weapon_Stand, true);
  Show(FoodCart_Stand, true);
}

void CityObjectScript::RemoveTutor() {
  for (auto* stand : {&Casino_Stand, &Motel_Stand, &Weed_Stand, &Salon_Stand, &Weapon_Stand, &Car_Stand,
                      &LandScape_Stand, &FoodCart_Stand})
    Show(*stand, true);
  // Givers are not switched on with the rest, since one without a mission must stay hidden; their
  // slots decide.
  checkMission();
}

}  // namespace game
