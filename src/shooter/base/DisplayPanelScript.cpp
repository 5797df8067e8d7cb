/*
 * Fills the item panel from one UserWeapon and turns its buttons into jobs, payments and new
 * levels. Setup stores the item, and the shop when an id is given, then dataInput picks a Draw
 * method by item type and starts a one-second tick of SecondFunction, which redraws the job queue.
 * The Draw and Show helpers read userWeapon unchecked and rely on the null test in dataInput.
 * Apart from the skip button, a press that gets past its first checks ends in AfterButton, which
 * fetches the item again and redraws it.
 */
#include "shooter/base/DisplayPanelScript.h"

#include <cmath>

#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/TextFormat.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopJobQueue.h"

namespace game {
namespace {

// Cars are kept in the vehicle map and other items in the weapon map, so this type decides where
// Refresh and SecondFunction look an id up.
constexpr int32_t kCarType = 5;

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}
void Text(const platform::Ref<platform::Label>& l, std::string t) {
  if (auto* p = l.get()) p->SetText(std::move(t));
}
// Takes a share from 0 (empty) to 1 (full) and does not clamp it here, so the divisors in the Draw
// methods set the range of each bar.
void Fill(const platform::Ref<platform::Image>& i, float f) {
  if (auto* p = i.get()) p->SetFillAmount(f);
}
std::string Decimals(double v) { return platform::TextFormat::Format("{0:0.##}", {v}); }
std::string Plain(float v) { return platform::TextFormat::Format("{0}", {v}); }

// Without an icon or a sprite database the picture stays as it was.
void IconOf(const platform::Ref<SpriteSwitcher>& icon, const UserWeapon& item) {
  SpriteSwitcher* s = icon.get();
  if (!s) return;
  if (auto* db = SpriteDataBase::GetInstance().get()) s->ChangeSpriteWithSize(db->GetEquipSprite(item));
}

// The profile pointer is followed without a test, so it must exist before the panel is set up or a
// button is pressed.
const UserProfile& Profile() { return *StaticHelper::GetUserProfile(); }

}  // namespace

// The shop has to be in place before dataInput, because drawing reads both menuId and userShop. An
// id of -1, or one the profile has no shop for, leaves userShop null: the queue area is then
// hidden, and upgrade, produce and skip change nothing.
void DisplayPanelScript::Setup(int32_t id, std::shared_ptr<UserWeapon> item) {
  SetUIFinger(-1);
  menuId = id;
  userShop = nullptr;
  if (id >= 0) {
    auto it = Profile().getUserShopMap()->find(id);
    if (it != Profile().getUserShopMap()->end()) userShop = it->second;
  }
  dataInput(std::move(item));
}

// Keeps menuId and userShop from the earlier call, so choosing another row of the same list swaps
// only the item.
void DisplayPanelScript::Setup(std::shared_ptr<UserWeapon> item) {
  SetUIFinger(-1);
  dataInput(std::move(item));
}

// An id that matches no index, such as -1, hides them all.
void DisplayPanelScript::SetUIFinger(int32_t id) {
  for (size_t i = 0; i < TutorFinger.size(); ++i) Show(TutorFinger[i], static_cast<int32_t>(i) == id);
}

// Looks the item up again by id, since the profile may hold a different object for it than the
// panel does. An item missing from the map is redrawn from the held one.
void DisplayPanelScript::Refresh() {
  if (!userWeapon) return;
  const auto& map = userWeapon->getType() == kCarType ? Profile().getUserVehicleMap() : Profile().getUserWeaponMap();
  auto it = map->find(userWeapon->getId());
  dataInput(it == map->end() ? userWeapon : it->second);
}

