// The base shop's item list, the town shop's grid and its detail pane, over
// hand-made items: which entries a page plans and in what order, what a box
// shows, and what buying, equipping, unequipping and upgrading change.
#include <gtest/gtest.h>

#include <memory>

#include "BaseFixture.h"
#include "platform/base/TextFormat.h"
#include "platform/ui/RecycledList.h"
#include "rules/VelkFormula.h"
#include "shooter/base/AllItemCell.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/ItemListCell.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace game {
namespace {

using platform::Label;
using platform::SceneObject;

// Starts each test with no weapons, vehicles or equipped items, so that a list holds only what the
// test adds and expected orders can be written out in full.
class ShopLists : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    up->getUserWeaponMap()->clear();
    up->getUserVehicleMap()->clear();
    up->getUserEquiped()->clear();
    // The lists depend on this level. With 6, an entry of unlock level 6 is for sale, one of 8 is
    // shown but locked, and one of 11 is more than four levels ahead and left out.
    up->setUserLevel(6);
    for (int32_t id : {10000000, 10000001, 10000002, 10000003, 10000006, 10000007, 10000023, 10000055, 10000073,
                       10000074, 10000075, 10000076, 15000043, 5001, 5002})
      GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
  }
  // Puts an item into the map its type belongs to, type 5 being cars, and returns the same shared
  // object, so a later change through the pointer is seen by the lists. Level 0 stands for not yet
  // bought and -1 for an item that needs blueprints. An id used twice replaces the earlier item.
  std::shared_ptr<UserWeapon> Add(int32_t id, int32_t type, int32_t level, int32_t unlock, double cost = 100,
                                  int32_t currency = 0) {
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    w->setType(type);
    w->setLevel(level);
    w->setUnlockLevel(unlock);
    w->setUnlockCost(cost);
    w->setCurrenyType(currency);
    w->setDamageBase(10);
    w->setDamageFactor(2);
    (type == 5 ? up->getUserVehicleMap() : up->getUserWeaponMap())->insert_or_assign(id, w);
    return w;
  }
  // Writes the slot directly, without the checks and the page refresh that pressing a box
  // involves.
  void Equip(int32_t slot, std::shared_ptr<UserWeapon> w) { up->getUserEquiped()->insert_or_assign(slot, w); }
  // Looks the slot up with find, so that asking for an empty slot returns null and does not create
  // an entry.
  std::shared_ptr<UserWeapon> Slot(int32_t slot) {
    auto it = up->getUserEquiped()->find(slot);
    return it == up->getUserEquiped()->end() ? nullptr : it->second;
  }
  static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<UserWeapon>>& l) {
    std::vector<int32_t> out;
    for (auto& w : l) out.push_back(w->getId());
    return out;
  }
};

// ---- the weapon item list -------------------------------------------------------------------

