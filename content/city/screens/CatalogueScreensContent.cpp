// The equipment menu's, buddy screen's and car screen's stand-in canvases.
#include "CatalogueScreensContent.h"

#include <memory>
#include <string>
#include <vector>

#include "ScreensContent.h"
#include "UiBuild.h"
#include "city/ModelLayers.h"
#include "city/screens/BuddyViewBoxData.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/MenuViewDetailBoxData.h"
#include "city/screens/MenuViewGuninfoHandler.h"
#include "city/world/HumanBodyNode.h"
#include "data/ResourcePaths.h"
#include "fx/UIClickEffect.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ColumnLayout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiGroup.h"
#include "tables/GameDatabase.h"

namespace content {
namespace {

using platform::Ref;
using platform::SceneObject;

// Used for the group directly under a screen's root. The handler is on the root, which stays
// active, so the screen can run while its visible part is closed.
SceneObject& Closed(std::string name, SceneObject& parent) {
  SceneObject& o = UiObject(std::move(name), parent, {0, 0}, kScreenPanel);
  o.SetActive(false);
  return o;
}

Ref<SceneObject> Part(std::string name, SceneObject& parent, bool shown = true) {
  SceneObject& o = UiObject(std::move(name), parent, {0, 0}, {100, 40});
  o.SetActive(shown);
  return Ref<SceneObject>(o);
}

// A button with a face picture.
template <typename T, typename Fn>
SceneObject& FacedButton(std::string name, SceneObject& parent, T& owner, Fn fn) {
  // Callers read the picture back with Get and dereference it unchecked, to fill fields that hold
  // a button as an Image; a plain ButtonOf is not enough for them.
  SceneObject& o = ButtonOf(std::move(name), parent, owner, fn);
  o.Add<platform::Image>();
  return o;
}

// Makes sure an atlas has at least the given names. Names it lacks get a 64 by 64 sprite without a
// texture, so a lookup finds an entry even when no art is loaded.
void AddSprites(const char* atlas, const std::vector<std::string>& names) {
  const std::string path = std::string(game::ResourcePaths::kSpriteFolder) + atlas;
  auto found = platform::Assets::TryLoad<platform::SpriteAtlas>(path);
  // When the atlas is already loaded this points at that same object, so names are added to it in
  // place and its other sprites stay. A new one is made only when nothing is found.
  auto a = found ? found : std::make_shared<platform::SpriteAtlas>();
  a->name = atlas;
  // The count check keeps a sprite that is already there; without it a loaded picture would be
  // replaced by an empty one.
  for (const std::string& n : names)
    if (!a->sprites.count(n)) a->sprites[n] = std::make_shared<platform::Sprite>(platform::Sprite{n, {64, 64}, nullptr});
  platform::Assets::Register(path, a);
}

// An empty table gives 20 rows, so a carousel built before the tables are filled still has boxes;
// a table of 8 gives 8.
size_t Rows(size_t tableRows) { return tableRows > 0 ? tableRows : 20; }

// A carousel under the screen's group: one box per row, each with a turning point.
game::ScrollSnapRect& Carousel(SceneObject& group, size_t boxes, int32_t scrollId) {
  SceneObject& row = UiObject("Carousel", group, {0, 200}, {720, 300});
  // A finger on the row drags the carousel (the picture catches the pointer).
  row.Add<platform::Image>();
  // The handler sits on the row, and each box gets its own rect and turning point before it joins
  // the list. The turning point is a plain scene object, the parent for the models the buddy and
  // car screens add.
  auto& carousel = row.Add<game::ScrollSnapRect>();
  carousel.scrollId = scrollId;
  for (size_t i = 0; i < boxes; ++i) {
    SceneObject& o = UiObject("Box" + std::to_string(i), row, {0, 0}, {200, 280});
    auto& box = o.Add<game::ScrollSnapBoxData>();
    box.rectTransform = Ref<platform::UiRect>(*o.Get<platform::UiRect>());
    box.rotatePoint = Ref<SceneObject>(SceneObject::Create("RotatePoint", &o));
    carousel.boxes.emplace_back(box);
  }
  // The two arrows hang on the group and not on the row, so a mask put on the row does not clip
  // them and they are not among the boxes.
  ButtonOf("Previous", group, carousel, [](auto& c) { c.PreviousScreen(); });
  ButtonOf("Next", group, carousel, [](auto& c) { c.NextScreen(); });
  // Comes after the loop because it works on the boxes the carousel holds at that moment; called
  // earlier it would find none.
  carousel.LayOut();
  return carousel;
}

// Each cell is 130 high and starts 140 below the one before, so cell 2 stands at y -280. The gap
// of 10 equals the spacing of the menu's column, so both give the same step; change them together.
game::EquipmentBoxData& Cell(SceneObject& list, int index) {
  SceneObject& o = UiObject("Cell" + std::to_string(index), list, {0, -140.0f * static_cast<float>(index)}, {680, 130});
  auto& cell = o.Add<game::EquipmentBoxData>();
  cell.itemFrame = Ref<platform::Image>(o.Add<platform::Image>());
  cell.itemIcon = Picture("Icon", o);
  cell.itemIconEffect = Picture("IconFlash", o);
  cell.starIcon = Picture("Stars", o);
  cell.itemName = Text("Name", o);
  cell.itemTypeIcon = Picture("GunType", o);
  cell.typeIcon = Picture("StatIcon", o);
  cell.itemValueText = Text("Value", o);
  cell.itemDescriptionText = Text("Description", o);
  cell.itemlevel = Text("Level", o);
  cell.itemlevelUpCost = Text("Cost", o);
  // Side by side along the cell, so a tap reaches each.
  cell.viewButton = Ref<SceneObject>(TappableButton("View", o, cell, [](auto& c) { c.ViewButton(); }, {-250, 0}));
  cell.levelUpButton =
      Ref<SceneObject>(TappableButton("LevelUp", o, cell, [](auto& c) { c.LevelUpButton(); }, {250, 0}));
  // The level-up sinks under a finger and pops on its tap (a paid level pops it too).
  cell.levelUpButton->Add<game::UIClickEffect>();
  cell.equipButton = Ref<SceneObject>(TappableButton("Equip", o, cell, [](auto& c) { c.EquipButton(); }, {100, 0}));
  SceneObject& view2 = TappableButton(
      "View2", o, cell,
      [](auto& c) {
        // This second view button opens the same view as the first, but only while the flag is
        // set. The flag is read at the tap, so it can change after the cell is built.
        if (c.viewButton2Pressable) c.ViewButton();
      },
      {-100, 0});
  cell.viewButton2 = Ref<SceneObject>(view2);
  cell.viewButton2Text = Text("Caption", view2);
  cell.maxGroup = Part("Max", o, false);
  cell.centerPoint = Part("CenterPoint", o);
  // Cells start hidden, so an unfilled one does not show empty texts and pictures.
  o.SetActive(false);
  return cell;
}

// Builds the item's detail panel, hidden, with its buttons bound to the box itself. The model
// holder is a plain scene object and not a UI one.
game::MenuViewDetailBoxData& DetailBox(SceneObject& group) {
  SceneObject& o = UiObject("DetailBox", group, {0, 0}, {640, 900});
  auto& box = o.Add<game::MenuViewDetailBoxData>();
  box.titleText = Text("Title", o);
  box.titleFrame = Ref<platform::UiRect>(*UiObject("TitleFrame", o, {0, 0}, {100, -300}).Get<platform::UiRect>());
  box.itemName = Text("Name", o);
  box.itemLevel = Text("Level", o);
  box.itemType = Picture("Type", o);
  box.itemValue = Text("Value", o);
  box.modelGroup = Ref<SceneObject>(SceneObject::Create("ModelGroup", &o));
  box.starIcon = Picture("Stars", o);
  SceneObject& bonus = UiObject("Bonus", o, {0, 0}, {600, 200});
  box.bonusGroup = Ref<SceneObject>(bonus);
  for (int i = 0; i < 4; ++i) {
    auto frame = Picture("Line" + std::to_string(i), bonus);
    // Each line's text is a child of its frame, and both are pushed in the same pass, so
    // bonusText[i] always belongs to bonusFrame[i] and hiding a frame hides its text.
    box.bonusText.push_back(Text("Text", frame->object()));
    box.bonusFrame.push_back(frame);
  }
  SceneObject& sell = FacedButton("Sell", o, box, [](auto& b) { b.SellButton(); });
  box.sellButton = Ref<platform::Image>(*sell.Get<platform::Image>());
  box.sellCoinText = Text("Coins", sell);
  SceneObject& reroll = FacedButton("ResetBonus", o, box, [](auto& b) {
    // The button stays tappable in every state; this test at the tap is what stops a reroll while
    // the flag is off.
    if (b.resetBonusPressable) b.ResetBonusButton();
  });
  box.resetBonusButton = Ref<platform::Image>(*reroll.Get<platform::Image>());
  box.resetBonusText = Text("Diamonds", reroll);
  box.equipButton = Ref<platform::Image>(*FacedButton("Equip", o, box, [](auto& b) { b.EquirpButton(); }).Get<platform::Image>());
  box.closeButton = Ref<SceneObject>(ButtonOf("Close", o, box, [](auto& b) { b.CloseButton(); }));
  box.levelUpButton = Part("LevelUp", o, false);
  SceneObject& gun = UiObject("Gun", o, {0, 0}, {600, 200});
  // All the gun lines share this parent, so one switch shows or hides them together.
  box.gunGroup = Ref<SceneObject>(gun);
  box.gunNameText = Text("GunName", gun);
  box.speedText = Text("Speed", gun);
  box.reloadText = Text("Reload", gun);
  box.bulletText = Text("Bullets", gun);
  box.targetText = Text("Targets", gun);
  SceneObject& fast = UiObject("FastLevelUp", o, {0, 0}, {600, 100});
  box.fastLevelupGroup = Ref<SceneObject>(fast);
  box.fastLevelUpText = Text("Caption", fast);
  box.fastLevelUpCostText = Text("Cost", fast);
  // A tap here calls LevelUp10Button, while the LevelUp part made above is only a hidden object
  // with no action bound to it.
  box.fastLevelUpButton =
      Ref<platform::Image>(*FacedButton("Button", fast, box, [](auto& b) { b.LevelUp10Button(); }).Get<platform::Image>());
  o.SetActive(false);
  return box;
}

// Builds the gun overview and returns nothing: the menu keeps no reference to it, and it is opened
// through the button made here.
void GunInfo(SceneObject& group) {
  SceneObject& o = UiObject("GunInfo", group, {0, 0}, {640, 900});
  auto& info = o.Add<game::MenuViewGuninfoHandler>();
  for (int i = 0; i < 4; ++i) {
    SceneObject& r = UiObject("Row" + std::to_string(i), o, {0, -200.0f * static_cast<float>(i)}, {600, 180});
    auto& row = r.Add<game::GunInfoBoxData>();
    row.gunImage = Picture("Gun", r);
    row.gunNameText = Text("Name", r);
    row.damageText = Text("Damage", r);
    row.speedText = Text("Speed", r);
    row.recommendText = Text("Recommend", r);
    row.bulletText = Text("Bullets", r);
    row.targetText = Text("Targets", r);
    info.gunInfoBoxes.emplace_back(row);
  }
  // The panel's close in its top corner, and its opener in the frame's
  // corner across from the menu's close: at the centre the opener lay over
  // the open panel's close, and over the list it took the press of a finger
  // dragging the list.
  TappableButton("Close", o, info, [](auto& g) { g.CloseButton(); }, {260, 400});
  TappableButton("GunInfoButton", group, info, [](auto& g) { g.StartButton(); }, {-300, 520});
  // Only the panel is hidden. Its opener is a child of the group, so it stays within reach
  // whenever the menu is open.
  o.SetActive(false);
}

}  // namespace

// Builds the equipment menu: tabs on top, a scrolling list of cells, the detail panel and the gun
// overview over it. Everything but the two tips at the end lies in the closed group, so opening
// the menu means showing that one object.
game::MenuManager& BuildEquipmentMenu(SceneObject& parent) {
  NameModelLayer(game::MenuViewDetailBoxData::kModelLayer);
  SceneObject& root = UiObject("EquipmentMenu", parent, {0, 0}, kScreenPanel);
  auto& menu = root.Add<game::MenuManager>();
  SceneObject& group = Closed("Group", root);
  menu.group = Ref<SceneObject>(group);
  menu.frame = Ref<platform::UiRect>(*UiObject("Frame", group, {0, 0}, {720, 0}).Get<platform::UiRect>());
  // Each tab captures its index by value; a capture by reference would outlive the loop variable
  // and read a dead one at the tap.
  for (int32_t i = 0; i < 4; ++i) {
    // The tabs in a row above the list.
    SceneObject& tab = ButtonOf("Tab" + std::to_string(i), group, menu, [i](auto& m) { m.SwitchViewButton(i); });
    tab.Get<platform::UiRect>()->SetAnchoredPosition({-270.0f + 180.0f * static_cast<float>(i), 440});
    menu.viewButtons[static_cast<size_t>(i)] = Ref<platform::Image>(tab.Add<platform::Image>());
    menu.viewButtonGroups[static_cast<size_t>(i)] = Ref<platform::UiGroup>(tab.Add<platform::UiGroup>());
    // Only tabs 0 to 2 have a level-up tip, whereas all four get a new-item tip. Code that walks
    // the tabs must not take the two lists to be equally long.
    if (i < 3) menu.viewLevelUpTips[static_cast<size_t>(i)] = Part("LevelUpTip", tab, false);
    menu.viewNewTips.push_back(Part("NewTip", tab, false));
  }
  // The list scrolls under a finger and clips its cells; the cells stand in
  // a column, so the copies made for a long tab take their own places.
  SceneObject& list = UiObject("List", group, {0, 0}, {700, 800});
  list.Add<platform::Mask>();
  auto& scrolling = list.Add<platform::ScrollView>();
  scrolling.horizontal = false;
  SceneObject& cells = UiObject("Cells", list, {0, 0}, {700, 800});
  auto& cellsRect = *cells.Get<platform::UiRect>();
  // Pivot and anchors sit at the top centre, so the content hangs from the list's top edge and
  // grows downward. With a centred pivot a longer list would also grow upward, out of the visible
  // part.
  cellsRect.SetPivot({0.5f, 1});
  cellsRect.SetAnchorMin({0.5f, 1});
  cellsRect.SetAnchorMax({0.5f, 1});
  auto& column = cells.Add<platform::ColumnLayout>();
  column.SetSpacing(10);
  // The content's height follows its cells: four cells of 130 with three gaps of 10 take 550. The
  // scroll view needs that height to know how far the list can move.
  column.SetFitContent(true);
  scrolling.content = Ref<platform::UiRect>(cellsRect);
  // The handler receives the inner cells object and not the clipping list, so whatever it puts
  // under this reference scrolls and lines up with the other cells.
  menu.scrollRectOption = Ref<SceneObject>(cells);
  for (int i = 0; i < 4; ++i) menu.boxes.emplace_back(Cell(cells, i));
  menu.detailBox = Ref<game::MenuViewDetailBoxData>(DetailBox(group));
  GunInfo(group);
  menu.closeButton =
      Ref<SceneObject>(TappableButton("Close", group, menu, [](auto& m) { m.CloseMenuButton(); }, {300, 520}));
  // The HUD button's tips.
  menu.levelUpTip = Part("HudLevelUpTip", root, false);
  // Both tips hang on the root and not on the closed group, so they can be shown while the menu
  // itself is shut.
  menu.newTip = Part("HudNewTip", root, false);
  return menu;
}

// Builds the buddy screen: a detail panel below and a carousel above, both in the closed group.
// The panel is only a holder of references, so its purchase button is bound to the screen.
game::BuddyViewHandler& BuildBuddyView(SceneObject& parent) {
  SceneObject& root = UiObject("BuddyView", parent, {0, 0}, kScreenPanel);
  auto& screen = root.Add<game::BuddyViewHandler>();
  SceneObject& group = Closed("Group", root);
  screen.group = Ref<SceneObject>(group);
  screen.frame = Ref<platform::UiRect>(*UiObject("Frame", group, {0, 0}, {720, 0}).Get<platform::UiRect>());
  SceneObject& panel = UiObject("Detail", group, {0, -300}, {680, 400});
  auto& d = panel.Add<game::BuddyViewDetailData>();
  d.newGroup = Part("New", panel, false);
  d.starIcon = Picture("Stars", panel);
  d.buddyName = Text("Name", panel);
  d.gunTypeIcon = Picture("GunType", panel);
  d.gunTypeText = Text("GunTypeName", panel);
  d.talentText = Text("Talent", panel);
  SceneObject& buy = ButtonOf("Purchase", panel, screen, [](auto& s) { s.PurchaseButton(); });
  d.purchaseButton = Ref<SceneObject>(buy);
  d.unlockTypeIcon = Picture("Currency", buy);
  d.unlockValue = Text("Price", buy);
  SceneObject& lock = UiObject("Lock", panel, {0, 0}, {300, 80});
  d.lockGroup = Ref<SceneObject>(lock);
  d.unlockLevelText = Text("UnlockLevel", lock);
  d.hasGroup = Part("Owned", panel, false);
  // Both bars have no width at first and show nothing until one is set.
  d.attackBaseBar = Ref<platform::UiRect>(*UiObject("BaseBar", panel, {0, 0}, {0, 12}).Get<platform::UiRect>());
  d.attackExtraBar = Ref<platform::UiRect>(*UiObject("ExtraBar", panel, {0, 0}, {0, 12}).Get<platform::UiRect>());
  d.attackText = Text("Attack", panel);
  d.levelText = Text("Level", panel);
  d.unlockImage = Part("LockPicture", panel, false);
  screen.detailData = Ref<game::BuddyViewDetailData>(d);
  auto& carousel = Carousel(group, Rows(game::GameDatabase::buddyMap.size()), game::ScrollSnapRect::kBuddyScroll);
  // A tap on a box beside the centred one turns the carousel to it; the
  // box's picture takes the tap, a drag on it still moves the row. The row
  // clips the boxes that lie past the screen's edge, so those take none.
  carousel.object().Add<platform::Mask>();
  for (size_t i = 0; i < carousel.boxes.size(); ++i) {
    SceneObject& o = carousel.boxes[i]->object();
    auto& box = o.Add<game::BuddyViewBoxData>();
    // The box's index is taken as the table's key, so keys are expected to run from 0 without
    // gaps. A missing key leaves the box with its default data; with an empty table that holds for
    // all 20 boxes.
    auto row = game::GameDatabase::buddyMap.find(static_cast<int32_t>(i));
    if (row != game::GameDatabase::buddyMap.end()) box.data = row->second;
    box.buddyIcon = Ref<platform::Image>(o.Add<platform::Image>());
    // The callback keeps this reference by value and tests it before use, so a tap does nothing
    // once the reference is empty.
    const Ref<game::BuddyViewBoxData> ref(box);
    o.Add<platform::Button>().onClick.Subscribe(o, [ref] {
      if (ref) ref->SelectButton();
    });
  }
  // Each box turns its buddy's model where the model exists.
  for (size_t i = 0; i < carousel.boxes.size(); ++i) {
    const std::string model = "buddy_" + std::to_string(i);
    // The check uses the full template name, prefix included, while SetupBuddy is given the bare
    // one, such as buddy_3 for box 3. A box without a template keeps its picture and gets no
    // model.
    if (!platform::Assets::HasTemplate(game::HumanBodyNode::kCharacterTemplatePrefix + model)) continue;
    auto& rig = SceneObject::Create("Model", &carousel.boxes[i]->rotatePoint->transform()).Add<game::HumanBodyNode>();
    rig.SetupBuddy(model);
    // Read only after SetupBuddy, so that the box gets the body as the rig holds it once the buddy
    // is set up.
    carousel.boxes[i]->skinMesh = rig.body;
  }
  screen.scrollSnapRect = Ref<game::ScrollSnapRect>(carousel);
  ButtonOf("Close", group, screen, [](auto& s) { s.CloseMenuButton(); });
  return screen;
}

// Has the same build as the buddy screen, but its boxes carry no picture, button or table row:
// here the carousel moves by dragging or by its arrows.
game::CarViewHandler& BuildCarView(SceneObject& parent) {
  SceneObject& root = UiObject("CarView", parent, {0, 0}, kScreenPanel);
  auto& screen = root.Add<game::CarViewHandler>();
  SceneObject& group = Closed("Group", root);
  screen.group = Ref<SceneObject>(group);
  screen.frame = Ref<platform::UiRect>(*UiObject("Frame", group, {0, 0}, {720, 0}).Get<platform::UiRect>());
  SceneObject& panel = UiObject("Detail", group, {0, -300}, {680, 400});
  auto& d = panel.Add<game::CarViewDetailData>();
  d.newGroup = Part("New", panel, false);
  d.starIcon = Picture("Stars", panel);
  d.carName = Text("Name", panel);
  d.carBonusIcon = Picture("BonusIcon", panel);
  d.carBonus = Text("Bonus", panel);
  d.carBonusValue = Text("BonusValue", panel);
  d.seatText = Text("Seats", panel);
  SceneObject& buy = ButtonOf("Purchase", panel, screen, [](auto& s) { s.PurchaseButton(); });
  d.purchaseButton = Ref<SceneObject>(buy);
  d.costIcon = Picture("Currency", buy);
  d.costValueText = Text("Price", buy);
  SceneObject& lock = UiObject("Lock", panel, {0, 0}, {300, 80});
  d.lockGroup = Ref<SceneObject>(lock);
  d.unlockLevelText = Text("UnlockLevel", lock);
  d.speedText = Text("Speed", panel);
  auto bar = Picture("SpeedBar", panel);
  // The speed bar is a filled picture and keeps its size, unlike the buddy panel's bars, which are
  // bare rects changed by width.
  bar->type = platform::ImageType::Filled;
  d.speedBar = bar;
  for (int i = 0; i < 3; ++i) d.buddyIcon.push_back(Picture("Seat" + std::to_string(i), panel));
  d.selectedGroup = Part("InUse", panel, false);
  d.useButton = Ref<SceneObject>(ButtonOf("Use", panel, screen, [](auto& s) { s.UseButton(); }));
  screen.detailData = Ref<game::CarViewDetailData>(d);
  // The id 0 sets this carousel apart from the buddies', which is built with kBuddyScroll.
  auto& carousel = Carousel(group, Rows(game::GameDatabase::carMap.size()), 0);
  // Each box turns a copy of its car's model where the model exists.
  for (size_t i = 0; i < carousel.boxes.size(); ++i) {
    // As with the buddies, the box's index stands for the car's id, so box 2 asks for the path of
    // car 2.
    const std::string path = game::ResourcePaths::CarPath(static_cast<int32_t>(i));
    if (!platform::Assets::HasTemplate(path)) continue;
    SceneObject* model = platform::Assets::LoadTemplate(path).get();
    if (!model) continue;
    // A copy is hung on the turning point so the shared template stays as it is. It is activated
    // explicitly, because a copy may take over a hidden state from the template.
    SceneObject& copy = platform::Clone(*model, &carousel.boxes[i]->rotatePoint->transform());
    copy.SetActive(true);
    auto* mesh = copy.GetInChildren<platform::MeshRenderer>(true);
    // A model without a renderer gets an empty one, so mesh is set for every box whose model was
    // loaded; boxes skipped above keep an empty reference.
    if (!mesh) mesh = &copy.Add<platform::MeshRenderer>();
    carousel.boxes[i]->mesh = Ref<platform::MeshRenderer>(*mesh);
  }
  screen.scrollSnapRect = Ref<game::ScrollSnapRect>(carousel);
  ButtonOf("Close", group, screen, [](auto& s) { s.CloseMenuButton(); });
  return screen;
}

void RegisterCityScreenSprites() {
  AddSprites(game::ResourcePaths::kAtlasMainMenu, {"item_frameSlot", "item_frameSlot_1", "equipment_box",
                                                   "equipment_box_2", "button_red", "button_a", "frame_a"});
  std::vector<std::string> icons{"frame_gray", "0stars", "chip_100", "chip_500", "chip_1000"};
  // Every building has a lit and an off picture, so index 2 adds TowerBuildingIcon_2 and
  // TowerBuildingIcon_2_Off.
  for (int i = 0; i < 4; ++i) {
    icons.push_back("TowerBuildingIcon_" + std::to_string(i));
    icons.push_back("TowerBuildingIcon_" + std::to_string(i) + "_Off");
  }
  // Every tower room's icon and every buddy's portrait.
  for (int i = 0; i < 20; ++i) icons.push_back("tower_" + std::to_string(i));
  AddSprites(game::ResourcePaths::kAtlasOtherIcon, icons);
  std::vector<std::string> portraits;
  // Covers buddy_0 to buddy_19, as many as the carousel's fallback of 20 boxes. A buddy with a
  // higher number gets no entry from here.
  for (int i = 0; i < 20; ++i) portraits.push_back("buddy_" + std::to_string(i));
  AddSprites(game::ResourcePaths::kAtlasBuddyIcon, portraits);
}

void RegisterCatalogueScreensContent() {
  using platform::Assets;
  // Fills the atlases before the templates are registered, so the sprite names exist by the time a
  // screen is built from one.
  RegisterCityScreenSprites();
  RegisterScreenTemplate(std::string(kEquipmentMenuTemplate), [](SceneObject& r) { BuildEquipmentMenu(r); });
  RegisterScreenTemplate(std::string(kBuddyViewTemplate), [](SceneObject& r) { BuildBuddyView(r); });
  RegisterScreenTemplate(std::string(kCarViewTemplate), [](SceneObject& r) { BuildCarView(r); });
}

}  // namespace content
