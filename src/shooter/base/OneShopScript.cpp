/*
 * Runs the town shop page. Setup starts it on guns and Setup_Garge on cars; both set up the item
 * grid first. An entry reaches the pane through DisplayWeapon, which keeps it in displayWeapon for
 * PressUpgrade, and a paid upgrade redraws the pane with the new level. The tutorial hangs on the
 * stored TutorStatus: while it is 10, upgrades are refused and the page opens without its exit.
 */
#include "shooter/base/OneShopScript.h"

#include <string>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Assets.h"
#include "platform/core/Transform.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/UpperInfoScript.h"
#include "shooter/run/PlayerController.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}
void Text(const platform::Ref<platform::Label>& l, std::string t) {
  if (auto* p = l.get()) p->SetText(std::move(t));
}
// A stat row is the parent of its label.
void ShowRow(const platform::Ref<platform::Label>& l, bool on) {
  if (auto* p = l.get()) {
    // A label without a parent is switched itself.
    platform::Transform* parent = p->transform().parent();
    (parent ? parent->object() : p->object()).SetActive(on);
  }
}
void Fill(const platform::Ref<platform::Image>& i, double f) {
  if (auto* p = i.get()) p->SetFillAmount(static_cast<float>(f));
}
void Mark(const platform::Ref<SpriteChooser>& tab, bool on) {
  if (auto* t = tab.get()) t->ChangeSprite(on ? 1 : 0);
}
// FinishTutor moves the status from 10 to 20, which ends this state.
bool InTutor() { return StaticHelper::GetUserSetting(UserKey::TutorStatus)->getIntValue() == 10; }
std::string Decimals(double v) { return platform::TextFormat::Format("{0:0.##}", {v}); }

}  // namespace

// Only the gun tab is marked here; no page change is sent to the grid after its own setup.
void OneShopScript::Setup() {
  dataInput();
  Show(Type1, true);
  Show(Type2, false);
  showCurrentIcon(0);
  Show(TutorHand, false);
  CheckTutor();
}

// The tutorial check is skipped for the garage. PressCarPage comes after dataInput so that the
// page change reaches a grid already set up.
void OneShopScript::Setup_Garge() {
  dataInput();
  Show(Type2, true);
  Show(Type1, false);
  Show(TutorHand, false);
  PressCarPage();
}

void OneShopScript::Page(int32_t id) {
  if (auto* g = allItemController.get()) g->ChangePage(id);
  showCurrentIcon(id);
}

void OneShopScript::closeAllTop() {
  for (auto* t : {&Top_Gun, &Top_Medic, &Top_Bomb, &Top_Coffee, &Top_Car}) Mark(*t, false);
}

// Page numbers skip 4; a number without a tab leaves all tabs unlit.
void OneShopScript::showCurrentIcon(int32_t page) {
  closeAllTop();
  if (page == 0) Mark(Top_Gun, true);
  if (page == 1) Mark(Top_Medic, true);
  if (page == 2) Mark(Top_Bomb, true);
  if (page == 3) Mark(Top_Coffee, true);
  if (page == 5) Mark(Top_Car, true);
}

// Null clears the stored entry but leaves the pane's last contents; PressUpgrade then has nothing
// to act on.
void OneShopScript::DisplayWeapon(std::shared_ptr<UserWeapon> w) {
  displayWeapon = std::move(w);
  if (displayWeapon) displayInfo(*displayWeapon);
}