TEST_F(ShopLists, TheItemListShowsAShopsEntriesUpToFourLevelsAheadInMapOrder) {
  Add(1, 0, 1, 10);
  Add(2, 0, 0, 11);
  Add(3, 1, 1, 2);
  Add(4, 0, 0, 8);
  Add(5, 0, 0, 999999);
  Add(6, 3, 1, 1);
  Add(7, 5, 1, 1);
  auto& list = SceneObject::Create("List").Add<ItemListController>();
  // The list starts on the gun page, type 0. Unlock level 10 is exactly four above the user's 6
  // and is kept, 11 is dropped, and 999999 marks an entry that stays out of reach.
  list.planList();
  EXPECT_EQ(Ids(list.theList), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(list.listSize, 2);
  list.menuId = 5;
  list.planList();
  EXPECT_EQ(Ids(list.theList), (std::vector<int32_t>{7}));
  // The equipment list: owned, never coffee.
  list.menuId = ItemListController::kEquipmentMenu;
  list.planList();
  EXPECT_EQ(Ids(list.theList), (std::vector<int32_t>{1, 3}));
  // An index past the end yields null instead of failing, here 5 in a list of two.
  EXPECT_EQ(list.GetListItem(5), nullptr);
}

TEST_F(ShopLists, AnItemListCellShowsTheLockThePriceTheLevelOrTheBlueprints) {
  auto& list = SceneObject::Create("List").Add<ItemListController>();
  auto& cellObj = SceneObject::Create("Cell");
  auto& cell = cellObj.Add<ItemListCell>();
  cell.controller = list;
  // The cell shows and hides a label's parent and not the label itself, so each of these labels
  // needs a row of its own; with a shared parent, showing the price would show the lock as well.
  auto row = [&](const char* name) {
    auto& r = SceneObject::Create(name, &cellObj);
    return platform::Ref<Label>(SceneObject::Create("Text", &r).Add<Label>());
  };
  cell.Name = SceneObject::Create("Name", &cellObj).Add<Label>();
  cell.Cost = row("CostRow");
  cell.GemCost = row("GemRow");
  cell.LockRoom = row("LockRow");
  cell.Blue = SceneObject::Create("Blue", &cellObj).Add<Label>();
  cell.Upgrade = SceneObject::Create("Upgrade", &cellObj);
  auto shown = [](const platform::Ref<Label>& l) { return l->transform().parent()->object().activeSelf(); };

  cell.Setup(Add(1, 0, 0, 8), 0);
  EXPECT_TRUE(shown(cell.LockRoom));
  EXPECT_EQ(cell.LockRoom->text(), "t10000023\nLv8");
  EXPECT_FALSE(shown(cell.Cost));

  // An unlock level equal to the user's level already counts as unlocked. The currency decides
  // which row carries the price: 0 the coin row, 1 the gem row.
  cell.Setup(Add(2, 0, 0, 6, 350), 1);
  EXPECT_FALSE(shown(cell.LockRoom));
  EXPECT_TRUE(shown(cell.Cost));
  EXPECT_EQ(cell.Cost->text(), "350");
  cell.Setup(Add(3, 0, 0, 6, 40, 1), 1);
  EXPECT_TRUE(shown(cell.GemCost));
  EXPECT_EQ(cell.GemCost->text(), "40");

  // The number before the name is the level minus one, so level 3 reads "+2". For an owned gun the
  // coin row carries the price of the next upgrade, no longer the unlock price.
  auto owned = Add(4, 0, 3, 1);
  cell.Setup(owned, 2);
  EXPECT_EQ(cell.Name->text().substr(0, 3), "+2 ");
  EXPECT_TRUE(cell.Upgrade->activeSelf());
  EXPECT_EQ(cell.Cost->text(), platform::TextFormat::Format("{0}", {VelkFormula::GetWeaponUpgradeCost(*owned)}));

  // Level -1 brings up the blueprint line, collected over needed, and hides the upgrade mark.
  auto blue = Add(5, 0, -1, 1);
  blue->setCurrnetBlue(3);
  blue->setUnlockBlue(10);
  cell.Setup(blue, 3);
  EXPECT_TRUE(cell.Blue->object().activeSelf());
  EXPECT_EQ(cell.Blue->text(), "t10000007 3/10");
  EXPECT_FALSE(cell.Upgrade->activeSelf());
}

// ---- the town shop's grid ----------------------------------------------------------------------

class Grid : public ShopLists {
 protected:
  // Builds the shop page by hand with the parts that the tests read. The base SetUp has to run
  // first, since it empties the item maps and sets the user's level. The rate and description
  // labels get rows of their own because the pane hides the whole row.
  void SetUp() override {
    ShopLists::SetUp();
    auto& page = SceneObject::Create("OneShop");
    shop = &page.Add<OneShopScript>();
    shop->Info_Name = SceneObject::Create("Info_Name", &page).Add<Label>();
    shop->Info_Damage = SceneObject::Create("Info_Damage", &page).Add<Label>();
    shop->Info_Upgrade = SceneObject::Create("Info_Upgrade", &page);
    shop->Info_UpgradePrice = SceneObject::Create("Price", &*shop->Info_Upgrade).Add<Label>();
    auto& rate = SceneObject::Create("RateRow", &page);
    shop->Info_Rate_Txt = SceneObject::Create("Rate", &rate).Add<Label>();
    shop->Info_Rate_Bar = SceneObject::Create("RateBar", &rate).Add<platform::Image>();
    auto& des = SceneObject::Create("DesRow", &page);
    shop->Info_ItemDes_Txt = SceneObject::Create("Des", &des).Add<Label>();
    grid = &page.Add<AllItemController>();
    shop->allItemController = *grid;
    // This object is the template for the grid's columns. Whatever a test hangs on it before the
    // page is set up is found in every column, which the tests on buttons and on the tutorial's
    // hand rely on.
    auto& tpl = SceneObject::Create("Column", &page);
    tpl.Add<platform::UiRect>().SetSize({200, 400});
    auto& cell = tpl.Add<AllItemCell>();
    auto box = [&](const char* n) { return platform::Ref<SceneObject>(SceneObject::Create(n, &tpl)); };
    cell.UpperBox = box("UpperBox");
    cell.LowerBox = box("LowerBox");
    cell.Down_Equiped_1st = box("Badge1");
    cell.Down_Equiped_2nd = box("Badge2");
    cell.Down_Buy_1st = box("Buy1");
    cell.Down_Buy_2nd = box("Buy2");
    cell.Down_Lock_1st = box("Lock1");
    cell.Name_1st = SceneObject::Create("Name1", &tpl).Add<Label>();
    cell.Down_Lock_Lv_1st = SceneObject::Create("LockLv1", &tpl).Add<Label>();
    grid->Cell = cell;
    auto& view = SceneObject::Create("Scroll", &page);
    // Five columns of 200 fit into a width of 1000, so the few columns that these tests make are
    // all in view together.
    view.Add<platform::UiRect>().SetSize({1000, 400});
    auto& list = view.Add<platform::RecycledList>();
    list.direction = platform::ListDirection::Horizontal;
    grid->myScroller = list;
  }
  AllItemCell& Column(size_t i) { return *grid->cellList.at(i); }
  OneShopScript* shop = nullptr;
  AllItemController* grid = nullptr;
};

TEST_F(Grid, TheGunPageListsEquippedThenOwnedThenToBuyEachByUnlockLevel) {
  // Expected order: the equipped guns by slot, 6 then 3; the owned ones, 2 and 5, both of unlock
  // level 3; then those to buy, 4 at level 2 before 1 at level 5. Entry 7 can never be unlocked
  // and is left out. Six entries at two a column make three columns.
  auto a = Add(1, 0, 0, 5), b = Add(2, 0, 2, 3), c = Add(3, 0, 1, 1), d = Add(4, 0, 0, 2);
  auto e = Add(5, 0, 1, 3), f = Add(6, 0, 1, 2), never = Add(7, 0, 0, 999999);
  Equip(1, f);
  Equip(2, c);
  grid->Setup();
  // Equal unlock levels (b and e) keep the map's order.
  EXPECT_EQ(Ids(grid->theList), (std::vector<int32_t>{6, 3, 2, 5, 4, 1}));
  EXPECT_EQ(grid->listSize, 3);
  EXPECT_TRUE(Column(0).isEquiped_1st);
  EXPECT_TRUE(Column(0).isEquiped_2nd);
  EXPECT_TRUE(Column(0).Down_Equiped_1st->activeSelf());
  EXPECT_FALSE(Column(1).isEquiped_1st);
  // The pane shows the first entry.
  EXPECT_EQ(shop->displayWeapon, f);
  (void)a, (void)b, (void)d, (void)e, (void)never;
}

TEST_F(Grid, SevenEntriesMakeFourColumnsAndTheLastHasNoLowerBox) {
  // Prices come from the weapon table, by id.
  for (int32_t i = 0; i < 7; ++i) Add(1 + i, 2, 0, 1);
  grid->ChangePage(2);
  // Two entries share a column and an odd one takes a column alone, so 7 entries need 4. The last
  // lower box has no weapon behind it and must be hidden.
  EXPECT_EQ(grid->listSize, 4);
  ASSERT_EQ(grid->cellList.size(), 4u);
  EXPECT_FALSE(Column(3).LowerBox->activeSelf());
  EXPECT_TRUE(Column(2).LowerBox->activeSelf());
  EXPECT_EQ(Column(3).weapon2, nullptr);
}

TEST_F(Grid, BuyingPaysTheExactPriceOrShowsTooFew) {
  auto gun = Add(1, 0, 0, 1);
  const auto price = static_cast<int32_t>(VelkFormula::GetWeaponUnlockCost(*gun));
  // A price of 0 would make the one-coin-short case below meaningless, so the test stops here in
  // that event.
  ASSERT_GT(price, 0);
  grid->Setup();
  SetCoins(price - 1);
  // The argument picks the box, 1 for the upper and 2 for the lower. A refused purchase changes
  // neither level nor coins, and a successful one raises the level from 0 to 1.
  EXPECT_FALSE(Column(0).BuyWepaon(1));
  EXPECT_EQ(gun->getLevel(), 0);
  EXPECT_EQ(up->getUserCoins(), price - 1);
  SetCoins(price);
  EXPECT_TRUE(Column(0).BuyWepaon(1));
  EXPECT_EQ(gun->getLevel(), 1);
  EXPECT_EQ(up->getUserCoins(), 0);
  // An owned gun is not bought again.
  EXPECT_FALSE(Column(0).BuyWepaon(1));
}

TEST_F(Grid, EquippingAndUnequippingKeepAGunInSlotOne) {
  auto g1 = Add(1, 0, 1, 1), g2 = Add(2, 0, 1, 1), g3 = Add(3, 0, 1, 1), med = Add(4, 1, 0, 1), med2 = Add(5, 1, 0, 1);
  Equip(1, g1);
  Equip(2, g2);
  grid->Setup();
  // Column 1's upper box holds the third gun: both slots are filled.
  ASSERT_EQ(Column(1).weapon1, g3);
  EXPECT_FALSE(Column(1).EquipWeapon(1));
  EXPECT_EQ(Slot(1), g1);
  EXPECT_EQ(Slot(2), g2);
  // Unequipping the upper box moves slot 2's gun into slot 1; the last gun stays.
  Column(0).PressUnEquip_1st();
  EXPECT_EQ(Slot(1), g2);
  EXPECT_EQ(Slot(2), nullptr);
  // After the first press the column shows the gun that moved up, so this press asks to remove the
  // only gun left and must be ignored.
  Column(0).PressUnEquip_1st();
  EXPECT_EQ(Slot(1), g2);
  // A medicine replaces whatever sits in slot 4.
  grid->ChangePage(1);
  // Slot 4 is filled after the page was built, so the columns keep their order with med on top.
  // Medicines can be equipped at level 0, unlike guns, which are bought first.
  Equip(4, med2);
  ASSERT_EQ(Column(0).weapon1, med);
  EXPECT_TRUE(Column(0).EquipWeapon(1));
  EXPECT_EQ(Slot(4), med);
}

TEST_F(Grid, ALockedEntryShowsQuestionMarksAndTheLockLine) {
  // Level 9 is above the user's 6 but within four levels of it, so the entry is listed while its
  // name stays hidden and buying is not offered.
  Add(1, 0, 0, 9);
  grid->Setup();
  EXPECT_EQ(Column(0).Name_1st->text(), "???");
  EXPECT_TRUE(Column(0).Down_Lock_1st->activeSelf());
  EXPECT_FALSE(Column(0).Down_Buy_1st->activeSelf());
  EXPECT_EQ(Column(0).Down_Lock_Lv_1st->text(), " Lv.9 t10000055");
}

// ---- the detail pane ------------------------------------------------------------------------

TEST_F(Grid, ThePaneShowsDamageNowAndNextAndTheRateBar) {
  auto gun = Add(1, 0, 1, 1);
  gun->setShotInterval(0.08);
  shop->DisplayWeapon(gun);
  // Damage is the base plus the factor for each level above the first: 10 + 2 * 0 = 10 now and 12
  // next at level 1, then 14 and 16 at level 3.
  EXPECT_EQ(shop->Info_Damage->text(), "10 -> 12");
  // The bar fills as the shot interval gets shorter: 0.08 fills it completely and 0.35 leaves it
  // empty.
  EXPECT_FLOAT_EQ(shop->Info_Rate_Bar->fillAmount(), 1.0f);
  EXPECT_TRUE(shop->Info_Upgrade->activeSelf());
  gun->setLevel(3);
  gun->setShotInterval(0.35);
  shop->DisplayWeapon(gun);
  EXPECT_EQ(shop->Info_Damage->text(), "14 -> 16");
  EXPECT_NEAR(shop->Info_Rate_Bar->fillAmount(), 0.0f, 1e-6);
  // A medicine hides the stat rows and shows its description; level 0 has no upgrade.
  shop->DisplayWeapon(Add(2, 1, 0, 1));
  EXPECT_FALSE(shop->Info_Rate_Txt->transform().parent()->object().activeSelf());
  EXPECT_TRUE(shop->Info_ItemDes_Txt->transform().parent()->object().activeSelf());
  EXPECT_FALSE(shop->Info_Upgrade->activeSelf());
}

TEST_F(Grid, UpgradingTwiceChargesTheCostOfEachLevel) {
  auto gun = Add(1, 0, 1, 1);
  const double first = VelkFormula::GetWeaponUpgradeCost(*gun);
  // The level is raised only to read the second price and is then put back, so that the coins
  // cover exactly two upgrades and end at 0. The third press finds no money and changes nothing.
  gun->setLevel(2);
  const double second = VelkFormula::GetWeaponUpgradeCost(*gun);
  gun->setLevel(1);
  SetCoins(static_cast<int32_t>(first + second));
  shop->DisplayWeapon(gun);
  shop->PressUpgrade();
  shop->PressUpgrade();
  EXPECT_EQ(gun->getLevel(), 3);
  EXPECT_EQ(up->getUserCoins(), 0);
  shop->PressUpgrade();
  EXPECT_EQ(gun->getLevel(), 3);
  // The weapon-shop tutorial blocks the button.
  SetCoins(100000);
  // Status 10 stands for the weapon-shop tutorial. The coins were refilled just before, so the
  // refusal is due to the tutorial and not to the price.
  StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(10);
  shop->PressUpgrade();
  EXPECT_EQ(gun->getLevel(), 3);
}

TEST_F(Grid, TheGarageMarksTheCarTabAndListsOnlyCars) {
  auto& top = SceneObject::Create("Tops");
  for (auto* tab : {&shop->Top_Gun, &shop->Top_Medic, &shop->Top_Bomb, &shop->Top_Coffee, &shop->Top_Car}) {
    auto& o = SceneObject::Create("Tab", &top);
    o.Add<platform::Image>();
    auto& chooser = o.Add<SpriteChooser>();
    // Each sprite is a separate object, so comparing pointers tells which one the tab's image
    // displays. Item 1 is the selected look and item 0 the plain one.
    for (auto& sprite : chooser.item) sprite = std::make_shared<platform::Sprite>();
    *tab = chooser;
  }
  Add(1, 0, 1, 1);
  auto car = Add(2, 5, 0, 1);
  shop->Setup_Garge();
  EXPECT_EQ(Ids(grid->theList), (std::vector<int32_t>{2}));
  auto shows = [](const platform::Ref<SpriteChooser>& tab, int32_t i) {
    return tab->object().Get<platform::Image>()->sprite() == tab->item[static_cast<size_t>(i)];
  };
  EXPECT_TRUE(shows(shop->Top_Car, 1));
  EXPECT_TRUE(shows(shop->Top_Gun, 0));
  EXPECT_EQ(shop->displayWeapon, car);
}

// What a pressed box offers, and what the others go back to, by kind of entry.
TEST_F(Grid, SelectingABoxOffersWhatItsEntryAllows) {
  // The extra buttons go onto the template before the first ChangePage, so that the columns are
  // made with them.
  AllItemCell& tpl = *grid->Cell;
  auto box = [&](const char* n) { return platform::Ref<SceneObject>(SceneObject::Create(n, &tpl.object())); };
  tpl.Down_Equip_1st = box("Equip1");
  tpl.Down_Equip_2nd = box("Equip2");
  tpl.Down_EqTxt_1st = box("InUse1");
  tpl.Down_EqTxt_2nd = box("InUse2");
  auto shown = [](const platform::Ref<SceneObject>& o) { return o->activeSelf(); };

  // Medicines: the one of index 5 never offers the equip button; an
  // unselected medicine offers the buy button again.
  auto kit = Add(1, 1, 1, 1), pills = Add(2, 1, 1, 2);
  kit->setIndex(5);
  pills->setIndex(2);
  grid->ChangePage(1);
  ASSERT_EQ(Column(0).weapon1, kit);
  ASSERT_EQ(Column(0).weapon2, pills);
  // The kit of index 5 offers neither button while selected. Pressing the other box ends that
  // selection, and the kit's buy button returns.
  Column(0).PressSelect_1st();
  EXPECT_FALSE(shown(Column(0).Down_Equip_1st));
  EXPECT_FALSE(shown(Column(0).Down_Buy_1st));
  Column(0).PressSelect_2nd();
  EXPECT_TRUE(shown(Column(0).Down_Equip_2nd));
  EXPECT_TRUE(shown(Column(0).Down_Buy_1st));
  Column(0).PressSelect_1st();
  EXPECT_FALSE(shown(Column(0).Down_Equip_2nd));
  EXPECT_TRUE(shown(Column(0).Down_Buy_2nd));

  // Guns: the equipped one keeps its badge, an owned one offers the equip
  // button, one still to buy its price.
  auto worn = Add(3, 0, 1, 1), owned = Add(4, 0, 1, 2), forSale = Add(5, 0, 0, 3);
  // The slot is filled before the page is built, so the worn gun comes first and carries its badge
  // from the start.
  Equip(1, worn);
  grid->ChangePage(0);
  ASSERT_EQ(Column(0).weapon2, owned);
  ASSERT_EQ(Column(1).weapon1, forSale);
  Column(0).PressSelect_2nd();
  EXPECT_TRUE(shown(Column(0).Down_Equip_2nd));
  EXPECT_TRUE(shown(Column(0).Down_Equiped_1st));
  EXPECT_FALSE(shown(Column(0).Down_Equip_1st));
  Column(1).PressSelect_1st();
  EXPECT_TRUE(shown(Column(1).Down_Buy_1st));
  // Unlike a medicine or a car, an owned gun keeps its equip button after another box has been
  // selected.
  EXPECT_TRUE(shown(Column(0).Down_Equip_2nd));

  // Cars: the driven one shows its in-use line, selected or not; another
  // owned car offers the equip button only while selected.
  auto driven = Add(6, 5, 1, 1), spare = Add(7, 5, 1, 2);
  // The driven car is kept apart from the equipped slots, so it is set through StaticHelper, and
  // again before the page is built.
  StaticHelper::SetUserCar(driven);
  grid->ChangePage(5);
  ASSERT_EQ(Column(0).weapon1, driven);
  ASSERT_EQ(Column(0).weapon2, spare);
  Column(0).PressSelect_1st();
  EXPECT_TRUE(shown(Column(0).Down_EqTxt_1st));
  Column(0).PressSelect_2nd();
  EXPECT_TRUE(shown(Column(0).Down_Equip_2nd));
  EXPECT_FALSE(shown(Column(0).Down_EqTxt_2nd));
  EXPECT_TRUE(shown(Column(0).Down_EqTxt_1st));
  Column(0).PressSelect_1st();
  EXPECT_FALSE(shown(Column(0).Down_Equip_2nd));
}

// A bomb goes into slot 3 in place of the one there; an owned car becomes the driven one.
TEST_F(Grid, EquippingABombOrACarTakesItsSlot) {
  auto old = Add(1, 2, 1, 1), bomb = Add(2, 2, 1, 2);
  Equip(3, old);
  grid->ChangePage(2);
  ASSERT_EQ(Column(0).weapon2, bomb);
  // The lower box is meant here. The page decides the target: the bomb goes into slot 3 whatever
  // it held, while the car replaces the user's current car and uses no slot.
  EXPECT_TRUE(Column(0).EquipWeapon(2));
  EXPECT_EQ(Slot(3), bomb);
  auto first = Add(3, 5, 1, 1), second = Add(4, 5, 1, 2);
  StaticHelper::SetUserCar(first);
  grid->ChangePage(5);
  ASSERT_EQ(Column(0).weapon2, second);
  EXPECT_TRUE(Column(0).EquipWeapon(2));
  EXPECT_EQ(StaticHelper::GetUserCar(), second);
}

TEST_F(ShopLists, PressingAnOwnedCarInTheCarShopDrivesIt) {
  auto& list = SceneObject::Create("List").Add<ItemListController>();
  list.menuId = 5;
  auto& cell = SceneObject::Create("Cell").Add<ItemListCell>();
  cell.controller = list;
  auto driven = Add(1, 5, 1, 1), owned = Add(2, 5, 2, 1), wanted = Add(3, 5, 0, 1);
  StaticHelper::SetUserCar(driven);
  // The cell's item is set directly, without Setup, to test the press alone. A car of level 0 is
  // not owned, so pressing it leaves the driven car as it was.
  cell.userWeapon = wanted;
  cell.PressTheIcon();
  EXPECT_EQ(StaticHelper::GetUserCar(), driven);
  cell.userWeapon = owned;
  cell.PressTheIcon();
  EXPECT_EQ(StaticHelper::GetUserCar(), owned);
}

}  // namespace
}  // namespace game

