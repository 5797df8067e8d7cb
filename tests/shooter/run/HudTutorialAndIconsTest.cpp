// The stage HUD's weapon and item icons, its tutorial limits and map button,
// and what it resets at creation.
#include <memory>
#include <string>

#include "RunFixture.h"
#include "fx/SpriteSwitcher.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/ui/UiRect.h"
#include "shooter/town/BigMapViewScript.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

using platform::SceneObject;

// Checks the stage HUD by building its widgets by hand, calling its methods and reading back
// sprites, texts and active flags. SetUp adds a sprite database and icon holders to the HUD of the
// run fixture, while small helpers make icons and items and name the sprite on show. The cases
// about a new HUD build a second one under an inactive object, because its start values can be
// seen only if the widgets are in place before that object is first switched on.
class StageHud : public testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& db = SceneObject::Create("Sprites").Add<SpriteDataBase>();
    // Each sprite's name is the prefix plus its index, so the name alone tells which list and
    // which entry the HUD chose: sprites("hg_", 3) gives hg_0, hg_1 and hg_2.
    auto sprites = [](const std::string& prefix, int n) {
      SpriteDataBase::SpriteList list;
      for (int i = 0; i < n; ++i) {
        auto s = std::make_shared<platform::Sprite>();
        s->name = prefix + std::to_string(i);
        s->size = {100, 50};
        list.push_back(s);
      }
      return list;
    };
    db.HandGun_Sp = sprites("hg_", 3);
    // The lists must be long enough for the highest index a case asks for. The melee weapon is
    // expected to show sni_5, so this one needs six entries.
    db.SnipreRifle_Sp = sprites("sni_", 6);
    db.Medicine_Sp = sprites("med_", 5);
    db.Bomb_Sp = sprites("bomb_", 5);
    hud->Info_Weapon = Icon("WeaponIcon");
    // The three buttons stand for equipment slots 3, 4 and 5, so button i shows slot i + 3.
    for (size_t i = 0; i < 3; ++i) {
      auto& button = SceneObject::Create("Item" + std::to_string(i), &hud->object());
      hud->SupItem_UI[i] = button;
      hud->SupItem_Amount[i] = SceneObject::Create("Amount", &button).Add<platform::Label>();
      hud->SupItem_Icon[i] = Icon("ItemIcon" + std::to_string(i));
    }
  }
  SpriteSwitcher& Icon(const std::string& name) {
    auto& o = SceneObject::Create(name, &hud->object());
    auto& icon = o.Add<SpriteSwitcher>();
    icon.theImage = o.Add<platform::Image>();
    return icon;
  }
  // Gives "none" for a missing image or sprite, so a failed check prints a name instead of
  // following a null pointer. The icon itself must be set.
  static std::string SpriteOf(const platform::Ref<SpriteSwitcher>& icon) {
    auto* image = icon->theImage.get();
    return image && image->sprite() ? image->sprite()->name : std::string("none");
  }
  // The item is only built here. A case that wants it equipped puts it into the profile's map
  // itself.
  std::shared_ptr<UserWeapon> Item(int32_t type, int32_t gunType, int32_t index, int32_t amount) {
    auto w = std::make_shared<UserWeapon>();
    w->setType(type);
    w->setGunType(gunType);
    w->setIndex(index);
    w->setAmount(amount);
    return w;
  }
};

TEST_F(StageHud, WeaponAndItemIconsShowTheirEquipmentSprites) {
  hud->SetWeaponInfo(Item(UserKey::ItemType::Gun, UserKey::GunType::HG, 2, 1));
  EXPECT_EQ(SpriteOf(hud->Info_Weapon), "hg_2");
  hud->SetCQWeapon();
  EXPECT_EQ(SpriteOf(hud->Info_Weapon), "sni_5");
  EXPECT_TRUE(hud->infoIsCQB);

  auto& equipped = *profile->getUserEquiped();
  // Emptying the three slots first keeps earlier equipment out of the result; slot 4 then stays
  // empty to test the hidden middle button.
  for (int32_t slot : {3, 4, 5}) equipped.erase(slot);
  equipped.insert_or_assign(3, Item(UserKey::ItemType::Medicine, 0, 4, 7));
  equipped.insert_or_assign(5, Item(UserKey::ItemType::Bomb, 0, 1, 2));
  hud->SetItemBtn();
  EXPECT_TRUE(hud->SupItem_UI[0]->activeSelf());
  EXPECT_FALSE(hud->SupItem_UI[1]->activeSelf());
  EXPECT_TRUE(hud->SupItem_UI[2]->activeSelf());
  EXPECT_EQ(SpriteOf(hud->SupItem_Icon[0]), "med_4");
  EXPECT_EQ(SpriteOf(hud->SupItem_Icon[2]), "bomb_1");
  EXPECT_EQ(hud->SupItem_Amount[0]->text(), "7");
  EXPECT_EQ(hud->SupItem_Amount[2]->text(), "2");
}