// A null item is stored but draws nothing: the old texts stay, and a tick already running goes on,
// which SecondFunction allows for.
void DisplayPanelScript::dataInput(std::shared_ptr<UserWeapon> item) {
  userWeapon = std::move(item);
  if (!userWeapon) return;
  const UserWeapon& w = *userWeapon;
  IconOf(BigIcon, w);
  std::string name = GameText::GetEquipName(w);
  if (w.getLevel() >= UserKey::UserWeaponMaxLv) {
    // The shown number is the level minus one, as the game has always shown it.
    Text(Name, "Lv.Max" + std::to_string(w.getLevel() - 1) + " " + name);
  } else if (w.getLevel() == 0) {
    // Level 0 means not unlocked yet, so no level is shown.
    Text(Name, name);
  } else {
    Text(Name, "Lv." + std::to_string(w.getLevel()) + " " + name);
  }
  // All five areas go dark before one is lit, otherwise the area of a previous item of another
  // type would stay visible. A type without a case shows none.
  for (auto* area : {&weapon_UI, &bomb_UI, &med_UI, &coffee_UI, &car_UI}) Show(*area, false);
  switch (w.getType()) {
    case 0: DrawGun(); break;
    case 1: DrawMedicine(); break;
    case 2: DrawBomb(); break;
    case 3: DrawCoffee(); break;
    case kCarType: DrawCar(); break;
    default: break;
  }
  // Removing the old tick first keeps a single one running however often the item changes. The
  // direct call fills the queue now instead of a second later.
  Unschedule("SecondFunction");
  SecondFunction();
  ScheduleRepeating("SecondFunction", 1.0f, 1.0f, [this] { SecondFunction(); });
}

void DisplayPanelScript::HideLowerAreas() {
  for (auto* area : {&upgrade_UI, &purchase_UI, &upgradeAndProduce_UI, &combine_UI}) Show(*area, false);
}

// False on the equipment page (menuId -1) and below the item's unlock level. The caller has
// already hidden the lower areas, so the panel then shows stats without buttons.
bool DisplayPanelScript::OffersBuying() const {
  return Profile().getUserLevel() >= VelkFormula::GetWeaponUnlockLv(*userWeapon) && menuId != -1;
}

void DisplayPanelScript::ShowPurchase() {
  Show(purchase_UI, true);
  const UserWeapon& w = *userWeapon;
  // The currency number is also the index of the sprite: 0 picks the coin, 1 the gem. Another
  // currency type keeps the last choice.
  if (w.getCurrenyType() == 1) purchaseCurrency = 1;
  if (w.getCurrenyType() == 0) purchaseCurrency = 0;
  if (auto* icon = purchase_CurrencyIcon.get()) {
    if (purchaseCurrency < static_cast<int32_t>(purchase_CurrencySprites.size())) {
      icon->SetSprite(purchase_CurrencySprites[purchaseCurrency]);
    }
  }
  Text(purchase_Cost, Plain(VelkFormula::GetWeaponUnlockCost(w)));
}

void DisplayPanelScript::ShowUpgrade() {
  Show(upgrade_UI, true);
  Text(upgrade_Cost, Plain(VelkFormula::GetWeaponUpgradeCost(*userWeapon)));
  Text(upgrade_Time, VelkUtils::SecondToTime(VelkFormula::GetWeaponUpgradeTime(*userWeapon), 0));
}

// Shares its area with setProdOnlyUpUI, which hides the upgrade half, so that half is switched on
// again here.
void DisplayPanelScript::ShowUpgradeAndProduce() {
  const UserWeapon& w = *userWeapon;
  Show(upgradeAndProduce_UI, true);
  Show(upgradeAndProduce_Upgrade_UI, true);
  Text(upgradeAndProduce_Produce_Cost, Plain(VelkFormula::GetWeaponProduceCost(w)));
  Text(upgradeAndProduce_Produce_Time, VelkUtils::SecondToTime(VelkFormula::GetWeaponProduceTime(w), 0));
  Text(upgradeAndProduce_Upgrade_Cost, Plain(VelkFormula::GetWeaponUpgradeCost(w)));
  Text(upgradeAndProduce_Upgrade_Time, VelkUtils::SecondToTime(VelkFormula::GetWeaponUpgradeTime(w), 0));
}

