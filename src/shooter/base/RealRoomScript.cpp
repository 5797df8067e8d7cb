/*
 * Runs the base room screen: header, shop clock, boost timers, fuel recovery, tutorial phase and
 * the pages opened on top. Setup starts the timed work; each tick compares saved dates with the
 * current time instead of counting ticks, so time spent away still counts. Pages are opened
 * through PageOf into reference members and removed through Kill. ZoomedInId links entering and
 * leaving: it holds the shop being shown, or -1 for the equipment page, and the exit path branches
 * on it.
 */
#include "shooter/base/RealRoomScript.h"

#include <cmath>

#include <typeinfo>

#include "data/ResourcePaths.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Assets.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "shooter/base/CharacterEqScript.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/base/ShopUpgradeScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/base/UpperInfoScript.h"
#include "shooter/worldmap/OptionScript.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {
namespace {

// The map's at() throws for an id with no shop, so callers must pass an id the profile holds.
UserShop& Shop(int32_t id) { return *StaticHelper::GetUserProfile()->getUserShopMap()->at(id); }

// The unrounded value decides on the leading zero and the whole part is printed: 9.7 with 9 gives
// "09", 10.2 with 10 gives "10".
std::string TwoDigits(double value, int64_t whole) {
  return (value < 10 ? "0" : "") + std::to_string(whole);
}

}  // namespace

void RealRoomScript::OnCreate() {
  instance = *this;
  // Each shop starts folded: its single button is visible, while its button group, info row and
  // inner panel are hidden.
  for (int32_t i = 0; i < kShops; ++i) {
    Show(ShopUI_BtnGroup[i], false);
    Show(ShopUI_Btn[i], true);
    switchInnerShop(i, false);
    Show(ShopUI[i], true);
    Show(ShopUI_Info[i], false);
  }
  Show(ShopEquipUI, false);
  Show(ShopInnerUI[5], false);
}

void RealRoomScript::Setup() {
  SetupHeader();
  Clock1s();
  OpenCoffeeDisplay();
  // No finger has index -1, so this hides them all.
  SetUIFinger(-1);
  // Dropping the earlier schedule first keeps a single fuel check running however often Setup is
  // called.
  Unschedule("CheckFuelRecover");
  ScheduleRepeating("CheckFuelRecover", 10.0f, 10.0f, [this] { CheckFuelRecover(); });
  // Called directly as well, so fuel earned while away is credited now and not after the first ten
  // seconds.
  CheckFuelRecover();
}

void RealRoomScript::SetupHeader() {
  ++headerCount;
  UpperInfoScript::FillHeader(Header_Name, Header_Lv, Header_Coin, Header_Gems, Header_Exp, Header_Fuel);
}

void RealRoomScript::SetUIFinger(int32_t id) {
  for (size_t i = 0; i < TutorFinger.size(); ++i) Show(TutorFinger[i], static_cast<int32_t>(i) == id);
}

void RealRoomScript::CheckCar() {
  ++carChecks;
  if (auto* base = TheBaseScript::GetInstance().get()) {
    // True from floor 3 upwards.
    base->SwitchCar(StaticHelper::GetUserProfile()->getUserCurrentFloor() > 2);
  }
}