TEST_F(StageHud, TutorialStepsLeaveOnlyTheirControls) {
  auto part = [&](const char* name) -> platform::Ref<SceneObject> {
    return SceneObject::Create(name, &hud->object());
  };
  hud->JoyStick = part("JoyStick");
  hud->Pad = part("Pad");
  hud->MiniMap = part("MiniMap");
  hud->WeaponBtn = part("WeaponBtn");
  hud->PointStar = part("PointStar");
  hud->Coin = part("Coin");
  hud->GunInfo = part("GunInfo");
  hud->Lower_Health = part("Lower_Health");
  // Holds pointers to the HUD's own references. The order of this list fixes the order of the
  // letters that shown() returns, so the expected strings below must follow it.
  const std::vector<std::pair<const char*, platform::Ref<SceneObject>*>> parts = {
      {"J", &hud->JoyStick}, {"P", &hud->Pad},   {"M", &hud->MiniMap}, {"W", &hud->WeaponBtn},
      {"S", &hud->PointStar}, {"C", &hud->Coin}, {"G", &hud->GunInfo}, {"L", &hud->Lower_Health}};
  auto shown = [&] {
    std::string out;
    for (const auto& [key, ref] : parts)
      if ((*ref)->activeSelf()) out += key;
    return out;
  };
  // The steps run on one HUD with no reset between them, so each call must hide parts as well as
  // show them: going from 4 to 5 takes away M, W and G. Steps 9 and 0 are expected to leave
  // nothing on screen.
  const std::pair<int32_t, const char*> steps[] = {{1, "J"},      {2, "JP"}, {3, "JPWSG"}, {4, "JPMWSG"},
                                                   {5, "JPS"},    {9, ""},   {0, ""}};
  for (const auto& [step, expected] : steps) {
    hud->TutorLimitUI(step);
    EXPECT_EQ(shown(), expected) << step;
  }
  hud->TutorLimitUI_Off();
  // L is absent on purpose: lifting the limits brings back seven parts but leaves Lower_Health
  // hidden.
  EXPECT_EQ(shown(), "JPMWSCG");

  hud->ExitBtn = part("ExitBtn");
  auto& switchGun = SceneObject::Create("SwitchGun", &hud->object()).Add<platform::Button>();
  hud->SwitchGunBtn = switchGun;
  // The lock hides the exit button, while the switch button is checked for no longer reacting.
  hud->LockTutorUI();
  EXPECT_FALSE(hud->ExitBtn->activeSelf());
  EXPECT_FALSE(switchGun.interactable);
  hud->ReleaseTutorUI();
  EXPECT_TRUE(hud->ExitBtn->activeSelf());
  EXPECT_TRUE(switchGun.interactable);
  hud->TutorBlack = part("TutorBlack");
  hud->OpenTutorBlack();
  EXPECT_TRUE(hud->TutorBlack->activeSelf());
  hud->CloseTutorBlack();
  EXPECT_FALSE(hud->TutorBlack->activeSelf());
}

TEST_F(StageHud, TheMapButtonWaitsForTheTownTutorial) {
  // An empty log makes the count below speak for this press alone.
  platform::Log::Clear();
  Tutor().setIntValue(9);
  hud->PressMap();  // the button waits for the tutorial: nothing is asked of the scene
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  Tutor().setIntValue(10);
  hud->PressMap();  // the scene holds no town map screen: a wiring error
  EXPECT_TRUE(platform::Log::Contains("the scene holds no BigMapViewScript"));
  auto& screen = platform::SceneObject::Create("BigMapView").Add<BigMapViewScript>();
  screen.Black = platform::SceneObject::Create("Black", &screen.object()).Add<platform::UiRect>();
  screen.object().SetActive(false);
  // Repeats the waiting step now that a screen exists, so that the closed screen shows the press
  // was ignored and not that nothing was there to open.
  Tutor().setIntValue(9);
  hud->PressMap();
  EXPECT_FALSE(screen.object().activeSelf());
  Tutor().setIntValue(10);
  hud->PressMap();
  EXPECT_TRUE(screen.object().activeSelf());  // the town map screen opens behind its black cover
  EXPECT_TRUE(screen.Black->object().activeSelf());
}

TEST_F(StageHud, ANewHudHidesItsDamageFlashesStarsAndTutorialOverlay) {
  auto& o = SceneObject::Create("FreshHud");
  o.SetActive(false);
  auto& fresh = o.Add<BattleUIManager>();
  for (size_t i = 0; i < 4; ++i) {
    fresh.Damaged_Player[i] = SceneObject::Create("Damaged", &o).Add<platform::UiGroup>();
    // Starts the flashes fully visible, so that an alpha of 0 later proves the HUD cleared them.
    fresh.Damaged_Player[i]->SetAlpha(1.0f);
  }
  for (int i = 0; i < 5; ++i) fresh.PoliceStars.emplace_back(SceneObject::Create("Star", &o));
  fresh.TutorBlack = SceneObject::Create("TutorBlack", &o);
  o.SetActive(true);  // created on first activation
  for (const auto& g : fresh.Damaged_Player) EXPECT_EQ(g->alpha(), 0.0f);
  for (const auto& star : fresh.PoliceStars) EXPECT_FALSE(star->activeSelf());
  EXPECT_FALSE(fresh.TutorBlack->activeSelf());
  // Level 3 lights the stars at indices 0 to 2; the checks sit on both sides of that border.
  fresh.SetWarningLv(3);
  EXPECT_TRUE(fresh.PoliceStars[2]->activeSelf());
  EXPECT_FALSE(fresh.PoliceStars[3]->activeSelf());
}

