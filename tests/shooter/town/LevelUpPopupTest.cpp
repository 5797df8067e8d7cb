// The level-up popup: the health line, then the weapons and town maps that
// the new level opens, and a close button that waits for the opening.
#include "shooter/town/LvUpUnlockScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fx/SpriteSwitcher.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/run/RunFixture.h"

namespace game::testing {
namespace {

// Opens the popup with chosen levels and compares the lines it shows with what the profile says
// that level unlocks. The fixture first pushes every weapon and town away from this test level, so
// each test decides what opens at it. The popup is built as a template and cloned, and the tests
// use the clone. Its cells are kept and reused between openings, so the expected lines are
// gathered from the active cells only. The closing tests follow canExit, which guards the exit
// button while the popup is moving.
constexpr int32_t kLv = 77;

std::shared_ptr<platform::Sprite> Sprite(const std::string& name) {
  return std::make_shared<platform::Sprite>(platform::Sprite{name, {8, 8}, nullptr});
}

class LevelUpPopup : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    GameLanguageManager::languageMap[LvUpUnlockScript::kHealthText] = "More health";
    for (int32_t town = 1; town <= 10; ++town) GameLanguageManager::languageMap[50000 + town] = "Town" + std::to_string(town);
    sprites = &platform::SceneObject::Create("Sprites").Add<SpriteDataBase>();
    // Entry 0 is filled too, so that the index equals the town's number and "on9" belongs to town
    // 9.
    for (int32_t i = 0; i <= 10; ++i) {
      sprites->CityIconOn_Sp.push_back(Sprite("on" + std::to_string(i)));
      sprites->CityIconOff_Sp.push_back(Sprite("off" + std::to_string(i)));
    }
    // Nothing opens at the test level unless a test says so.
    for (const auto& [id, item] : *Profile().getUserWeaponMap())
      if (item->getUnlockLevel() == kLv) item->setUnlockLevel(999999);
    for (const auto& [key, town] : *Profile().getUserCityMap())
      if (town->getUnlockLevel() == kLv) town->setUnlockLevel(999999);

    auto& root = platform::SceneObject::Create("LvUp");
    // The template is wired while inactive and never switched on. Only the copy wakes up, and it
    // is the one that GetInstance must return.
    root.SetActive(false);
    auto& whole = platform::SceneObject::Create("Whole", &root);
    auto& blackImage = platform::SceneObject::Create("Black", &whole).Add<platform::Image>();
    auto& scaler = platform::SceneObject::Create("Scaler", &whole).Add<platform::UiRect>();
    auto& parent = platform::SceneObject::Create("Items", &scaler.object());
    auto& lv = platform::SceneObject::Create("Lv", &scaler.object()).Add<platform::Label>();
    auto& cellObj = platform::SceneObject::Create("Cell", &scaler.object());
    auto& cell = cellObj.Add<UguiContainer>();
    auto& pictures = platform::SceneObject::Create("Pictures", &cellObj).Add<platform::UiRect>();
    auto& mark = platform::SceneObject::Create("Health", &cellObj).Add<platform::UiRect>();
    auto& pic = platform::SceneObject::Create("Pic", &pictures.object());
    pic.Add<platform::Image>();
    cell.Sprite_List.push_back(pic.Add<SpriteSwitcher>());
    cell.Text_List.push_back(platform::SceneObject::Create("Text", &cellObj).Add<platform::Label>());
    // The order matters: index 0 is the picture group and index 1 the health mark, and Lines()
    // reads them by these positions.
    cell.RectT_List = {pictures, mark};

    auto& tpl = root.Add<LvUpUnlockScript>();
    tpl.Whole = whole;
    tpl.black = blackImage;
    tpl.Scaler = scaler;
    tpl.ItemCell = cell;
    tpl.Item_parent = parent;
    tpl.Lv_T = lv;
    auto& copy = platform::Clone(root);
    copy.SetActive(true);
    popup = copy.Get<LvUpUnlockScript>();
  }

  static UserProfile& Profile() { return *StaticHelper::GetUserProfile(); }
  // The shown lines: "+" for the health mark, else the picture's name, then the text.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& ref : popup->Item_List) {
      auto& c = *ref;
      if (!c.object().activeSelf()) continue;
      std::string line;
      if (c.RectT_List[1]->object().activeSelf()) line += "+";
      if (c.RectT_List[0]->object().activeSelf()) {
        auto s = c.Sprite_List[0]->object().Get<platform::Image>()->sprite();
        line += s ? s->name : "none";
      }
      out.push_back(line + " " + c.Text_List[0]->text());
    }
    return out;
  }
  // Moves the first n weapons of the map to the test level, so the result is in map order, the
  // order in which the popup lists them. A smaller map gives fewer than n, so a test that depends
  // on the number has to check it.
  std::vector<std::shared_ptr<UserWeapon>> OpenWeapons(int32_t n) {
    std::vector<std::shared_ptr<UserWeapon>> picked;
    for (const auto& [id, item] : *Profile().getUserWeaponMap()) {
      if (static_cast<int32_t>(picked.size()) == n) break;
      item->setUnlockLevel(kLv);
      // The name is stored under the key that the game's own lookup builds from the weapon's type,
      // gun type and index.
      GameLanguageManager::languageMap[GameText::EquipNameId(item->getType(), item->getGunType(), item->getIndex())] =
          "Gun" + std::to_string(id);
      picked.push_back(item);
    }
    return picked;
  }
  std::string Name(const UserWeapon& w) const { return GameText::GetEquipName(w); }
  // Expected pictures come from the same database as the popup's, so the tests check which weapon
  // is shown and where, not the artwork. A missing picture gives "none", just as in Lines().
  std::string Pic(const UserWeapon& w) const {
    auto s = sprites->GetEquipSprite(w);
    return s ? s->name : "none";
  }

  SpriteDataBase* sprites = nullptr;
  LvUpUnlockScript* popup = nullptr;
};