void DisplayPanelScript::setProdOnlyUpUI() {
  const UserWeapon& w = *userWeapon;
  Show(upgradeAndProduce_UI, true);
  Show(upgradeAndProduce_Upgrade_UI, false);
  Text(upgradeAndProduce_Produce_Cost, Plain(VelkFormula::GetWeaponProduceCost(w)));
  Text(upgradeAndProduce_Produce_Time, VelkUtils::SecondToTime(VelkFormula::GetWeaponProduceTime(w), 0));
}

void DisplayPanelScript::setCombineUI() { Show(combine_UI, true); }

void DisplayPanelScript::DrawGun() {
  const UserWeapon& w = *userWeapon;
  Show(weapon_UI, true);
  Text(weapon_Damage, Decimals(VelkFormula::GetWeaponDmage(w)));
  // Ranges from 20 to 70 span the bar: a range of 45 gives (45 - 20) / 50 = 0.5.
  Fill(weapon_Range, static_cast<float>((w.getShotRange() - 20.0) / 50.0));
  double interval = w.getShotInterval();
  // A shorter interval means a fuller bar, on a scale for each kind of gun. HG runs from 0.35
  // (empty) to 0.08 (full), SMG from 0.1 to 0.04, Sniper and SG from 2.0 to 0.5. An HG at 0.215
  // gives 0.135 / -0.27 + 1 = 0.5. Other kinds leave the bar untouched.
  switch (w.getGunType()) {
    case UserKey::GunType::HG: Fill(weapon_Rate, static_cast<float>((interval - 0.08) / -0.27 + 1.0)); break;
    case UserKey::GunType::SMG: Fill(weapon_Rate, static_cast<float>((interval - 0.04) / -0.06 + 1.0)); break;
    case UserKey::GunType::Sniper:
    case UserKey::GunType::SG: Fill(weapon_Rate, static_cast<float>((interval - 0.5) / -1.5 + 1.0)); break;
    default: break;
  }
  // Forty bullets fill the bar, so 30 give 0.75.
  Fill(weapon_Ammo, static_cast<float>(w.getMaxBullet() / 40.0));
  Show(Quantity_UI, false);
  // The preview needs an unlocked item and a shop page, as nothing can be upgraded from the
  // equipment page.
  bool next = menuId != -1 && w.getLevel() >= 1;
  Show(weapon_UI_nextLv, next);
  if (next) Text(weapon_NextDamage, Decimals(w.getDamageBase() + double(w.getLevel()) * w.getDamageFactor()));
  HideLowerAreas();
  if (!OffersBuying()) return;
  if (w.getLevel() == 0) ShowPurchase(); else ShowUpgrade();
}

void DisplayPanelScript::DrawBomb() {
  const UserWeapon& w = *userWeapon;
  Show(bomb_UI, true);
  // Level 1 deals the base damage and each further level adds one factor. With base 50, factor 5
  // and level 3 this shows 60, and the preview below, which multiplies by the level itself, shows
  // 65.
  Text(bomb_Damage, Decimals(w.getDamageBase() + double(w.getLevel() - 1) * w.getDamageFactor()));
  Fill(bomb_Range, static_cast<float>(w.getShotRange() / 70.0));
  Text(bomb_Des, GameText::GetEquipDes(w));
  Show(Quantity_UI, true);
  Text(Quantity_Amount, platform::TextFormat::Format("{0}x", {w.getAmount()}));
  bool next = menuId != -1 && w.getLevel() >= 1;
  Show(bomb_UI_nextLv, next);
  if (next) Text(bomb_NextDamage, Decimals(w.getDamageBase() + double(w.getLevel()) * w.getDamageFactor()));
  HideLowerAreas();
  if (!OffersBuying()) return;
  if (w.getLevel() == 0) ShowPurchase(); else ShowUpgradeAndProduce();
}

void DisplayPanelScript::DrawMedicine() {
  const UserWeapon& w = *userWeapon;
  Show(med_UI, true);
  // Medicine has no factor: a level adds exactly one point. Base 20 at level 4 shows 23, with 24
  // as the next value.
  Text(med_Damage, Decimals(w.getDamageBase() + double(w.getLevel() - 1)));
  Text(med_Des, GameText::GetEquipDes(w));
  Show(Quantity_UI, true);
  Text(Quantity_Amount, platform::TextFormat::Format("{0}x", {w.getAmount()}));
  bool next = menuId != -1 && w.getLevel() >= 1;
  Show(med_UI_nextLv, next);
  if (next) Text(med_NextDamage, Decimals(w.getDamageBase() + double(w.getLevel())));
  HideLowerAreas();
  if (!OffersBuying()) return;
  if (w.getLevel() == 0) ShowPurchase(); else ShowUpgradeAndProduce();
}

