/*
 * Fills and slides a popup for the mission in one slot of the current town, then starts that
 * mission or closes. Setup finds the slot's row in the profile, keeps it in casheMission, writes
 * the texts and pictures through dataInput and slides the panel in; PressPlayer later passes the
 * same row to the mission director. Opening and Closing both cancel a pending delayed exit and the
 * running slide first, so that the latest request wins.
 */
#include "shooter/worldmap/MissionOpenerScript.h"

#include <stdexcept>

#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"

namespace game {

namespace {

// Without a map centre, town 1 is assumed.
int32_t CurrentCityId() {
  auto* center = BigMapCenter::GetInstance().get();
  return center ? center->GetCurrentCityId() : 1;
}

void SetText(const platform::Ref<platform::Label>& label, std::string text) {
  if (auto* l = label.get()) l->SetText(std::move(text));
}

// A text lookup that throws out_of_range is logged and gives an empty string, so one missing text
// does not stop the rest of the popup from being filled.
template <typename F>
std::string Safe(F&& f) {
  try {
    return f();
  } catch (const std::out_of_range& e) {
    platform::Log::Errorf("Mission popup text missing: {}", e.what());
    return {};
  }
}

}  // namespace

std::string MissionOpenerScript::Text(int32_t id) {
  return Safe([id] { return GameText::LangMap(id); });
}

void MissionOpenerScript::OnCreate() {
  instance = *this;
  if (auto* s = Scaler.get()) s->object().SetActive(false);
}

void MissionOpenerScript::Setup(int32_t slot) {
  const auto& towns = *StaticHelper::GetUserProfile()->getUserCityMap();
  const int32_t cityId = CurrentCityId();
  auto town = towns.find(cityId);
  // Stays null when the town or the slot is not found, which the check below treats like a row
  // with a negative mission. In either case the popup and casheMission remain as they were.
  std::shared_ptr<UserSetting> row;
  if (town != towns.end() && town->second) {
    auto it = town->second->getMissionMap()->find(slot);
    if (it != town->second->getMissionMap()->end()) row = it->second;
  }
  // A giver is only shown for a slot with a mission; anything else is a stale
  // giver and must not start mission -1.
  if (!row || row->getIntValue() < 0) {
    platform::Log::Errorf("Mission popup: town {} slot {} holds no mission", cityId, slot);
    return;
  }
  if (auto* s = Scaler.get()) s->object().SetActive(true);
  // The panel is put outside before Opening slides it to 0, so a popup that is already open also
  // comes in again from the side.
  if (auto* m = Move.get()) m->SetAnchoredPosition3D({kOutX, 0, 0});
  casheMission = row;
  dataInput(row->getIntValue());
  Opening();
}

void MissionOpenerScript::dataInput(int32_t id) {
  const int32_t cityId = CurrentCityId();
  const int32_t type = CityMissionScript::GetMissionTypeById(id);
  if (auto* icon = Icon.get()) {
    // The remainder selects one of six picture numbers, 0 to 5: mission 13 uses 1.
    if (auto* sprites = SpriteDataBase::GetInstance().get()) icon->SetSprite(sprites->GetCityViewPic(cityId, id % 6));
  }
  // Each case gives the number of hints and then their sprite indexes; -1 fills the second place
  // when one hint is shown.
  switch (type) {
    case 0: makeHints(2, 0, 4); break;
    case 1: makeHints(2, 2, 4); break;
    case 2: makeHints(2, 0, 5); break;
    case 3: makeHints(2, 2, 5); break;
    case 4: makeHints(1, 2, -1); break;
    case 5: makeHints(1, 0, -1); break;
    case 6: makeHints(1, 1, -1); break;
    case 7: makeHints(2, 0, 6); break;
    case 8: makeHints(2, 2, 3); break;
    case 9:
    case 10: makeHints(1, 3, -1); break;
    case 11: makeHints(2, 0, 7); break;
    case 12: makeHints(2, 0, 8); break;
    case 13: makeHints(2, 0, 9); break;
    default: break;  // boss fights keep the last hints
  }
  // Mission ids count from zero but are shown from one, so id 0 reads as 1. Ids from 10000 up get
  // the boss title without a number.
  SetText(Name, id < 10000 ? Text(kMissionNumberText) + " " + platform::TextFormat::Format("{0}", {id + 1})
                           : Text(kBossTitleText));
  SetText(Destinition, Safe([cityId] { return GameText::GetCityName(cityId); }));
  SetText(Description, Safe([type] { return GameText::GetCityMissionName(type); }));
  SetText(Reward, platform::TextFormat::Format("{0}", {VelkFormula::GetCurrentStageCoin()}));
}

void MissionOpenerScript::makeHints(int32_t count, int32_t first, int32_t second) {
  for (size_t i = 0; i < Hints.size(); ++i) {
    if (auto* h = Hints[i].get()) h->object().SetActive(static_cast<int32_t>(i) < count);
  }
  const int32_t sprites[] = {first, second};
  // With a count of 1 the loop ends before the second entry, so a -1 there does not reach a sprite
  // chooser.
  for (int32_t i = 0; i < count && i < 2; ++i) {
    if (static_cast<size_t>(i) >= Hints.size()) break;
    if (auto* h = Hints[static_cast<size_t>(i)].get()) h->ChangeSpriteWithSize_2D(sprites[i]);
  }
}

// The popup closes even when there is no mission director and nothing was started.
void MissionOpenerScript::PressPlayer() {
  if (auto* missions = CityMissionScript::GetInstance().get())
    missions->MakeMission(casheMission);
  else
    platform::Log::Errorf("Mission popup: no mission director to start the mission");
  Closing();
}

void MissionOpenerScript::CancelDelayedExit() {
  if (platform::Tweens::IsTweening(tweenId_Mover)) platform::Tweens::Kill(tweenId_Mover);
  tweenId_Mover = {};
}

void MissionOpenerScript::Opening() {
  CancelDelayedExit();
  auto* m = Move.get();
  if (!m) return;
  // A slide still running would otherwise hide the popup just opened.
  platform::Tweens::KillTarget(*m);
  platform::Tweens::MoveAnchoredX(*m, 0.0f, kSlide);
}

// The panel slides out first and Scaler is hidden when the slide completes. Without a Move
// rectangle there is nothing to slide, so Scaler is hidden at once.
void MissionOpenerScript::Closing() {
  CancelDelayedExit();
  auto* m = Move.get();
  if (!m) {
    if (auto* s = Scaler.get()) s->object().SetActive(false);
    return;
  }
  platform::Tweens::KillTarget(*m);
  // The callback holds its own reference to the scaler instead of this component, so it does not
  // depend on the component still existing when the slide ends.
  platform::Ref<platform::UiRect> scaler = Scaler;
  platform::Tweens::MoveAnchoredX(*m, kOutX, kSlide).OnComplete([scaler] {
    if (auto* s = scaler.get()) s->object().SetActive(false);
  });
}

// Each call restarts the wait, so the popup closes 3.5 seconds after the last one unless it is
// opened or closed before then.
void MissionOpenerScript::DelayExit() {
  CancelDelayedExit();
  platform::Ref<MissionOpenerScript> self = *this;
  tweenId_Mover = platform::Tweens::DelayedCall(kDelayExit, [self] {
                    if (auto* me = self.get()) {
                      // The id is reset before Closing, whose CancelDelayedExit would otherwise
                      // look up and might kill the very call that is running.
                      me->tweenId_Mover = {};
                      me->Closing();
                    }
                  }).id();
}

}  // namespace game