// Picks the tutorial phase from the saved status number and sets the shop lights to match. The
// phases are open intervals with gaps between them. A status in a gap or on a bound, such as 99,
// 119 or 150, reaches the last branch, which opens the daily bonus and keeps the tutorial object.
void RealRoomScript::TutorCheck() {
  ++tutorChecks;
  TutorScript* t = tutor.get();
  if (!t) return;
  double s = StaticHelper::GetUserSetting(UserKey::TutorStatus)->getDoubleValue();
  TheBaseScript* base = TheBaseScript::GetInstance().get();
  auto lights = [base](int32_t upTo) {
    if (!base) return;
    for (int32_t id = 1; id <= upTo; ++id) base->OpenShopLight(id);
  };
  if (base) {
    // Lights 1 to 3 are all closed first and then reopened by progress, so a light left over from
    // an earlier call cannot stay on. A status of 245 passes the first two thresholds and leaves
    // light 3 off.
    for (int32_t id = 1; id <= 3; ++id) base->CloseShopLight(id);
    if (s > 199) base->OpenShopLight(1);
    if (s > 239) base->OpenShopLight(2);
    if (s > 279) base->OpenShopLight(3);
  }
  auto openBonus = [this] {
    if (auto* bonus = DailyBonusS.get()) bonus->Setup();
  };
  platform::SceneObject& tutorObj = t->object();
  if (s < 99) {
    tutorObj.SetActive(true);
    t->Setup();
    // This first phase is the one branch that hides the whole room page.
    Switch(false);
  } else if (s > 99 && s < 119) {
    tutorObj.SetActive(true);
    t->Setup_Middle();
  } else if (s > 119 && s < 139) {
    tutorObj.SetActive(true);
    t->Setup_AfterMP5();
  } else if (s > 199 && s < 210) {
    tutorObj.SetActive(true);
    t->Setup_MacPack();
    lights(1);
  } else if (s > 239 && s < 259) {
    tutorObj.SetActive(true);
    t->Setup_BombPack();
    lights(2);
  } else if (s > 159 && s < 179) {
    tutorObj.SetActive(true);
    t->Setup_CarPack();
    // At a status of 170 the thresholds above have opened nothing, so this call is what lights
    // shops 1 and 2.
    lights(2);
  } else if (s > 279 && s < 299) {
    tutorObj.SetActive(true);
    t->Setup_CoffeePack();
    lights(3);
  } else if (s >= 999) {
    lights(3);
    tutorObj.SetActive(false);
    platform::Destroy(tutorObj);
    openBonus();
    // With the reference cleared, later calls return at the null check near the top, so the bonus
    // is not opened from here again.
    tutor = {};
  } else {
    openBonus();
  }
}

// Every shop is visited on each pass, even after one with work is found, because checkShopTime
// also redraws that shop's row.
void RealRoomScript::Clock1s() {
  bool anyWork = false;
  for (int32_t id = 0; id < kShops; ++id) {
    if (checkShopTime(id)) {
      anyWork = true;
      checkFinishTime(id);
    }
  }
  // Each pass arms just one more. Once no shop has work the chain ends, and it takes a new call to
  // Clock1s to start it again.
  if (anyWork) Schedule("Clock1s", 1.0f, [this] { Clock1s(); });
}

// Redraws one shop's info row and tells whether the shop has work. The shop's own upgrade comes
// first: while it runs, the row shows the shop's name and finish time, and the job in slot 0 is
// not looked at.
bool RealRoomScript::checkShopTime(int32_t id) {
  UserShop& shop = Shop(id);
  auto fill = [this, id](double left, float whole) {
    if (auto* t = ShopUI_Time[id].get()) t->SetText(VelkUtils::SecondToLeftTime(static_cast<float>(left)));
    // The bar shows the share of time left, so it drains: 30 seconds left of 120 gives 0.25.
    if (auto* bar = ShopUI_Bar[id].get()) bar->SetFillAmount(static_cast<float>(left) / whole);
  };
  if (!ShopJobQueue::IsUpgrading(shop)) {
    std::shared_ptr<UserSetting> job = ShopJobQueue::Job(shop, 0);
    if (!job) {
      Show(ShopUI_Info[id], false);
      return false;
    }
    Show(ShopUI_Info[id], true);
    std::shared_ptr<UserWeapon> item = ShopJobQueue::JobItem(shop, *job);
    if (auto* t = ShopUI_Lv[id].get()) t->SetText(GameText::GetEquipName(*item));
    bool upgrade = job->getStringValue() == UserKey::ShopFactory_Upgrade;
    fill(ShopJobQueue::SecondsUntil(job->getDoubleValue()),
         upgrade ? VelkFormula::GetWeaponUpgradeTime(*item) : VelkFormula::GetWeaponProduceTime(*item));
    return true;
  }
  Show(ShopUI_Info[id], true);
  if (auto* t = ShopUI_Lv[id].get()) t->SetText(GameText::GetShopName(id));
  fill(ShopJobQueue::SecondsUntil(shop.getFinishTime()), VelkFormula::GetShopUpgradeTime(shop));
  return true;
}

void RealRoomScript::checkFinishTime(int32_t id) {
  // FinishDue settles finished item jobs too but returns true just for a completed shop upgrade,
  // so nothing below runs for an item job.
  if (!ShopJobQueue::FinishDue(Shop(id))) return;
  auto* group = ShopUI_BtnGroup[id].get();
  // If the player has this shop's button group open when the upgrade completes, the shop is
  // entered at once, provided PressShop allows it.
  if (group && group->activeSelf()) PressShop(id);
}

