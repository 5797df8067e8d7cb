/*
 * Fills one city point on the town map and passes its press on to BigMapViewScript. Setup stores
 * the city and its id first, then weighs the player's level against the city's unlock level and
 * picks one of three displays, drawn by dataInput or dataInput_lock. Those helpers read the stored
 * city and id, so they need a Setup with a non-null city before them. Besides its own widgets, a
 * point also switches its line on the shared map screen.
 */
#include "shooter/worldmap/NewMapPointScript.h"

#include <string>

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/TextFormat.h"
#include "platform/ui/Button.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"

namespace game {
namespace {

int32_t Level() { return StaticHelper::GetUserProfile()->getUserLevel(); }

void Line(int32_t id, bool open) {
  if (auto* screen = BigMapViewScript::GetInstance().get()) screen->SetLine(id, open);
}

}  // namespace

void NewMapPointScript::Setup(const std::shared_ptr<UserCity>& uc) {
  if (!uc) return;
  isUnknown = false;
  city = uc;
  city_id = uc->getId();
  Show(CharHead, false);
  if (auto* n = Name.get()) n->SetText(GameText::GetCityName(BigMapCenter::PosToMapId(city_id)));
  if (Level() >= uc->getUnlockLevel()) {
    isLocked = false;
    dataInput(false);
  } else if (checkNearCityUnlocked()) {
    isLocked = true;
    dataInput(true);
  } else {
    isLocked = true;
    isUnknown = true;
    dataInput_lock();
  }
}

bool NewMapPointScript::checkNearCityUnlocked() const {
  const auto& cities = *StaticHelper::GetUserProfile()->getUserCityMap();
  // A text holding -999 is skipped before std::stoi could turn it into a position. For "7_E" the
  // part before the underscore is 7, so city 7 is looked up, and an unlock level at or below the
  // player's level ends the search with true.
  for (const char* dir : {"N", "W", "S", "E"}) {
    const std::string next = BigMapCenter::FindNextMap(dir, city_id);
    if (next.find("-999") != std::string::npos) continue;
    // The grid's own texts: a position, "_" and a side.
    auto it = cities.find(std::stoi(next.substr(0, next.find('_'))));
    if (it != cities.end() && it->second && it->second->getUnlockLevel() <= Level()) return true;
  }
  return false;
}

void NewMapPointScript::dataInput(bool locked) {
  Show(switcher, true);
  Show(Name, true);
  Show(UnknownIcon, false);
  if (auto* sw = switcher.get())
    if (auto* sprites = SpriteDataBase::GetInstance().get())
      sw->ChangeSprite(sprites->GetCityIcon(BigMapCenter::PosToMapId(city_id), locked));
  if (locked) {
    Show(Lock_UI, true);
    if (auto* lv = Lock_Lv.get()) lv->SetText("Lv." + platform::TextFormat::Format("{0}", {city->getUnlockLevel()}));
  } else {
    Show(Lock_UI, false);
  }
  Line(city_id, !locked);
  setMissionNum();
}

void NewMapPointScript::dataInput_lock() {
  Show(switcher, false);
  Show(Lock_UI, false);
  Show(Name, false);
  Show(UnknownIcon, true);
  Line(city_id, false);
  Show(missionUI, false);
  Show(BossHead, false);
}

void NewMapPointScript::setMissionNum() {
  int32_t count = 0;
  bool boss = false;
  const auto& missions = *city->getMissionMap();
  // Slots are looked up by key, so an absent or null entry simply adds nothing. Negative values
  // are not counted, while values above 9999 are counted and also light BossHead: 5, 12000 and -1
  // with slot 3 absent give "x2" and the boss head.
  for (int32_t slot = 0; slot < 4; ++slot) {
    auto it = missions.find(slot);
    if (it == missions.end() || !it->second) continue;
    const int32_t id = it->second->getIntValue();
    if (id >= 0) ++count;
    if (id > 9999) boss = true;
  }
  if (count == 0) {
    Show(missionUI, false);
  } else {
    Show(missionUI, true);
    if (auto* n = missionNum.get()) n->SetText("x" + platform::TextFormat::Format("{0}", {count}));
  }
  Show(BossHead, boss);
}

void NewMapPointScript::OnCreate() {
  // Each copy binds its own button: the template's listeners would press the template.
  if (auto* button = object().Get<platform::Button>()) {
    platform::Ref<NewMapPointScript> self(*this);
    button->onClick.Subscribe(object(), [self] {
      if (auto* p = self.get()) p->PressCity();
    });
  }
}

void NewMapPointScript::PressCity() {
  // The level is read again at the press instead of trusting isLocked, so a level gained since
  // Setup already counts.
  if (!city || Level() < city->getUnlockLevel()) return;
  if (auto* screen = BigMapViewScript::GetInstance().get()) screen->SetupCityInfo(city);
}

}  // namespace game