// Five cells are made in advance as children of the item parent. The cell they are made from stays
// hidden as well.
TEST_F(LevelUpPopup, MadeWithFiveHiddenCellsAndHidden) {
  EXPECT_EQ(LvUpUnlockScript::GetInstance().get(), popup);
  EXPECT_TRUE(popup->isInit);
  ASSERT_EQ(popup->Item_List.size(), 5u);
  for (const auto& c : popup->Item_List) {
    EXPECT_FALSE(c->object().activeSelf());
    EXPECT_EQ(c->transform().parent(), &popup->Item_parent->transform());
  }
  EXPECT_FALSE(popup->ItemCell->object().activeSelf());
  EXPECT_FALSE(popup->Whole->activeSelf());
}

TEST_F(LevelUpPopup, ALevelOpeningNothingShowsOnlyTheHealthLine) {
  popup->Setup(kLv);
  EXPECT_TRUE(popup->Whole->activeSelf());
  EXPECT_EQ(popup->Lv_T->text(), "77");
  EXPECT_EQ(popup->thisLv, kLv);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"+ More health"}));
}

TEST_F(LevelUpPopup, TwoWeaponsAndAMapGiveFourLinesInOrder) {
  auto guns = OpenWeapons(2);
  // The record keyed 4 is grid position 4, which is town 9.
  At(*Profile().getUserCityMap(), 4, "cities")->setUnlockLevel(kLv);
  popup->Setup(kLv);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"+ More health", Pic(*guns[0]) + " " + Name(*guns[0]),
                                               Pic(*guns[1]) + " " + Name(*guns[1]), "on9 Town9"}));
  EXPECT_FALSE(Name(*guns[0]).empty());

  // A new level refills the popup.
  popup->Setup(kLv + 1);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(LevelUpPopup, MoreUnlocksThanCellsGetMoreCells) {
  // Six weapons and the health line need seven cells, two more than were made in advance.
  auto guns = OpenWeapons(6);
  ASSERT_EQ(guns.size(), 6u);
  popup->Setup(kLv);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 7u);
  // The health line takes index 0, so the sixth weapon, guns[5], is at index 6.
  EXPECT_EQ(lines[6], Pic(*guns[5]) + " " + Name(*guns[5]));
  EXPECT_EQ(popup->Item_List.back()->transform().parent(), &popup->Item_parent->transform());
}

TEST_F(LevelUpPopup, CloseWaitsForTheOpeningAndClosesOnce) {
  popup->Setup(kLv);
  EXPECT_FLOAT_EQ(popup->Scaler->anchoredPosition3D().y, 1000);
  EXPECT_FLOAT_EQ(popup->black->color().a, 0);
  // At 0.3 s the popup is still dropping from 1000 to 0, and the press must be ignored. At 0.7 s
  // it has arrived and can be closed.
  Seconds(0.3f);
  popup->PressExit();
  EXPECT_FALSE(popup->canExit);
  Seconds(0.4f);
  EXPECT_TRUE(popup->canExit);
  EXPECT_FLOAT_EQ(popup->Scaler->anchoredPosition3D().y, 0);
  // The background darkens only to an alpha of 100 / 255, about 0.39.
  EXPECT_NEAR(popup->black->color().a, 100.0f / 255.0f, 1e-6);

  popup->PressExit();
  EXPECT_FALSE(popup->canExit);
  Seconds(0.3f);
  // The second press comes in the middle of the closing. A restarted movement would not have gone
  // on rising past this height.
  const float halfway = popup->Scaler->anchoredPosition3D().y;
  popup->PressExit();
  Frames(1);
  EXPECT_GT(popup->Scaler->anchoredPosition3D().y, halfway);
  EXPECT_TRUE(popup->Whole->activeSelf());
  // The popup stays active until it is fully out. It then rests at 1000 again, ready for the next
  // opening.
  Seconds(0.4f);
  EXPECT_FALSE(popup->Whole->activeSelf());
  EXPECT_FALSE(popup->black->object().activeSelf());
  EXPECT_FLOAT_EQ(popup->Scaler->anchoredPosition3D().y, 1000);
  EXPECT_FALSE(popup->canExit);
}

TEST_F(LevelUpPopup, ANewLevelDuringTheClosingOpensAgain) {
  popup->Setup(kLv);
  Seconds(0.7f);
  popup->PressExit();
  Seconds(0.3f);
  // The new level arrives 0.3 s into the closing. The next check is 1.0 s after the exit press,
  // later than the old closing would have hidden the popup, so it must have been cancelled.
  popup->Setup(kLv + 1);
  Seconds(0.7f);
  EXPECT_TRUE(popup->Whole->activeSelf());
  EXPECT_TRUE(popup->canExit);
  EXPECT_EQ(popup->Lv_T->text(), "78");
}

TEST_F(LevelUpPopup, ALevelRiseOpensIt) {
  Profile().setUserLevel(5);
  // The experience is far more than one level needs, yet the level rises only from 5 to 6. Setup
  // is not called here, so the popup has to be opened by the level rise itself.
  StaticHelper::AddExpValue(1e7);
  EXPECT_EQ(popup->thisLv, 6);
  EXPECT_TRUE(popup->Whole->activeSelf());
  EXPECT_EQ(popup->Lv_T->text(), "6");
}

}  // namespace
}  // namespace game::testing