// Coffee has no levels to unlock or upgrade, so the purchase area is shown without asking
// OffersBuying.
void DisplayPanelScript::DrawCoffee() {
  const UserWeapon& w = *userWeapon;
  Show(coffee_UI, true);
  Text(coffee_Des, GameText::GetEquipDes(w));
  HideLowerAreas();
  Show(Quantity_UI, false);
  Text(Quantity_Amount, platform::TextFormat::Format("{0}x", {w.getAmount()}));
  ShowPurchase();
}

void DisplayPanelScript::DrawCar() {
  const UserWeapon& w = *userWeapon;
  Show(car_UI, true);
  Text(car_Des, GameText::GetCarSkillDes(w));
  Text(car_Shield_Txt, platform::TextFormat::Format("{0}", {w.getDamageBase()}));
  Text(car_Shield_NowTxt, Plain(VelkFormula::GetCarCurrentShield(w)));
  Text(car_Shield_NextTxt, Plain(VelkFormula::GetCarNextShield(w)));
  Show(Quantity_UI, false);
  HideLowerAreas();
  if (!OffersBuying()) return;
  // The car area has purchase and upgrade parts of its own, switched by the same level test as the
  // shared areas in the line below them.
  Show(car_Purchase_UI, w.getLevel() == 0);
  Show(car_Upgrade_UI, w.getLevel() != 0);
  if (w.getLevel() == 0) ShowPurchase(); else ShowUpgrade();
}

// Runs at once from dataInput and then every second. The skip button starts hidden and comes back
// only when slot 0 holds a job. Coffee, the equipment page and a missing shop have no queue to
// show.
void DisplayPanelScript::SecondFunction() {
  Show(progress_Skip, false);
  if (menuId == UserKey::Shop::Coffee || menuId == -1 || !userShop) {
    Show(progress_UI, false);
    return;
  }
  Show(progress_UI, true);
  // Switches the label's parent, so the box around the time disappears together with the text.
  auto timeBox = [this](int32_t k, bool on) {
    if (auto* l = progress_Time[k].get()) {
      if (auto* parent = l->object().transform().parent()) parent->object().SetActive(on);
    }
  };
  const UserShop& shop = *userShop;
  // kSlots must not exceed four, the size of the icon and time arrays indexed here.
  for (int32_t k = 0; k < ShopJobQueue::kSlots; ++k) {
    std::shared_ptr<UserSetting> job = ShopJobQueue::Job(shop, k);
    if (!job) {
      if (auto* icon = progress_Icon[k].get()) icon->CloseSprite();
      timeBox(k, false);
      continue;
    }
    // Jobs are looked up where the shown item lives.
    const auto& map = userWeapon && userWeapon->getType() == kCarType ? Profile().getUserVehicleMap()
                                                                      : Profile().getUserWeaponMap();
    auto it = map->find(job->getId());
    if (it != map->end()) IconOf(progress_Icon[k], *it->second);
    timeBox(k, true);
    // Slot 0 is the running job: its double value is an end time, so the text counts down. The
    // later slots wait, and their long value is shown as a fixed length in seconds.
    if (k == 0) {
      Text(progress_Time[0], VelkUtils::SecondToLeftTime(static_cast<float>(ShopJobQueue::SecondsUntil(job->getDoubleValue()))));
      Show(progress_Skip, true);
      Text(progress_SkipCost, std::to_string(ShopJobQueue::SkipCost(shop)));
    } else {
      Text(progress_Time[k], VelkUtils::SecondToLeftTime(static_cast<float>(job->getLongValue())));
    }
  }
}

void DisplayPanelScript::AfterButton() {
  Refresh();
  if (auto* room = RealRoomScript::GetInstance().get()) room->Clock1s();
}