namespace game::testing {
namespace {

// In the weapon-shop tutorial the lower box's buy and equip are the two
// counted presses: the hand moves from the column to the page, and the exit
// comes back only after the second. The upper box counts nothing.
TEST_F(Grid, TheLowerBoxsBuyAndEquipAreTheTutorialsTwoPresses) {
  AllItemCell& tpl = *grid->Cell;
  tpl.Down_TutorHand = SceneObject::Create("Hand", &tpl.object());
  auto& page = shop->object();
  shop->TheExit = SceneObject::Create("TheExit", &page);
  shop->TutorHand = SceneObject::Create("TutorHand", &page);
  // The status has to be set before the shop's Setup, which reads it and hides the exit.
  StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(10);
  // The equipped pistol is listed first, which puts the rifle into the lower box of the first
  // column, where the tutorial expects its presses, and the shotgun into the upper box of the
  // second.
  auto pistol = Add(1, 0, 1, 1), rifle = Add(2, 0, 0, 2), shotgun = Add(3, 0, 0, 3);
  Equip(1, pistol);
  SetCoins(100000);
  shop->Setup();
  EXPECT_FALSE(shop->TheExit->activeSelf());
  ASSERT_EQ(Column(0).weapon2, rifle);
  Column(0).PressBuy_2nd();
  EXPECT_EQ(rifle->getLevel(), 1);
  EXPECT_EQ(shop->_tutorStage, 1);
  EXPECT_FALSE(shop->TheExit->activeSelf());
  // Once bought, the rifle moves from the entries for sale to the owned ones but still follows the
  // equipped pistol, so the same lower box can be pressed again.
  ASSERT_EQ(Column(0).weapon2, rifle);
  EXPECT_TRUE(Column(0).Down_TutorHand->activeSelf());

  // Slot 1 holds the pistol and slot 2 is empty, so the rifle goes into slot 2 and displaces
  // nothing.
  Column(0).PressEquip_2nd();
  EXPECT_EQ(Slot(2), rifle);
  EXPECT_EQ(shop->_tutorStage, 2);
  EXPECT_TRUE(shop->TheExit->activeSelf());
  EXPECT_TRUE(shop->TutorHand->activeSelf());
  EXPECT_FALSE(Column(0).Down_TutorHand->activeSelf());
  ASSERT_EQ(Column(1).weapon1, shotgun);
  // An ordinary purchase from an upper box still works after the two presses, but the stage stays
  // at 2.
  Column(1).PressBuy_1st();
  EXPECT_EQ(shotgun->getLevel(), 1);
  EXPECT_EQ(shop->_tutorStage, 2);
}

TEST_F(Grid, TheWeaponShopTutorialSpeaksOnOpenAndMovesOnWhenLeft) {
  // The tutor object must exist before the shop opens, since Setup makes it speak its step and
  // move from 3500 to 3510.
  auto& tutor = SceneObject::Create("NewTutor").Add<NewTutorScript>();
  StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(10);
  shop->Setup();
  EXPECT_EQ(tutor.stageNo, 3510);  // step 3500 spoke
  tutor.stageNo = 3540;            // the step that waits for the shop to be left
  tutor.canPress = true;
  shop->Exit();
  EXPECT_EQ(StaticHelper::GetUserSetting(UserKey::TutorStatus)->getIntValue(), 20);
  EXPECT_EQ(tutor.stageNo, 3550);
  // Presses are allowed again before the second exit, so the unchanged stage comes from the status
  // being 20 and not from a blocked press.
  tutor.canPress = true;
  shop->Exit();  // past the tutorial: nothing more
  EXPECT_EQ(tutor.stageNo, 3550);
}

}  // namespace
}  // namespace game::testing