void OneShopScript::displayInfo(const UserWeapon& w) {
  Text(Info_Name, "Lv." + std::to_string(w.getLevel()) + " " + GameText::GetEquipName(w));
  Text(Info_Des, "");
  make3DGun(w);
  // Damage one level up: base 10, factor 2 and level 3 give 10 + 3 * 2 = 16.
  const double next = w.getDamageBase() + w.getLevel() * w.getDamageFactor();
  Text(Info_Damage, Decimals(VelkFormula::GetWeaponDmage(w)) + " -> " + Decimals(next));
  if (w.getType() == UserKey::ItemType::Car) {
    Text(Info_Des, GameText::GetCarSkillDes(w));
    ShowRow(Info_ItemDes_Txt, false);
    Text(Info_Damage_Txt, GameText::LangMap(10000073));
    Text(Info_Range_Txt, GameText::LangMap(10000074));
    Text(Info_Rate_Txt, GameText::LangMap(10000075));
    Text(Info_Ammo_Txt, GameText::LangMap(10000076));
    // Each bar maps a fixed range to 0 through 1: speed 10 is empty and 25 full, cool-down runs
    // from 8 to 18, and effect from 50 to 80.
    Fill(Info_Range_Bar, (w.getSpreadSpeed() - 10) / 15);
    Fill(Info_Rate_Bar, (w.getSpreadCoolDown() - 8) / 10);
    Fill(Info_Ammo_Bar, (w.getSpreadMaxEffect() - 50) / 30);
  } else {
    Text(Info_Damage_Txt, GameText::LangMap(10000000));
    const bool gun = w.getType() == UserKey::ItemType::Gun;
    // Guns show the three stat rows; other items show the description row instead. The stat texts
    // are still written below for both.
    for (auto* row : {&Info_Range_Txt, &Info_Rate_Txt, &Info_Ammo_Txt}) ShowRow(*row, gun);
    ShowRow(Info_ItemDes_Txt, !gun);
    if (!gun) Text(Info_ItemDes_Txt, GameText::GetEquipDes(w));
    Text(Info_Range_Txt, GameText::LangMap(10000001));
    Text(Info_Rate_Txt, GameText::LangMap(10000002));
    Text(Info_Ammo_Txt, GameText::LangMap(10000003));
    Fill(Info_Range_Bar, (w.getShotRange() - 20) / 50);
    // A shorter interval gives a fuller bar, on a scale that depends on the gun type. For types 2
    // and 3, 0.5 is full, 2.0 is empty and 1.25 gives 1 - 0.75 / 1.5 = 0.5. Types without a case
    // leave the bar unchanged.
    const double t = w.getShotInterval();
    switch (w.getGunType()) {
      case 0: Fill(Info_Rate_Bar, 1 - (t - 0.08) / 0.27); break;
      case 1: Fill(Info_Rate_Bar, 1 - (t - 0.04) / 0.06); break;
      case 2:
      case 3: Fill(Info_Rate_Bar, 1 - (t - 0.5) / 1.5); break;
      default: break;
    }
    // The divisor is a floating-point number, so a magazine of 30 gives 0.75 rather than a
    // whole-number result.
    Fill(Info_Ammo_Bar, w.getMaxBullet() / 40.0);
  }
  // An entry at level 0 has no upgrade offer, so its price is not computed either.
  Show(Info_Upgrade, w.getLevel() >= 1);
  if (w.getLevel() >= 1) Text(Info_UpgradePrice, platform::TextFormat::Format("{0}", {VelkFormula::GetWeaponUpgradeCost(w)}));
}