// Credits one fuel point for each whole period since the stored time. After two and a half periods
// the player gets 2 points and the stored time moves on by two periods, so the remaining half is
// kept.
void RealRoomScript::CheckFuelRecover() {
  int32_t fuel = StaticHelper::GetPlayerFuel();
  int32_t max = VelkFormula::GetPlayerMaxFuel();
  if (fuel >= max) return;
  UserSetting& clock = *StaticHelper::GetUserSetting(UserKey::LastRecoverFuelTime_Id);
  platform::DateTime last = platform::DateTime::FromOADate(clock.getDoubleValue());
  platform::DateTime now = ShopJobQueue::Now();
  // A stored time later than now, as after the device clock was set back, grants nothing and is
  // left unchanged.
  if (last > now) return;
  auto n = static_cast<int32_t>(std::trunc((now - last).TotalSeconds() / UserKey::Time_Per_Fuel));
  // The sum is taken in 64 bits so a long absence cannot overflow it. With 8 fuel and a maximum of
  // 10, n = 3 caps the fuel and restarts the period from now, while n = 2 lands exactly on 10 and
  // takes the other branch.
  if (static_cast<int64_t>(fuel) + n > max) {
    StaticHelper::SetPlayerFuel(max);
    clock.setDoubleValue(now.ToOADate());
  } else {
    StaticHelper::AddPlayerFuel(n);
    // The part of a period already passed counts towards the next point.
    clock.setDoubleValue(last.AddSeconds(static_cast<double>(n) * UserKey::Time_Per_Fuel).ToOADate());
  }
  SetupHeader();
}

void RealRoomScript::OpenCoffeeDisplay() {
  Unschedule("checkCoffee");
  ScheduleRepeating("checkCoffee", 10.0f, 10.0f, [this] { checkCoffee(); });
  // This comes after the scheduling because checkCoffee removes the schedule when no boost is
  // running; called earlier, it would leave an idle timer behind.
  checkCoffee();
}

void RealRoomScript::checkCoffee() {
  // This order, the order of running below and the indices of Coffee_UI and Coffee_Timer must stay
  // the same, since one index k is used for all of them.
  static constexpr int32_t kBoosts[4] = {UserKey::MoneyBoost, UserKey::HealthBoost, UserKey::DamageBoost,
                                         UserKey::SpeedBoost};
  const bool running[4] = {StaticHelper::CheckMoneyBonus(), StaticHelper::CheckHealthBonus(),
                           StaticHelper::CheckDamageBonus(), StaticHelper::CheckSpeedBonus()};
  bool any = false;
  for (int32_t k = 0; k < 4; ++k) {
    if (!running[k]) {
      Show(Coffee_UI[k], false);
      continue;
    }
    any = true;
    // With 5430 seconds left this is 90.5 minutes: hours is about 1.51, rest is 30.5, and the
    // label reads "01:30".
    double minutes = ShopJobQueue::SecondsUntil(StaticHelper::GetUserSetting(kBoosts[k])->getDoubleValue()) / 60.0;
    double hours = minutes / 60.0;
    double rest = std::fmod(minutes, 60.0);
    auto wholeHours = static_cast<int64_t>(std::trunc(hours));
    auto wholeMinutes = static_cast<int64_t>(std::trunc(rest));
    if (auto* t = Coffee_Timer[k].get()) t->SetText(TwoDigits(hours, wholeHours) + ":" + TwoDigits(rest, wholeMinutes));
    Show(Coffee_UI[k], true);
  }
  // Stops the ten-second check once no boost is left; OpenCoffeeDisplay has to be called to start
  // it again.
  if (!any) Unschedule("checkCoffee");
}

void RealRoomScript::switchInnerShop(int32_t id, bool open) {
  switch (id) {
    case 0: open ? openGunShopUI() : closeGunShopUI(); break;
    case 1: open ? openMedShopUI() : closeMedShopUI(); break;
    case 2: open ? openBombShopUI() : closeBombShopUI(); break;
    case 3: open ? openCoffeeShopUI() : closeCoffeeShopUI(); break;
    case 4: open ? openTopShopUI() : closeTopShopUI(); break;
    case 5: open ? openCarShopUI() : closeCarShopUI(); break;
    default: break;
  }
}

