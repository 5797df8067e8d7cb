/*
 * Runs the town's panel sequences by moving parts between off-screen and resting positions, with
 * tween completions and named delays deciding when the next step starts. Opening a panel puts its
 * parts back at their start positions, so a closed panel can be opened again. The mission path
 * runs from the starter, whose button works once canStartMission is set, through the run begun by
 * StartGameII, to the ender, whose exit calls EndGame. The camera movies share one manager: its
 * list is cleared, filled, given an end action and then played, and that end action hands the
 * street controls back.
 */
#include "shooter/town/CutSceneScript.h"

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace game {
namespace {

using platform::Tweens;
using platform::UiRect;

void Show(const platform::Ref<UiRect>& r, bool on) {
  if (auto* p = r.get()) p->object().SetActive(on);
}

void Put(const platform::Ref<UiRect>& r, platform::Vec2 at) {
  if (auto* p = r.get()) p->SetAnchoredPosition(at);
}

void Text(const platform::Ref<platform::Label>& l, const std::string& s) {
  if (auto* p = l.get()) p->SetText(s);
}

// The screen lock is the inverse of the street controls: on shows the walking interface and
// unlocks the screen, off does the opposite. Each half is skipped if its object is absent.
void StreetControls(bool on) {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchStreetWalkUI(on);
  if (auto* p = PlayerController::GetInstance().get()) p->SetLockScreen(!on);
}

void NextMissionTarget() {
  if (auto* view = BigMapViewScript::GetInstance().get()) view->GetNextMissionTarget();
}

UserSetting& Tutor() { return *StaticHelper::GetUserSetting(UserKey::TutorStatus); }

// Builds one result line: the localized label, a colon and the number.
std::string Line(int32_t textId, float value) {
  return GameText::LangMap(textId) + ":" + platform::TextFormat::Format("{0}", {value});
}

}  // namespace

void CutSceneScript::OnCreate() {
  instance = *this;
  // The scaler is switched on and the four panels off, whatever state the scene left them in.
  if (auto* s = Scaler.get()) s->object().SetActive(true);
  Show(MapRunner_UI, false);
  Show(MissionStarter_UI, false);
  Show(MissionEnder_UI, false);
  Show(BossHead_UI, false);
}

// ---- map runner ----------------------------------------------------------------------------

void CutSceneScript::OpenMapRunner(const std::string& cityName) {
  // The panel is shown first and its halves are then placed 1000 units above and below, so the
  // slide to 0 starts from a known place even after an earlier close.
  Show(MapRunner_UI, true);
  Put(MapRunner_Upper, {0, 1000});
  Put(MapRunner_Lower, {0, -1000});
  Text(MapRunner_CityName, cityName);
  if (auto* u = MapRunner_Upper.get()) Tweens::MoveAnchoredY(*u, 0, kSlide).BindTo(*this);
  if (auto* l = MapRunner_Lower.get()) Tweens::MoveAnchoredY(*l, 0, kSlide).BindTo(*this);
}

// Moves the halves out again but leaves MapRunner_UI itself active.
void CutSceneScript::CloseMapRunner() {
  if (auto* u = MapRunner_Upper.get()) Tweens::MoveAnchoredY(*u, 1000, kSlide).BindTo(*this);
  if (auto* l = MapRunner_Lower.get()) Tweens::MoveAnchoredY(*l, -1000, kSlide).BindTo(*this);
}

void CutSceneScript::DoCityOpening() {
  ++openingsPlayed;
  // Without a big map the opening falls back to town 1.
  const int32_t city = BigMapCenter::GetInstance().get() ? BigMapCenter::GetInstance()->GetCurrentCityId() : 1;
  Show(MapRunner_UI, true);
  // Unlike OpenMapRunner, the halves start in place, so the name is already up when the movie
  // begins.
  Put(MapRunner_Upper, {0, 0});
  Put(MapRunner_Lower, {0, 0});
  Text(MapRunner_CityName, GameText::GetCityName(city));
  StreetControls(false);
  platform::Ref<CutSceneScript> self(*this);
  // Runs when the camera list ends, or at once without a camera manager. The street controls come
  // back before the check on this component, so the player is not left locked if it has gone.
  auto done = [self] {
    StreetControls(true);
    auto* cut = self.get();
    if (!cut) return;
    cut->CloseMapRunner();
    cut->Schedule("GetNextMissionTarget", 0.1f, [] { NextMissionTarget(); });
  };
  auto* cam = BetterCameraManager::GetInstance().get();
  if (!cam) {
    done();
    return;
  }
  // A list left from an earlier tour would play again.
  cam->Clear();
  // Towns lie 1000 units apart along x, with town 1 at the origin: town 3 gives (3 - 1) * 1000 =
  // 2000.
  cam->DoCityMoive({static_cast<float>(city - 1) * 1000.0f, 0, 0}, 20, 2, 5);
  cam->AddReturnToPlayer(2);
  // The end action is set before Play, so it is in place however soon the list ends.
  cam->SetEndAction(done);
  cam->Play();
}

// ---- mission starter -------------------------------------------------------------------------

void CutSceneScript::OpenMissionStarter(const std::string& name) {
  Show(MissionStarter_UI, true);
  // The button stays dead until SetCanStartMission or the end of the boss cut-in allows the start.
  canStartMission = false;
  if (auto* black = MissionStarter_MiddleBlack.get()) {
    black->object().SetActive(true);
    black->SetColor({0, 0, 0, 0});
  }
  // Both coordinates are set, not just x: closing moves these parts vertically, and the slide
  // below changes x alone, so a leftover height would stay.
  Put(MissionStarter_Upper, {-2000, 0});
  Put(MissionStarter_Lower, {2000, 0});
  Put(MissionStarter_Icon, {-2000, 0});
  Put(MissionStarter_Text_Pos, {2000, 0});
  Text(MissionStarter_Text, name);
  for (auto* r : {MissionStarter_Upper.get(), MissionStarter_Lower.get(), MissionStarter_Icon.get(),
                  MissionStarter_Text_Pos.get()})
    if (r) Tweens::MoveAnchoredX(*r, 0, kSlide).BindTo(*this);
}

void CutSceneScript::PressStartMission() {
  // Closing clears canStartMission, so a second press during the closing slide returns here and
  // cannot start the run twice.
  if (!canStartMission) return;
  CloseMissionStarter();
  if (auto* run = FPSGameCanter::GetInstance().get()) run->StartGameII();
  if (auto* director = CityMissionScript::GetInstance().get()) director->StartTimer();
}

void CutSceneScript::CloseMissionStarter() {
  canStartMission = false;
  for (auto* r : {MissionStarter_Upper.get(), MissionStarter_Icon.get()})
    if (r) Tweens::MoveAnchoredY(*r, 500, kSlide).BindTo(*this);
  for (auto* r : {MissionStarter_Lower.get(), MissionStarter_Text_Pos.get()})
    if (r) Tweens::MoveAnchoredY(*r, -500, kSlide).BindTo(*this);
  platform::Ref<CutSceneScript> self(*this);
  // Hides the panel after the 0.8 s tint, which outlasts the 0.6 s slides. Without the black image
  // there is no tint to wait for, and it runs at once.
  auto hide = [self] {
    auto* cut = self.get();
    if (!cut) return;
    if (auto* b = cut->MissionStarter_MiddleBlack.get()) b->object().SetActive(false);
    Show(cut->MissionStarter_UI, false);
  };
  if (auto* black = MissionStarter_MiddleBlack.get())
    Tweens::Tint(*black, {0, 0, 0, 0}, 0.8f).BindTo(*this).OnComplete(hide);
  else
    hide();
}

// ---- mission ender -----------------------------------------------------------------------------

void CutSceneScript::OpenMissionEnder(const std::string& name, const std::array<float, 3>& data) {
  Show(MissionEnder_UI, true);
  // Arms the exit again; PressEndMission sets this flag for the previous result.
  enderClosing_ = false;
  canStartMission = false;
  Show(MissionEnder_Upper, true);
  if (auto* u = MissionEnder_Upper.get()) u->SetAnchoredPosition3D({0, 0, 0});
  Show(MissionEnder_Lower, false);
  for (auto* l : {MissionEnder_MissionName.get(), MissionEnder_MissionTime.get(), MissionEnder_MissionArruacy.get(),
                  MissionEnder_MissionReward.get()})
    if (l) l->object().SetActive(true);
  // The exit appears with the last step of the chain below: 2 s wait, 0.6 s slide, 1 s wait and
  // 0.6 s band growth, so about 4.2 s after opening.
  Show(MissionEnder_Exit, false);
  if (auto* band = MissionEnder_Black.get()) {
    band->SetAnchoredPosition3D({0, 0, 0});
    band->SetHeight(189);
  }
  Text(MissionEnder_MissionName, name);
  Text(MissionEnder_MissionTime, Line(15000001, data[0]));
  Text(MissionEnder_MissionArruacy, Line(15000002, VelkUtils::floatGetDp(data[1], 2)));
  Text(MissionEnder_MissionReward, Line(1049, data[2]));
  auto* hud = BattleUIManager::GetInstance().get();
  if (hud) hud->SwitchInfoBar(false);
  Schedule("MissionEnderSlide", 2.0f, [this] {
    // A tutorial standing at exactly 20 moves on to 30 here. Since closing the panel tests for 30
    // or more, this same result can already lead into a later tutorial.
    if (Tutor().getIntValue() == 20) {
      Tutor().setIntValue(30);
      if (auto* tutor = NewTutorScript::GetInstance().get()) tutor->PressNext();
      if (auto* h = BattleUIManager::GetInstance().get()) h->SwitchInfoBar(false);
    }
    auto* upper = MissionEnder_Upper.get();
    if (!upper) return;
    Tweens::MoveAnchoredY(*upper, 234, kSlide).SetEase(platform::Ease::OutCubic).BindTo(*this).OnComplete([this] {
      Schedule("MissionEnderBand", 1.0f, [this] {
        auto* band = MissionEnder_Black.get();
        if (!band) return;
        platform::Ref<UiRect> b(*band);
        // Growth and movement share one duration and so run together. The height gains 205 while
        // the band drops 103, about half, so with a centred pivot its top edge stays almost still.
        Tweens::Value(189.0f, 394.0f, kSlide, [b](float h) {
          if (auto* r = b.get()) r->SetHeight(h);
        }).BindTo(*this);
        Tweens::MoveAnchoredY(*band, -103, kSlide).BindTo(*this).OnComplete([this] {
          Show(MissionEnder_Lower, true);
          Show(MissionEnder_Exit, true);
          if (auto* h = BattleUIManager::GetInstance().get()) h->SetCoin_CountToCurrent(0.3f);
        });
      });
    });
  });
}

void CutSceneScript::PressEndMission() {
  if (enderClosing_) return;
  enderClosing_ = true;
  // The closing slides are only started here; EndGame follows at once and does not wait for them.
  CloseMissionEnder();
  if (auto* run = FPSGameCanter::GetInstance().get()) run->EndGame();
}

void CutSceneScript::CloseMissionEnder() {
  Show(MissionEnder_Lower, false);
  auto* band = MissionEnder_Black.get();
  // With no band to animate, the same closing steps run directly: next target, later tutorial,
  // hide.
  if (!band) {
    NextMissionTarget();
    if (Tutor().getIntValue() >= 30) LaterTutor();
    Show(MissionEnder_UI, false);
    return;
  }
  platform::Ref<UiRect> b(*band);
  Tweens::Value(394.0f, 189.0f, kSlide, [b](float h) {
    if (auto* r = b.get()) r->SetHeight(h);
  }).BindTo(*this);
  // Closing takes about 1.5 s: 0.6 s for the band, a 0.3 s pause and 0.6 s for the upper part. The
  // next target is chosen after the pause, and the panel is hidden last.
  Tweens::MoveAnchoredY(*band, 0, kSlide).SetEase(platform::Ease::Linear).BindTo(*this).OnComplete([this] {
    Schedule("MissionEnderClose", 0.3f, [this] {
      NextMissionTarget();
      auto finish = [this] {
        if (Tutor().getIntValue() >= 30) LaterTutor();
        Show(MissionEnder_UI, false);
      };
      if (auto* upper = MissionEnder_Upper.get())
        Tweens::MoveAnchoredY(*upper, 500, kSlide).BindTo(*this).OnComplete(finish);
      else
        finish();
    });
  });
}

// Starts at most one later tutorial per call, in the order car, business, city, each while its own
// setting is still 0 or below. With the car setting at 0 on floor 4 and 200 coins, the car one
// starts and business has to wait for another result.
void CutSceneScript::LaterTutor() {
  auto* kavo = KavoCenter::GetInstance().get();
  if (!kavo) return;
  const UserProfile& up = *StaticHelper::GetUserProfile();
  auto value = [](int32_t id) { return StaticHelper::GetUserSetting(id)->getIntValue(); };
  auto city2 = up.getUserCityMap()->find(2);
  // A missing or empty entry for town 2 counts as level 0, which any player level from 0 up meets.
  const int32_t city2Level = city2 != up.getUserCityMap()->end() && city2->second ? city2->second->getUnlockLevel() : 0;
  if (value(UserKey::Tutor_CarLincese) <= 0 && up.getUserCurrentFloor() >= 4)
    kavo->MakeLaterTutor(1);
  else if (value(UserKey::Tutor_Business) <= 0 && up.getUserCoins() >= 200)
    kavo->MakeLaterTutor(0);
  else if (value(UserKey::Tutor_City) <= 0 && up.getUserLevel() >= city2Level)
    kavo->MakeLaterTutor(2);
}

// ---- boss cut-in ---------------------------------------------------------------------------------

void CutSceneScript::OpenBossHead(int32_t bossId) {
  Show(BossHead_UI, true);
  if (auto* bg = BossHead_bg.get()) {
    // Boss ids are ten times a group plus a place in it, three colours to a group: 11 gives 3 + 1
    // - 4 = 0 and 21 gives 6 + 1 - 4 = 3. An index outside the list is logged and the card keeps
    // its colour.
    const int32_t index = BossColorIndex(bossId);
    auto* sprites = SpriteDataBase::GetInstance().get();
    if (sprites && index >= 0 && index < static_cast<int32_t>(sprites->BossBgColor.size()))
      bg->SetColor(sprites->BossBgColor[static_cast<size_t>(index)]);
    else
      platform::Log::Errorf("CutSceneScript: no card colour {} for boss {}", index, bossId);
  }
  Text(BossHead_Name, GameText::GetBossName(bossId));
  Text(BossHead_Job, GameText::GetBossJob(bossId));
  Text(BossHead_Des, GameText::GetBossDes(bossId));
  // Locked until the card has slid in and rested, 0.4 s plus 1 s, so an early press cannot skip
  // the cut-in.
  if (auto* btn = BossHead_btn.get()) btn->interactable = false;
  // Changes x alone and keeps the height the layout gave each part.
  auto slide = [this](platform::UiRect* r, float from, float to) {
    if (!r) return;
    r->SetAnchoredPosition({from, r->anchoredPosition().y});
    Tweens::MoveAnchoredX(*r, to, 0.4f).BindTo(*this);
  };
  // Generic because the labels and the card image have different types; the rectangle is looked up
  // on the same scene object.
  auto rectOf = [](auto& ref) -> platform::UiRect* {
    auto* c = ref.get();
    return c ? c->object().template Get<platform::UiRect>() : nullptr;
  };
  slide(rectOf(BossHead_Name), -2000, -51);
  slide(rectOf(BossHead_Des), -2000, 157);
  slide(rectOf(BossHead_Job), 2000, -101);
  if (auto* card = rectOf(BossHead_bg)) {
    card->SetAnchoredPosition({2000, card->anchoredPosition().y});
    Tweens::MoveAnchoredX(*card, 0, 0.4f).BindTo(*this).OnComplete([this] {
      Schedule("BossHeadButton", 1.0f, [this] {
        if (auto* btn = BossHead_btn.get()) btn->interactable = true;
      });
    });
  } else {
    // Nothing to wait for: the button is ready at once, so the cut-in can
    // still be closed.
    platform::Log::Errorf("CutSceneScript: the boss cut-in of boss {} has no card; its button is ready at once", bossId);
    if (auto* btn = BossHead_btn.get()) btn->interactable = true;
  }
}

void CutSceneScript::PressBossCutIn() {
  auto* btn = BossHead_btn.get();
  // A missing button does not block the press, so the cut-in can still be closed by a direct call.
  if (btn && !btn->interactable) return;
  if (btn) btn->interactable = false;
  Show(BossHead_UI, false);
  platform::Ref<CutSceneScript> self(*this);
  // The mission may start only once the camera is back with the player, so the flag is set here
  // and not at the press.
  auto back = [self] {
    if (auto* cut = self.get()) cut->canStartMission = true;
    StreetControls(true);
  };
  auto* cam = BetterCameraManager::GetInstance().get();
  if (!cam) {
    back();
    return;
  }
  cam->Clear();
  cam->AddReturnToPlayer(3);
  cam->SetEndAction(back);
  cam->Play();
}

}  // namespace game