void DisplayPanelScript::PressUpgrade() {
  if (!userShop || !userWeapon) return;
  if (menuId == UserKey::Shop::Coffee || userWeapon->getLevel() >= UserKey::UserWeaponMaxLv) return;
  ShopJobQueue::QueueUpgrade(*userShop, *userWeapon);
  AfterButton();
}

// The weapon shop only upgrades and coffee is bought ready, so neither queues a production.
void DisplayPanelScript::PressProduce() {
  if (!userShop || !userWeapon) return;
  if (menuId == UserKey::Shop::Weapon || menuId == UserKey::Shop::Coffee) return;
  ShopJobQueue::QueueProduce(*userShop, *userWeapon);
  AfterButton();
}

// Redraws only the queue; the item's stats are left to the next Refresh.
void DisplayPanelScript::PressSkipBuilding() {
  if (!userShop) {
    SoundHandler::BtnSound();
    return;
  }
  ShopJobQueue::SkipRunning(*userShop);
  SecondFunction();
}

// Coffee is paid in gems whatever its currency type and is drunk on the spot. Any other item can
// only be bought at level 0, in its own currency, which raises it to level 1. A price equal to the
// balance is accepted, and a refused purchase still redraws the panel.
void DisplayPanelScript::PressPurchase() {
  SoundHandler::BtnSound();
  if (!userWeapon) return;
  const UserWeapon& w = *userWeapon;
  const UserProfile& up = Profile();
  if (menuId == UserKey::Shop::Coffee) {
    float price = VelkFormula::GetWeaponProduceCost(w);
    if (price <= up.getUserDiamond()) {
      StaticHelper::AddWeaponAmount(w, 1);
      StaticHelper::AddDiamondValue(-price);
      DrinkCoffee(w);
    }
  } else if (w.getLevel() == 0) {
    float price = VelkFormula::GetWeaponUnlockCost(w);
    if (w.getCurrenyType() == 1 && price <= up.getUserDiamond()) {
      StaticHelper::AddWeaponLv(w, 1);
      StaticHelper::AddDiamondValue(-price);
    } else if (w.getCurrenyType() == 0 && price <= up.getUserCoins()) {
      StaticHelper::AddWeaponLv(w, 1);
      StaticHelper::AddCoinValue(-price);
    }
  }
  AfterButton();
}

void DisplayPanelScript::PressCombine() {
  SoundHandler::BtnSound();
  if (menuId == UserKey::Shop::Coffee || !userWeapon) return;
  // Unlocks without payment once enough blueprints are held: with 10 needed, 10 set level 1 and 9
  // change nothing.
  if (userWeapon->getLevel() == 0 && userWeapon->getCurrnetBlue() >= userWeapon->getUnlockBlue()) {
    userWeapon->setLevel(1);
  }
  AfterButton();
}

void DisplayPanelScript::DrinkCoffee(const UserWeapon& item) {
  static constexpr int32_t kBoost[4] = {UserKey::MoneyBoost, UserKey::HealthBoost, UserKey::DamageBoost,
                                        UserKey::SpeedBoost};
  // Indices come in pairs, one pair for each boost: the even one lasts an hour, the odd one a day.
  // Index 5 gives 5 / 2 = 2, the damage boost, for 24 hours.
  int32_t index = item.getIndex();
  if (item.getType() == 3 && index >= 0 && index < 8) {
    UserSetting& end = *StaticHelper::GetUserSetting(kBoost[index / 2]);
    platform::DateTime now = ShopJobQueue::Now();
    // A boost still running is extended from its end, an expired one starts from now. With 30
    // minutes left, an hour's coffee makes 90 minutes; counting from an old end would lose time
    // already past.
    platform::DateTime from = std::max(now, platform::DateTime::FromOADate(end.getDoubleValue()));
    end.setDoubleValue(from.AddHours(index % 2 == 0 ? 1.0 : 24.0).ToOADate());
  }
  if (auto* room = RealRoomScript::GetInstance().get()) room->OpenCoffeeDisplay();
}

}  // namespace game