// Not the mirror of CloseShopUI: it leaves the panel itself hidden or shown and just chooses
// between the normal and the build buttons. PressShopProduce is what shows the panel.
void RealRoomScript::OpenShopUI(int32_t id) {
  bool upgrading = ShopJobQueue::IsUpgrading(Shop(id));
  Show(ShopUI_Info[id], upgrading);
  Show(ShopUI_NormalBtn[id], !upgrading);
  Show(ShopUI_BuildBtn[id], upgrading);
}

void RealRoomScript::CloseShopUI(int32_t id) { Show(ShopInnerUI[id], false); }

// Returns false without opening anything when the car shop is asked for below floor 5 or the
// shop's light is off. With no base object the light is not checked.
bool RealRoomScript::PressShop(int32_t id) {
  if (id == 5 && StaticHelper::GetUserProfile()->getUserCurrentFloor() < 5) return false;
  TheBaseScript* base = TheBaseScript::GetInstance().get();
  if (base && !base->GetShopLight(id)) return false;
  PressShopProduce(id);
  return true;
}

void RealRoomScript::KillOption() { Kill(optionScript); }
void RealRoomScript::KillSkillPage() { Kill(skillPageScript); }
void RealRoomScript::KillShopUpgradePage() { Kill(shopUpgradeScript); }
void RealRoomScript::KillWorldMapPage() { Kill(worldMapScript); }
void RealRoomScript::KillIAPShop() { Kill(iAPShopScript); }

// The interface is switched before the camera is looked at, so the shop still opens when the
// camera, the base or the target is missing; just the movement is left out.
void RealRoomScript::zoomToCharacter(int32_t id) {
  ZoomedInId = id;
  TheBaseScript* base = TheBaseScript::GetInstance().get();
  if (base) base->StaffSellingMode(id);
  switchInnerShop(id, true);
  Show(OverLookUI, false);
  platform::SceneObject* cam = mainCam.get();
  if (!cam || !base) return;
  platform::SceneObject* target = nullptr;
  platform::Vec3 offset{-10, 10, 30};
  // The car shop frames the car instead of a staff member, and from twice the distance along z.
  if (id == 5) {
    target = base->TheCar.get();
    offset = {-15, 10, 60};
  } else if (id >= 0 && static_cast<size_t>(id) < base->StaffAni.size()) {
    if (auto* ani = base->StaffAni[static_cast<size_t>(id)].get()) target = &ani->object();
  }
  if (!target) return;
  platform::Tweens::Move(cam->transform(), target->transform().position() + offset, kZoomSeconds);
  platform::Tweens::RotateEuler(cam->transform(), {0, 180, 0}, kZoomSeconds);
}

// Reads ZoomedInId, so callers must clear it after this call and not before.
void RealRoomScript::zoomOutCharacter() {
  TheBaseScript* base = TheBaseScript::GetInstance().get();
  if (ZoomedInId != 5 && base) base->StaffWalkingMode(ZoomedInId);
  Show(OverLookUI, true);
  platform::SceneObject* cam = mainCam.get();
  if (!cam || !base) return;
  // Just the position comes from CamOldPos. The tilt is the fixed angle in the next call, so a
  // different overview angle has to be set there.
  if (auto* back = base->CamOldPos.get()) platform::Tweens::Move(cam->transform(), back->transform().position(), kZoomSeconds);
  platform::Tweens::RotateEuler(cam->transform(), {37.372f, 180, 0}, kZoomSeconds);
}

void RealRoomScript::PressShopProduce(int32_t id) {
  SoundHandler::BtnSound();
  // The id indexes the fixed arrays below, so it is checked before any of them is touched.
  if (id < 0 || id >= kShops) return;
  Show(ShopInnerUI[id], true);
  zoomToCharacter(id);
  Show(ShopUI_BtnGroup[id], false);
  std::shared_ptr<UserWeapon> first;
  if (auto* list = PageOf(itemListController, ResourcePaths::kWeaponBarTemplate)) {
    // The list must be set up for this shop before its item 0 is read, because the detail panel
    // opens on that item. If the list page cannot be opened, the panel is given null.
    list->Setup(id);
    first = list->GetListItem(0);
  }
  if (auto* panel = PageOf(displayPanelScript, ResourcePaths::kDisplayPanelTemplate)) panel->Setup(id, first);
}