void OneShopScript::make3DGun(const UserWeapon& w) {
  const int32_t type = w.getType();
  if (type == UserKey::ItemType::Gun) {
    Show(Info_Weapon3D, true);
    if (auto* flat = Info_Weapon2D.get()) flat->object().SetActive(false);
    std::string path;
    switch (w.getGunType()) {
      case 0: path = "Prefabs/Equipment/Gun/HandGun/"; break;
      case 1: path = "Prefabs/Equipment/Gun/MachineGun/"; break;
      case 2: path = "Prefabs/Equipment/Gun/Sniper/"; break;
      case 3: path = "Prefabs/Equipment/Gun/Shotgun/"; break;
      default: break;
    }
    // The index is added only to a known folder. Type 10 uses one fixed model without an index,
    // and any other type keeps an empty path and loads nothing.
    if (!path.empty()) path += std::to_string(w.getIndex());
    if (w.getGunType() == 10) path = "Prefabs/Equipment/Gun/RPG/RPG";
    // A model that cannot be loaded leaves none on show.
    if (auto* old = The3DGun.get()) platform::Destroy(*old);
    // Cleared before loading, so the early return below leaves no reference to the destroyed
    // model.
    The3DGun = {};
    auto pf = path.empty() ? platform::Ref<platform::SceneObject>{} : platform::Assets::LoadTemplate(path);
    if (!pf.get()) return;
    platform::SceneObject* parent = Gun_parent.get();
    platform::SceneObject& copy = platform::Clone(*pf, parent ? &parent->transform() : nullptr);
    copy.transform().SetLocalPosition({0, 0, 0});
    copy.SetActive(true);
    The3DGun = copy;
  } else if (type == 1 || type == 2 || type == 3 || type == 5) {
    // The last gun model is not destroyed here, only its display is switched off; the next gun
    // replaces it.
    Show(Info_Weapon3D, false);
    if (auto* flat = Info_Weapon2D.get()) {
      flat->object().SetActive(true);
      if (auto* db = SpriteDataBase::GetInstance().get()) flat->ChangeSprite(db->GetEquipSprite(w));
    }
  }
}

void OneShopScript::PressUpgrade() {
  if (InTutor()) return;
  UpgradeWeapon(displayWeapon);
}

bool OneShopScript::UpgradeWeapon(const std::shared_ptr<UserWeapon>& w) {
  if (!w) return false;
  // The price is taken before the level rises, so the charge matches the level being left. Coins
  // equal to the price are enough: 100 coins pay a price of 100.
  const float price = VelkFormula::GetWeaponUpgradeCost(*w);
  if (price > static_cast<double>(StaticHelper::GetUserProfile()->getUserCoins())) return false;
  StaticHelper::AddCoinValue(-static_cast<double>(price));
  StaticHelper::AddWeaponLv(*w, 1);
  // Header and pane are redrawn after the coins and level have changed, so that they show the new
  // values.
  if (auto* header = UpperInfoScript::GetInstance().get()) header->SetupHeader();
  displayInfo(*w);
  SoundHandler::DropCoinSound();
  return true;
}

// Leaving the shop also ends a running tutorial, before the player controller takes over.
void OneShopScript::Exit() {
  FinishTutor();
  if (auto* p = PlayerController::GetInstance().get()) p->ExitShop();
}

void OneShopScript::CheckTutor() {
  if (InTutor()) {
    SetTutor();
    // The press count restarts each time the page opens during the tutorial.
    _tutorStage = 0;
    return;
  }
  // Outside the tutorial, the tabs and exit that SetTutor hides are shown again.
  if (auto* t = Top_Medic.get()) t->object().SetActive(true);
  if (auto* t = Top_Bomb.get()) t->object().SetActive(true);
  Show(TheExit, true);
}

void OneShopScript::SetTutor() {
  Show(TheExit, false);
  if (auto* t = Top_Medic.get()) t->object().SetActive(false);
  if (auto* t = Top_Bomb.get()) t->object().SetActive(false);
}

// The first press only raises the count to 1; the second reaches 2, reports the event and brings
// back the exit.
void OneShopScript::PressTutor() {
  _tutorStage += 1;
  if (_tutorStage >= 2) {
    StageAnalyticsManager::TutorEvent(TutorStageAnDataType::GunBought);
    Show(TheExit, true);
  }
}

void OneShopScript::FinishTutor() {
  UserSetting& s = *StaticHelper::GetUserSetting(UserKey::TutorStatus);
  // Only a status of 10 is advanced, so leaving at any other stage keeps the stored value.
  if (s.getIntValue() == 10) s.setIntValue(20);
}

}  // namespace game