// The revive offer, the vehicle controls, the talk panel, the rocket button
// and the fly text start hidden; clearing a run hides the rocket button.
TEST_F(StageHud, ANewHudHidesItsOffersAndVehicleControlsAndClearingHidesTheRocket) {
  auto& o = SceneObject::Create("FreshHud");
  o.SetActive(false);
  auto& fresh = o.Add<BattleUIManager>();
  fresh.ReviveCover = SceneObject::Create("Revive", &o);
  fresh.DownCarBtn = SceneObject::Create("DownCar", &o);
  fresh.NPCInter_UI = SceneObject::Create("Talk", &o);
  fresh.CarDrivingBtn = SceneObject::Create("Pedals", &o);
  for (auto& r : fresh.Heli_Rocket) r = SceneObject::Create("Rocket", &o).Add<platform::Image>();
  fresh.Heli_Rocket_Amount = SceneObject::Create("Rockets", &o).Add<platform::Label>();
  fresh.OnTopText = SceneObject::Create("FlyText", &o).Add<platform::Label>();
  o.SetActive(true);
  for (const platform::SceneObject* hidden :
       {fresh.ReviveCover.get(), fresh.DownCarBtn.get(), fresh.NPCInter_UI.get(), fresh.CarDrivingBtn.get(),
        &fresh.Heli_Rocket[0]->object(), &fresh.Heli_Rocket_Amount->object(), &fresh.OnTopText->object()})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  fresh.ShowHeli_Rocket();
  // Stops the case if the rocket button did not appear, since the check after ClearUI would then
  // prove nothing.
  ASSERT_TRUE(fresh.Heli_Rocket[0]->object().activeSelf());
  fresh.ClearUI();
  EXPECT_FALSE(fresh.Heli_Rocket[0]->object().activeSelf());
  EXPECT_FALSE(fresh.Heli_Rocket_Amount->object().activeSelf());
}

// Switching the HUD on refreshes it from the profile: the item buttons of
// the equipped slots, the info bar hidden, the coin bag at the balance.
TEST_F(StageHud, SwitchingOnRefreshesItemsInfoBarAndCoins) {
  auto& eq = *profile->getUserEquiped();
  for (int32_t slot : {3, 4, 5}) eq.erase(slot);
  eq.insert_or_assign(3, Item(UserKey::ItemType::Medicine, 0, 1, 4));
  eq.insert_or_assign(5, Item(UserKey::ItemType::Bomb, 0, 2, 7));
  auto& box = SceneObject::Create("InfoBar", &hud->object());
  hud->BarInfoBox = box;
  profile->setUserCoins(345);
  // Opens the info bar first, so that finding it closed shows that SwitchOn closed it.
  hud->SwitchInfoBar(true);
  hud->SwitchOn();
  Seconds(0.7f);
  EXPECT_TRUE(hud->SupItem_UI[0]->activeSelf());
  EXPECT_FALSE(hud->SupItem_UI[1]->activeSelf());
  EXPECT_TRUE(hud->SupItem_UI[2]->activeSelf());
  EXPECT_EQ(hud->SupItem_Amount[2]->text(), "7");
  EXPECT_FALSE(box.activeSelf());
  EXPECT_EQ(hud->CoinBag->targetText->text(), "345");
}

}  // namespace
// The skill count is set every frame and formatted only when it changes; a
// label put in place later shows the count at once.
TEST_F(StageHud, TheGunSkillCountShowsTheLatestCountOnItsLabel) {
  auto label = [&](const char* name) -> platform::Label& {
    return SceneObject::Create(name, &hud->object()).Add<platform::Label>();
  };
  hud->GunSkill_txt = label("GunSkill_txt");
  hud->GunSkill_txt->SetText("0");
  hud->SetGunSkill_Amount(0);
  EXPECT_EQ(hud->GunSkill_txt->text(), "0");
  hud->SetGunSkill_Amount(3);
  hud->SetGunSkill_Amount(3);
  EXPECT_EQ(hud->GunSkill_txt->text(), "3");
  hud->SetGunSkill_Amount(2);
  EXPECT_EQ(hud->GunSkill_txt->text(), "2");
  // The count stays at 2 while the label changes. Skipping the text merely because the number is
  // the same would leave the new label without it.
  hud->GunSkill_txt = label("Another");
  hud->SetGunSkill_Amount(2);
  EXPECT_EQ(hud->GunSkill_txt->text(), "2");
}

}  // namespace game