void RealRoomScript::PressEquip() {
  SoundHandler::BtnSound();
  Show(ShopEquipUI, true);
  // Marks that no shop is open, which sends PressShopInUIExit to the branch that closes the
  // equipment page.
  ZoomedInId = -1;
  if (auto* eq = PageOf(characterEqScript, ResourcePaths::kCharacterEqTemplate)) eq->Setup();
  std::shared_ptr<UserWeapon> first;
  if (auto* list = PageOf(itemListController, ResourcePaths::kWeaponBarTemplate)) {
    list->Setup(ItemListController::kEquipmentMenu);
    first = list->GetListItem(0);
  }
  if (auto* panel = PageOf(displayPanelScript, ResourcePaths::kDisplayPanelTemplate))
    panel->Setup(ItemListController::kEquipmentMenu, first);
}

void RealRoomScript::PressShopInUIExit() {
  SoundHandler::BtnSound();
  // The camera goes back first, while ZoomedInId still names the shop; the id is reset as the last
  // step.
  zoomOutCharacter();
  Kill(itemListController);
  Kill(displayPanelScript);
  if (ZoomedInId >= 0) {
    switchInnerShop(ZoomedInId, false);
  } else {
    Show(ShopEquipUI, false);
    Kill(characterEqScript);
  }
  ZoomedInId = -1;
}

// Unlike PressShopInUIExit, this leaves the camera, ShopEquipUI and ZoomedInId as they are.
void RealRoomScript::ExitEqPage() {
  Kill(itemListController);
  Kill(displayPanelScript);
  Kill(characterEqScript);
}

void RealRoomScript::PressShopUpgrade(int32_t id) {
  SoundHandler::BtnSound();
  auto& shops = *StaticHelper::GetUserProfile()->getUserShopMap();
  auto it = shops.find(id);
  // An id with no shop plays the button sound and opens nothing.
  if (it == shops.end()) return;
  if (auto* popup = PageOf(shopUpgradeScript, ResourcePaths::kShopUpgradeTemplate)) popup->Setup(it->second);
}

void RealRoomScript::PressShopComplete(int32_t id) {
  SoundHandler::BtnSound();
  // The reference is local, so the room keeps no hold on the popup, which destroys itself when it
  // closes.
  platform::Ref<ShopConfirmScript> fresh;
  if (auto* popup = PageOf(fresh, ResourcePaths::kShopConfirmTemplate)) popup->Setup_Upgrade(id);
  PressBigExit();
}

void RealRoomScript::PressShopCancel(int32_t id) {
  SoundHandler::BtnSound();
  platform::Ref<ShopConfirmScript> fresh;
  if (auto* popup = PageOf(fresh, ResourcePaths::kShopConfirmTemplate)) popup->Setup_Cancel(id);
  PressBigExit();
}

void RealRoomScript::PressWorld() {
  SoundHandler::BtnSound();
  if (auto* map = PageOf(worldMapScript, ResourcePaths::kWorldMapTemplate)) map->Setup();
}

void RealRoomScript::PressOption() {
  SoundHandler::BtnSound();
  if (auto* options = PageOf(optionScript, ResourcePaths::kOptionMenuTemplate)) options->Setup();
}

void RealRoomScript::PressSkill() {
  SoundHandler::BtnSound();
  if (auto* page = PageOf(skillPageScript, ResourcePaths::kSkillPageTemplate)) page->Setup(0);
}

void RealRoomScript::PressAddRes(int32_t id) {
  SoundHandler::BtnSound();
  // Recorded before the page is opened, so it holds the requested page even if the shop cannot be
  // shown.
  addResPage = id;
  // The coin and fuel shop keeps its own position.
  if (auto* shop = PageOf(iAPShopScript, ResourcePaths::kIAPShopTemplate, true)) {
    shop->object().SetActive(true);
    shop->Setup(id);
    // Its exit slid the panel off the screen: a second open slides it in
    // again (without this the shop opened once and never showed again).
    if (auto* scaler = shop->Scaler.get(); scaler && scaler->anchoredPosition().y != 0.0f) shop->Opening();
  }
}

// Folds every shop back to its single button, the state OnCreate starts from.
void RealRoomScript::PressBigExit() {
  SoundHandler::BtnSound();
  for (int32_t i = 0; i < kShops; ++i) {
    Show(ShopUI_BtnGroup[i], false);
    Show(ShopUI_Btn[i], true);
  }
}

}  // namespace game
