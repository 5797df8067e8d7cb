#include "shooter/base/BaseRoomContent.h"

#include <memory>
#include <string>

#include "UiBuild.h"
#include "data/ResourcePaths.h"
#include "fx/SpriteChooser.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScaler.h"
#include "shooter/base/AllItemCell.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/BaseCarScript.h"
#include "shooter/base/BaseVillagerScript.h"
#include "shooter/base/CharacterEqScript.h"
#include "shooter/base/DailyBonusScript.h"
#include "shooter/base/TobrinSupportScript.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ShopUpgradeScript.h"
#include "shooter/worldmap/OptionScript.h"
#include "shooter/worldmap/UguiContainer.h"
#include "fx/SpriteSwitcher.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/base/TutorScript.h"
#include "shooter/base/UpperInfoScript.h"
#include "fx/UIClickEffectIII.h"
#include "shooter/worldmap/MapPointScript.h"
#include "shooter/worldmap/WorldMapScript.h"
#include "shooter/town/TownMapsContent.h"

namespace content {
namespace {

using platform::SceneObject;

// Holders per region: 54, 41, 41 and 25 stages, 161 in all.
constexpr int kHolders[game::WorldMapScript::kRegions] = {54, 41, 41, 25};
// Where the map shows each region (its moving rectangle's place and the map
// picture's mirroring, as the page sets them).
constexpr platform::Vec2 kRegionAt[game::WorldMapScript::kRegions] = {
    {364.5f, 515.4385f}, {-364.5f, -454.6701f}, {66.994f, -8.6782f}, {364.5f, -663.5f}};
constexpr platform::Vec2 kRegionMirror[game::WorldMapScript::kRegions] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
// The points of a region stand on the left of the screen, seven to a row,
// clear of the side panel that slides in on the right.
constexpr int kPointsPerRow = 7;
constexpr float kPointLeft = -620, kPointTop = 290, kPointStepX = 70, kPointStepY = 80;
// The side panel's holder: the panel's "in" place (x 50) puts it on the
// right of the screen, its "out" place (x 400) beyond the screen's edge.
constexpr float kSideHolderX = 450;

void BuildWorldMap(SceneObject& root) {
  root.SetName("WorldMap");
  if (!root.Get<platform::UiRect>()) root.Add<platform::UiRect>().SetSize({1334, 750});
  auto& map = root.Add<game::WorldMapScript>();
  map.page = root;
  // The map's picture under everything: taps beside the points stay on the page.
  UiObject("MapBackdrop", root, {0, 0}, {1334, 750}).Add<platform::Image>();
  // The map moves by the object's own rectangle.
  map.MoveMap = UiObject("MoveMap", root, {0, 0}, {1334, 750}).Get<platform::UiRect>();
  map.BigMap = UiObject("BigMap", map.MoveMap->object(), {0, 0}, {1334, 750});
  auto& tpl = UiObject("TheMapItem", root, {0, 0}, {60, 60});
  auto& point = tpl.Add<game::MapPointScript>();
  point.Tick = UiObject("Tick", tpl, {0, 0}, {30, 30});
  point.Star = UiObject("Star", tpl, {0, 0}, {30, 30});
  point.Lock = UiObject("Lock", tpl, {0, 0}, {30, 30});
  point.Boss = UiObject("Boss", tpl, {0, 0}, {30, 30});
  point.Ring = UiObject("Ring", tpl, {0, 0}, {70, 70});
  // The point's picture takes the tap; its button hands the point itself to
  // the map (each copy binds to its own point).
  tpl.Add<platform::Image>();
  auto& pointButton = tpl.Add<platform::Button>();
  point.theButton = pointButton;
  {
    platform::Ref<game::MapPointScript> self(point);
    platform::Ref<game::WorldMapScript> owner(map);
    pointButton.onClick.Subscribe(tpl, [self, owner] {
      if (self && owner) owner->PressStage(self->object());
    });
  }
  tpl.SetActive(false);
  map.TheMapItem = tpl;
  static const char* const kRegionSuffix[game::WorldMapScript::kRegions] = {"", "_II", "_III", "_IV"};
  for (int r = 0; r < game::WorldMapScript::kRegions; ++r) {
    // Lines under the points: a line ends on a point's centre.
    *map.LineParents()[r] =
        UiObject(std::string("Line_parent") + kRegionSuffix[r], *map.BigMap, {0, 0}, {1334, 750});
    auto& parent = UiObject(std::string("WorldMap_MapParent") + kRegionSuffix[r], *map.BigMap, {0, 0}, {1334, 750});
    *map.MapParents()[r] = parent;
    // Only stage holders live under a point parent: their count is the next region's offset.
    map.Home.push_back(UiObject("Home" + std::to_string(r + 1), *map.BigMap, {0, 0}, {80, 80}));
    map.TheStar.push_back(UiObject("TheStar" + std::to_string(r + 1), root, {-600.0f + 40.0f * r, 340}, {30, 30}));
    for (int k = 1; k <= kHolders[r]; ++k) {
      // Where the point shows on screen, taken back through the region's
      // place and mirroring to the holder's place on the map.
      const float sx = kPointLeft + kPointStepX * static_cast<float>((k - 1) % kPointsPerRow);
      const float sy = kPointTop - kPointStepY * static_cast<float>((k - 1) / kPointsPerRow);
      const platform::Vec2 at{(sx - kRegionAt[r].x) * kRegionMirror[r].x, (sy - kRegionAt[r].y) * kRegionMirror[r].y};
      UiObject("Point (" + std::to_string(k) + ")", parent, at, {60, 60});
    }
  }
  // The challenges show with region I, in the middle column.
  auto& challenges = UiObject("WorldMap_RepeatParent", *map.BigMap, {0, 0}, {1334, 750});
  map.WorldMap_RepeatParent = challenges;
  for (int n = 1; n <= 3; ++n)
    UiObject("R" + std::to_string(n), challenges,
             {-90.0f - kRegionAt[0].x, 250.0f - 90.0f * static_cast<float>(n - 1) - kRegionAt[0].y}, {60, 60});
  auto& plane = TappableButton("PlaneBtn", root, map, [](game::WorldMapScript& m) { m.PressPlane(); }, {-90, -120});
  plane.Get<platform::UiRect>()->SetSize({100, 60});
  map.PlaneBtn.push_back(plane);
  auto& arena = TappableButton("ArenaBtn", root, map, [](game::WorldMapScript& m) { m.PressArena(); }, {-90, -200});
  arena.Get<platform::UiRect>()->SetSize({100, 60});
  map.ArenaBtn.push_back(arena);
  map.warningPanel = UiObject("warningPanel", root, {0, 330}, {400, 40});
  map.worldBtn = UiObject("worldBtn", root, {0, -300}, {120, 60}).Get<platform::UiRect>();
  auto& sideHolder = UiObject("Side_Holder", root, {kSideHolderX, 0}, {360, 560});
  auto& side = UiObject("Side_UI", sideHolder, {400, 0}, {360, 560});
  side.Add<platform::Image>();
  map.Side_UI = side.Get<platform::UiRect>();
  map.Side_Topic = UiLabel("Side_Topic", side, {0, 230}, {320, 40}, "");
  map.Side_Reward = UiLabel("Side_Reward", side, {0, -110}, {320, 40}, "");
  map.Side_FuelCost = UiLabel("Side_FuelCost", side, {0, -150}, {320, 40}, "");
  // The stage's picture between the title and the difficulty buttons; it takes no taps.
  auto& photo = UiObject("Side_Photo", side, {0, 110}, {320, 180});
  auto& photoImage = photo.Add<platform::Image>();
  photoImage.pointerTarget = false;
  map.Side_Photo = photoImage;
  auto& photoLook = photo.Add<game::SpriteChooser>();
  photoLook.theImage = photoImage;
  map.Side_Photo_SC = photoLook;
  auto& diff = UiObject("Side_DiffUI", side, {0, -40}, {340, 60});
  map.Side_DiffUI = diff;
  for (int d = 1; d <= 3; ++d) {
    auto& b = TappableButton("Diff" + std::to_string(d), diff, map, [d](game::WorldMapScript& m) { m.PressDiff(d); },
                             {-110.0f + 110.0f * static_cast<float>(d - 1), 0});
    b.Get<platform::UiRect>()->SetSize({100, 50});
    auto& look = b.Add<game::SpriteChooser>();
    look.theImage = b.Get<platform::Image>();
    look.item.clear();
    for (const char* state : {"Diff_On", "Diff_Off"}) {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = std::string(state) + std::to_string(d);
      sprite->size = {100, 50};
      look.item.push_back(std::move(sprite));
    }
    map.Side_DiffBtn.push_back(look);
  }
  auto& play = TappableButton("Side_PlayBtn", side, map, [](game::WorldMapScript& m) { m.PressPlay(); }, {0, -220});
  play.Get<platform::UiRect>()->SetSize({200, 60});
  map.Side_PlayBtn = play;
  auto& closeSide = TappableButton("Side_Exit", side, map, [](game::WorldMapScript& m) { m.PressExitSide(); }, {140, 230});
  closeSide.Get<platform::UiRect>()->SetSize({50, 50});
  auto& base = TappableButton("BaseBtn", root, map, [](game::WorldMapScript& m) { m.PressBase(); }, {590, 330});
  base.Get<platform::UiRect>()->SetSize({120, 60});
  auto& story = UiObject("StoryPanel_UI", root, {0, -800}, {1200, 200});
  map.StoryPanel_UI = story.Get<platform::UiRect>();
  auto& speech = UiLabel("Story_speech", story, {100, 0}, {1000, 160}, "");
  map.Story_speech = speech.object().Add<game::SpeechTyper>();
  auto& line = UiObject("Line_pf", root, {0, 0}, {10, 10});
  // A line only shows the way: it takes no taps.
  line.Add<platform::Image>().pointerTarget = false;
  map.Line_pf = line.Add<game::MakeLine2D>();
  for (int i = 0; i < 4; ++i)
    map.TheSky.push_back(std::make_shared<platform::Material>("Skybox", i < 2 ? "NightSky" + std::to_string(i + 1)
                                                                                : "DaySky" + std::to_string(i - 1)));
}

// A button of the detail panel at a place in its area, with a picture.
SceneObject& PanelButton(std::string name, SceneObject& area, game::DisplayPanelScript& panel,
                         void (game::DisplayPanelScript::*press)(), platform::Vec2 at) {
  auto& b = TappableButton(std::move(name), area, panel, [press](game::DisplayPanelScript& p) { (p.*press)(); }, at);
  b.Get<platform::UiRect>()->SetSize({160, 40});
  return b;
}

void BuildDisplayPanel(SceneObject& root) {
  root.SetName("DisplayPanel");
  auto& panel = root.Add<game::DisplayPanelScript>();
  panel.Name = UiLabel("Name", root, {0, 260}, {400, 40}, "");
  panel.Quantity_UI = UiObject("Quantity_UI", root, {150, 200}, {100, 40});
  panel.Quantity_Amount = UiLabel("Quantity_Amount", *panel.Quantity_UI, {0, 0}, {100, 40}, "");
  panel.weapon_UI = UiObject("weapon_UI", root, {0, 100}, {400, 200});
  panel.weapon_Damage = UiLabel("weapon_Damage", *panel.weapon_UI, {0, 60}, {300, 30}, "");
  panel.weapon_UI_nextLv = UiObject("weapon_UI_nextLv", *panel.weapon_UI, {150, 60}, {100, 30});
  panel.weapon_NextDamage = UiLabel("weapon_NextDamage", *panel.weapon_UI_nextLv, {0, 0}, {100, 30}, "");
  // The lower areas share one place: one of them shows at a time, each with
  // its own buttons.
  panel.upgrade_UI = UiObject("upgrade_UI", root, {0, -150}, {400, 80});
  panel.upgrade_Cost = UiLabel("upgrade_Cost", *panel.upgrade_UI, {-120, 25}, {150, 30}, "");
  panel.upgrade_Time = UiLabel("upgrade_Time", *panel.upgrade_UI, {120, 25}, {150, 30}, "");
  PanelButton("UpgradeBtn", *panel.upgrade_UI, panel, &game::DisplayPanelScript::PressUpgrade, {0, -10});
  panel.purchase_UI = UiObject("purchase_UI", root, {0, -150}, {400, 80});
  panel.purchase_Cost = UiLabel("purchase_Cost", *panel.purchase_UI, {0, 25}, {150, 30}, "");
  PanelButton("PurchaseBtn", *panel.purchase_UI, panel, &game::DisplayPanelScript::PressPurchase, {0, -10});
  auto& both = UiObject("upgradeAndProduce_UI", root, {0, -150}, {400, 80});
  panel.upgradeAndProduce_UI = both;
  auto& up = UiObject("upgradeAndProduce_Upgrade_UI", both, {-100, 0}, {190, 80});
  panel.upgradeAndProduce_Upgrade_UI = up;
  panel.upgradeAndProduce_Upgrade_Cost = UiLabel("Cost", up, {-45, 25}, {90, 30}, "");
  panel.upgradeAndProduce_Upgrade_Time = UiLabel("Time", up, {45, 25}, {90, 30}, "");
  PanelButton("UpgradeBtn", up, panel, &game::DisplayPanelScript::PressUpgrade, {0, -10});
  auto& make = UiObject("upgradeAndProduce_Produce_UI", both, {100, 0}, {190, 80});
  panel.upgradeAndProduce_Produce_UI = make;
  panel.upgradeAndProduce_Produce_Cost = UiLabel("Cost", make, {-45, 25}, {90, 30}, "");
  panel.upgradeAndProduce_Produce_Time = UiLabel("Time", make, {45, 25}, {90, 30}, "");
  PanelButton("ProduceBtn", make, panel, &game::DisplayPanelScript::PressProduce, {0, -10});
  panel.combine_UI = UiObject("combine_UI", root, {0, -150}, {400, 80});
  PanelButton("CombineBtn", *panel.combine_UI, panel, &game::DisplayPanelScript::PressCombine, {0, -10});
  panel.progress_UI = UiObject("progress_UI", root, {0, -250}, {400, 80});
  for (int k = 0; k < 4; ++k) {
    auto& box = UiObject("progress_Box" + std::to_string(k), *panel.progress_UI, {-150.0f + 100.0f * k, 0}, {90, 60});
    panel.progress_Time[k] = UiLabel("progress_Time", box, {0, -20}, {90, 20}, "");
  }
  auto& skip = PanelButton("progress_Skip", *panel.progress_UI, panel, &game::DisplayPanelScript::PressSkipBuilding, {240, 0});
  skip.Get<platform::UiRect>()->SetSize({80, 40});
  panel.progress_Skip = skip;
  panel.progress_SkipCost = UiLabel("progress_SkipCost", skip, {0, 0}, {80, 40}, "");
}

void BuildShopConfirm(SceneObject& root) {
  root.SetName("ShopConfirm");
  auto& popup = root.Add<game::ShopConfirmScript>();
  popup.Title = UiLabel("Title", root, {0, 150}, {400, 40}, "");
  popup.Des = UiLabel("Des", root, {0, 80}, {400, 60}, "");
  popup.ReturnCoin = UiLabel("ReturnCoin", root, {0, 0}, {200, 40}, "");
  auto& gem = UiObject("NeedGemBox", root, {0, 0}, {200, 40});
  popup.NeedGem = UiLabel("NeedGem", gem, {0, 0}, {200, 40}, "");
  popup.ConfirmBtn = TappableButton("ConfirmBtn", root, popup, [](game::ShopConfirmScript& c) { c.PressConfirm(); }, {-100, -120});
  popup.ConfirmBtn->Get<platform::UiRect>()->SetSize({160, 60});
  popup.CancelBtn = TappableButton("CancelBtn", root, popup, [](game::ShopConfirmScript& c) { c.PressCancel(); }, {100, -120});
  popup.CancelBtn->Get<platform::UiRect>()->SetSize({160, 60});
  TappableButton("TheExit", root, popup, [](game::ShopConfirmScript& c) { c.PressExit(); }, {220, 170});
}

void BuildWeaponBar(SceneObject& root) {
  root.SetName("WeaponBar");
  UiObject("Frame", root, {-450, 0}, {300, 600});
  auto& list = root.Add<game::ItemListController>();
  auto& view = UiObject("Scroll", root, {-450, 0}, {300, 600});
  // The cell past the view's edge takes no tap.
  view.Add<platform::Mask>();
  auto& scroller = view.Add<platform::RecycledList>();
  scroller.SetSpacing(10);
  list.myScroller = scroller;
  auto& tpl = UiObject("Cell", root, {3000, 0}, {280, 100});
  auto& cell = tpl.Add<game::ItemListCell>();
  cell.controller = list;
  // The cell's backdrop: its normal look, then the selected one.
  auto& back = UiObject("bg", tpl, {0, 0}, {280, 100});
  auto& look = back.Add<game::SpriteChooser>();
  look.theImage = back.Add<platform::Image>();
  look.theImage->pointerTarget = false;
  look.item.clear();
  for (const char* state : {"ItemCell_Normal", "ItemCell_Selected"}) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = state;
    sprite->size = {280, 100};
    look.item.push_back(std::move(sprite));
  }
  cell.bg = look;
  cell.Icon = Picture("Icon", tpl);
  cell.Name = Text("Name", tpl);
  cell.Upgrade = UiLabel("Upgrade", tpl, {0, -20}, {120, 30}, "").object();
  cell.Tick = UiObject("Tick", tpl, {120, 30}, {30, 30});
  cell.Amount = Text("Amount", tpl);
  cell.Cost = Text("Cost", UiObject("CostRow", tpl, {60, -30}, {120, 30}));
  cell.GemCost = Text("GemCost", UiObject("GemCostRow", tpl, {60, -30}, {120, 30}));
  cell.LockRoom = Text("LockRoom", UiObject("LockRoomRow", tpl, {60, -30}, {120, 30}));
  cell.Blue = Text("Blue", tpl);
  cell.Selected_UI = UiObject("Selected_UI", tpl, {0, 0}, {280, 100});
  // The whole cell takes the tap.
  auto& press = TappableButton("Press", tpl, cell, [](game::ItemListCell& c) { c.PressTheIcon(); }, {0, 0});
  press.Get<platform::UiRect>()->SetSize({280, 100});
  list.Cell = cell;
  for (int i = 0; i < 3; ++i) list.TutorFinger.push_back(UiObject("TutorFinger", root, {-300, 200.0f - 100 * i}, {40, 40}));
}

// The town shop counter's page: the item grid of columns and the detail pane.
void BuildOneShop(SceneObject& root) {
  root.SetName("OneShop");
  UiObject("Frame", root, {0, 0}, {1200, 700});
  auto& shop = root.Add<game::OneShopScript>();
  shop.Info_Name = UiLabel("Info_Name", root, {400, 250}, {300, 40}, "");
  shop.Info_Des = UiLabel("Info_Des", root, {400, 200}, {300, 40}, "");
  shop.Info_Damage_Txt = UiLabel("Info_Damage_Txt", root, {300, 150}, {150, 30}, "");
  shop.Info_Damage = UiLabel("Info_Damage", root, {450, 150}, {150, 30}, "");
  auto bar = [&root](const char* row, float y, platform::Ref<platform::Label>& text, platform::Ref<platform::Image>& fill) {
    auto& r = UiObject(row, root, {400, y}, {300, 30});
    text = UiLabel(std::string(row) + "_Txt", r, {-100, 0}, {100, 30}, "");
    fill = UiObject(std::string(row) + "_Bar", r, {50, 0}, {200, 20}).Add<platform::Image>();
  };
  bar("Info_Range", 100, shop.Info_Range_Txt, shop.Info_Range_Bar);
  bar("Info_Rate", 60, shop.Info_Rate_Txt, shop.Info_Rate_Bar);
  bar("Info_Ammo", 20, shop.Info_Ammo_Txt, shop.Info_Ammo_Bar);
  shop.Info_Upgrade = UiObject("Info_Upgrade", root, {400, -150}, {200, 60});
  shop.Info_UpgradePrice = UiLabel("Info_UpgradePrice", *shop.Info_Upgrade, {0, 0}, {200, 40}, "");
  // Pictured, so that a tap lands on it; the whole box with its price sinks
  // under the finger and pops on the upgrade.
  auto& upgrade = ButtonOf("UpgradeButton", *shop.Info_Upgrade, shop, [](game::OneShopScript& s) { s.PressUpgrade(); });
  upgrade.Add<platform::Image>();
  upgrade.Add<game::UIClickEffectIII>().alternativeTarget = shop.Info_Upgrade->transform();
  shop.Info_ItemDes_Txt = UiLabel("Info_ItemDes_Txt", UiObject("DesRow", root, {400, -50}, {300, 60}), {0, 0}, {300, 60}, "");
  shop.Gun_parent = UiObject("Gun_parent", root, {400, -100}, {200, 100});
  auto& exit = TappableButton("TheExit", root, shop, [](game::OneShopScript& s) { s.PressExit(); }, {540, 300});
  shop.TheExit = &exit;
  shop.TutorHand = UiObject("TutorHand", root, {0, -250}, {60, 60});
  shop.TutorHand->SetActive(false);
  // The tab bars above the grid: the weapon shop's pages (guns, medicine,
  // bombs, coffee) and the garage's car header. Each tab opens its page and
  // shows sprite 1 while it is the open one.
  auto tab = [&shop](SceneObject& bar, const char* name, float x, void (game::OneShopScript::*fn)()) {
    auto& b = TappableButton(name, bar, shop, [fn](game::OneShopScript& s) { (s.*fn)(); }, {x, 0});
    b.Get<platform::UiRect>()->SetSize({110, 50});
    auto& look = b.Add<game::SpriteChooser>();
    look.theImage = b.Get<platform::Image>();
    look.item.clear();
    for (const char* state : {"_Off", "_On"}) {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = std::string(name) + state;
      sprite->size = {110, 50};
      look.item.push_back(std::move(sprite));
    }
    return platform::Ref<game::SpriteChooser>(look);
  };
  auto& type1 = UiObject("Type1", root, {-200, 250}, {800, 60});
  shop.Type1 = type1;
  shop.Top_Gun = tab(type1, "Top_Gun", -330, &game::OneShopScript::PressGunPage);
  shop.Top_Medic = tab(type1, "Top_Medic", -210, &game::OneShopScript::PressMedicPage);
  shop.Top_Bomb = tab(type1, "Top_Bomb", -90, &game::OneShopScript::PressBombPage);
  shop.Top_Coffee = tab(type1, "Top_Coffee", 30, &game::OneShopScript::PressCoffeePage);
  auto& type2 = UiObject("Type2", root, {-200, 250}, {800, 60});
  shop.Type2 = type2;
  shop.Top_Car = tab(type2, "Top_Car", -330, &game::OneShopScript::PressCarPage);
  // The page has no base room header above it: its own header bar shows
  // the level, name, coins, gems, experience and fuel in a row.
  auto& headerRow = UiObject("UpperInfo", root, {-150, 330}, {900, 50});
  auto& header = headerRow.Add<game::UpperInfoScript>();
  auto field = [&headerRow](const char* name, float x) {
    return platform::Ref<platform::Label>(UiLabel(name, headerRow, {x, 0}, {140, 40}, "", 22));
  };
  header.Header_Lv = field("Header_Lv", -380);
  header.Header_Name = field("Header_Name", -230);
  header.Header_Coin = field("Header_Coin", -80);
  header.Header_Gems = field("Header_Gems", 70);
  header.Header_Fuel = field("Header_Fuel", 220);
  auto& exp = UiObject("Header_Exp", headerRow, {370, 0}, {140, 16}).Add<platform::Image>();
  exp.type = platform::ImageType::Filled;
  exp.pointerTarget = false;
  header.Header_Exp = exp;

  auto& grid = root.Add<game::AllItemController>();
  shop.allItemController = grid;
  auto& tpl = UiObject("Column", root, {3000, 0}, {200, 400});
  auto& cell = tpl.Add<game::AllItemCell>();
  auto box = [&tpl](const char* n) { return platform::Ref<SceneObject>(UiObject(n, tpl, {0, 0}, {180, 180})); };
  cell.UpperBox = box("UpperBox");
  cell.LowerBox = box("LowerBox");
  // Each entry's buy and equip buttons share its place: one shows at a time.
  auto press = [&tpl, &cell](const char* n, platform::Vec2 at, void (game::AllItemCell::*fn)()) {
    auto& o = ButtonOf(n, tpl, cell, [fn](game::AllItemCell& c) { (c.*fn)(); });
    o.Get<platform::UiRect>()->SetAnchoredPosition(at);
    o.Get<platform::UiRect>()->SetSize({160, 50});
    o.Add<platform::Image>();
    return platform::Ref<SceneObject>(o);
  };
  // A worn gun's badge takes it out of its slot when pressed.
  cell.Down_Equiped_1st = press("Badge1", {0, -100}, &game::AllItemCell::PressUnEquip_1st);
  cell.Down_Equiped_2nd = press("Badge2", {0, -160}, &game::AllItemCell::PressUnEquip_2nd);
  cell.Down_Buy_1st = press("Buy1", {0, -100}, &game::AllItemCell::PressBuy_1st);
  cell.Down_Buy_2nd = press("Buy2", {0, -160}, &game::AllItemCell::PressBuy_2nd);
  cell.Down_Equip_1st = press("Equip1", {0, -100}, &game::AllItemCell::PressEquip_1st);
  cell.Down_Equip_2nd = press("Equip2", {0, -160}, &game::AllItemCell::PressEquip_2nd);
  // Each box's select button (its picture, above the buy and equip row)
  // shows its entry in the detail pane, whose upgrade button then raises
  // it; inside its box, so a hidden lower box takes no taps.
  auto select = [&cell](const char* n, SceneObject& inBox, platform::Vec2 at, platform::Vec2 size,
                        void (game::AllItemCell::*fn)()) {
    auto& o = ButtonOf(n, inBox, cell, [fn](game::AllItemCell& c) { (c.*fn)(); });
    o.Get<platform::UiRect>()->SetAnchoredPosition(at);
    o.Get<platform::UiRect>()->SetSize(size);
    o.Add<platform::Image>();
    return platform::Ref<platform::Button>(*o.Get<platform::Button>());
  };
  cell.Down_Btn_1st = select("Select1", *cell.UpperBox, {0, 50}, {180, 90}, &game::AllItemCell::PressSelect_1st);
  cell.Down_Btn_2nd = select("Select2", *cell.LowerBox, {0, -35}, {180, 60}, &game::AllItemCell::PressSelect_2nd);
  cell.Down_TutorHand = UiObject("TutorHand2nd", tpl, {90, -160}, {40, 40});
  cell.Down_TutorHand->SetActive(false);
  cell.Down_Lock_1st = box("Lock1");
  cell.Name_1st = UiLabel("Name1", tpl, {0, 150}, {180, 30}, "");
  cell.Down_Lock_Lv_1st = UiLabel("LockLv1", tpl, {0, -150}, {180, 30}, "");
  grid.Cell = cell;
  auto& view = UiObject("Scroll", root, {-200, 0}, {800, 400});
  auto& list = view.Add<platform::RecycledList>();
  list.direction = platform::ListDirection::Horizontal;
  grid.myScroller = list;
}

void BuildCharacterEq(SceneObject& root) {
  root.SetName("CharacterEq");
  auto& eq = root.Add<game::CharacterEqScript>();
  for (int k = 0; k < 5; ++k) {
    auto& box = UiObject("Box" + std::to_string(k + 1), root, {200, 220.0f - 110 * k}, {100, 100});
    auto& icon = UiObject("Equip_Icon", box, {0, 0}, {80, 80});
    icon.Add<platform::Image>();
    eq.Equip_Icon[k] = icon.Add<game::SpriteSwitcher>();
    eq.Equip_Name[k] = Text("Equip_Name", box);
    eq.Equip_Selected[k] = UiObject("Equip_Selected", box, {0, 0}, {110, 110});
    TappableButton("Press", box, eq, [k](game::CharacterEqScript& e) { e.PressheBox(k + 1); }, {0, 0})
        .Get<platform::UiRect>()->SetSize({100, 100});
  }
}

// The clerks' two states: walking about and standing to sell.
std::shared_ptr<const platform::AnimationControllerDef> ClerkStates() {
  static auto def = [] {
    auto d = std::make_shared<platform::AnimationControllerDef>();
    d->name = "Clerk";
    platform::AnimLayerDef layer;
    layer.defaultState = "walk";
    layer.states = {{.name = "walk", .length = 1.0f, .loop = true}, {.name = "idle", .length = 2.0f, .loop = true}};
    d->layers.push_back(layer);
    return d;
  }();
  return def;
}

}  // namespace

// The base stands far from the stage grounds so that no shot of a stage
// meets its shop floors.
constexpr platform::Vec3 kBaseAt{4000, 0, 4000};

namespace {

constexpr int32_t kLoginBonusOrder = 20;

// A reward's look: one frame per look, coins, gems, then the medicines,
// bombs and boosts.
game::SpriteChooser& RewardIcon(SceneObject& parent) {
  auto& icon = UiObject("Reward_icon", parent, {0, 0}, {160, 160});
  auto& chooser = icon.Add<game::SpriteChooser>();
  chooser.theImage = icon.Add<platform::Image>();
  chooser.item.clear();
  for (int look = 0; look < 13; ++look) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "RewardLook_" + std::to_string(look);
    sprite->size = {128, 128};
    chooser.item.push_back(std::move(sprite));
  }
  return chooser;
}

// The login bonus popup, over the rest of the base room screen: the dimmed
// backdrop, the page of seven day marks with today's reward and its exit,
// and the second page. Its creation hides the pages until a reward is due.
game::DailyBonusScript& BuildDailyBonus(SceneObject& roomObj) {
  auto& popupObj = UiObject("DailyBonus", roomObj, {0, 0}, {1334, 750});
  popupObj.SetActive(false);
  // A canvas of its own, over the base room's screens while it shows.
  popupObj.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  popupObj.Add<platform::UiCanvas>().SetSortOrder(kLoginBonusOrder);
  auto& popup = popupObj.Add<game::DailyBonusScript>();
  popup.Black = Picture("Black", popupObj);
  popup.Black->object().Get<platform::UiRect>()->SetSize({1334, 750});
  auto& page = UiObject("Scaler", popupObj, {0, 1500}, {900, 560});
  page.Add<platform::Image>();
  popup.Scaler = page.Get<platform::UiRect>();
  for (int i = 0; i < 7; ++i)
    popup.Tick[static_cast<size_t>(i)] =
        UiObject("Tick_" + std::to_string(i), page, {-360.0f + 120.0f * static_cast<float>(i), 150}, {60, 60}).Get<platform::UiRect>();
  popup.Reward_icon = RewardIcon(page);
  popup.Reward_item = UiLabel("Reward_item", page, {0, -120}, {600, 60}, "");
  TappableButton("DailyBonusExit", page, popup, [](game::DailyBonusScript& b) { b.PressExitI(); }, {400, 240});
  auto& second = UiObject("ScalerII", popupObj, {0, 1500}, {900, 560});
  popup.ScalerII = second.Get<platform::UiRect>();
  popupObj.SetActive(true);
  return popup;
}

// Over the base tutorial's overlay, under the login bonus.
constexpr int32_t kAllyRewardOrder = 18;

// The ally's reward popup, over the base room screen while it shows: the
// dimmed backdrop, the reward box with the reward's look and its exit, and
// the ally's speech box. Its creation hides it until a video pays a reward.
game::TobrinSupportScript& BuildAllyReward(SceneObject& roomObj) {
  auto& popupObj = UiObject("Tobrin", roomObj, {0, 0}, {1334, 750});
  popupObj.SetActive(false);
  popupObj.Add<platform::UiCanvas>().SetSortOrder(kAllyRewardOrder);
  auto& popup = popupObj.Add<game::TobrinSupportScript>();
  popup.Black = Picture("Black", popupObj);
  popup.Black->object().Get<platform::UiRect>()->SetSize({1334, 750});
  auto& box = UiObject("Scaler", popupObj, {0, 60}, {700, 420});
  box.Add<platform::Image>();
  popup.Scaler = box.Get<platform::UiRect>();
  popup.Reward_icon = RewardIcon(box);
  popup.Reward_item = UiLabel("Reward_item", box, {0, -120}, {600, 60}, "");
  TappableButton("TobrinExit", box, popup, [](game::TobrinSupportScript& t) { t.PressExit(); }, {300, 160});
  auto& speech = UiObject("Speech", popupObj, {0, -270}, {900, 150});
  speech.Add<platform::Image>();
  popup.Speech = speech.Get<platform::UiRect>();
  popupObj.SetActive(true);
  return popup;
}

}  // namespace

namespace {

// A button with a picture at a place and size of its own.
template <typename T, typename Fn>
SceneObject& SizedButton(std::string name, SceneObject& parent, T& owner, Fn fn, platform::Vec2 at, platform::Vec2 size) {
  SceneObject& b = TappableButton(std::move(name), parent, owner, fn, at);
  b.Get<platform::UiRect>()->SetSize(size);
  return b;
}

// A shop's (and the equipment page's) way out, at the top right, clear of the
// item list on the left and the detail panel in the middle.
constexpr platform::Vec2 kShopExitAt{600, 260};
// Over the base room and the stage HUD while a tutorial phase runs, under
// the login bonus.
constexpr int32_t kTutorOrder = 15;

}  // namespace

void PlaceBaseRoom(SceneObject& parent) {
  // The 3D base.
  auto& baseObj = SceneObject::Create("TheBase", &parent);
  auto& base = baseObj.Add<game::TheBaseScript>();
  auto& model = SceneObject::Create("BaseModel", &baseObj);
  model.transform().SetPosition(kBaseAt);
  base.baseModel = model;
  base.Roof = SceneObject::Create("Roof", &model);
  auto& camOld = SceneObject::Create("CamOldPos", &model);
  camOld.transform().SetLocalPosition({0, 40, -60});
  base.CamOldPos = camOld;
  for (int id = 0; id < 5; ++id) {
    // Five counters side by side, 20 m wide each.
    const platform::Vec3 at{-40.0f + 20.0f * id, 0, 0};
    auto& floor = SceneObject::Create("Shop_" + std::to_string(id), &model);
    floor.transform().SetLocalPosition(at);
    base.ShopCollider.emplace_back(platform::Physics::AddBox(floor, {.size = {16, 0.1f, 10}, .isTrigger = true}));
    auto& clerk = SceneObject::Create("Staff_" + std::to_string(id), &model);
    clerk.transform().SetLocalPosition(at);
    base.StaffAgent.emplace_back(clerk.Add<platform::NavAgent>());
    auto& ani = clerk.Add<platform::AnimationController>();
    ani.SetController(ClerkStates());
    base.StaffAni.emplace_back(ani);
    auto& light = SceneObject::Create("ShopLight_" + std::to_string(id), &floor);
    auto& panel = light.Add<platform::MeshRenderer>();
    panel.SetSharedMaterial(std::make_shared<platform::Material>("Standard", "ShopLight"));
    base.ShopLight.emplace_back(panel);
  }
  auto& park = SceneObject::Create("CarPark", &model);
  park.transform().SetLocalPosition({60, 0, 0});
  base.CarPark = park;
  // The model placed at the park with the scene: car 0.
  if (auto pf = platform::Assets::LoadTemplate("Prefabs/Car/car_0")) {
    SceneObject& car = platform::Clone(*pf, &park.transform());
    car.SetActive(true);
    base.TheCar = car;
  }
  base.currentCarIndex = 0;
  auto& street = SceneObject::Create("Street", &model);
  street.transform().SetLocalPosition({0, 0, 30});
  base.HappyCar_Parent = street;
  auto& car = SceneObject::Create("HappyCar", &street);
  auto& passing = car.Add<game::BaseCarScript>();
  for (int i = 0; i < 3; ++i) passing.Car.push_back(SceneObject::Create("Body" + std::to_string(i), &car));
  car.SetActive(false);
  base.HappyCar_pf = car;
  constexpr float kLane[4][2] = {{-80, 5}, {80, 5}, {80, 10}, {-80, 10}};
  for (int i = 0; i < 4; ++i) {
    auto& p = SceneObject::Create("HappyCar_Point" + std::to_string(i), &street);
    p.transform().SetLocalPosition({kLane[i][0], 0, kLane[i][1]});
    base.HappyCar_Point[i] = p;
  }
  auto& man = SceneObject::Create("HappyVill", &street);
  man.Add<game::BaseVillagerScript>();
  for (int n = 1; n <= 8; ++n) {
    auto& body = SceneObject::Create("Staff_" + std::to_string(n), &man);
    SceneObject::Create("Hand_Gun", &body);
  }
  man.SetActive(false);
  base.HappyVill_pf = man;
  for (int i = 0; i < 6; ++i) {
    auto& p = SceneObject::Create("HappyVill_Point" + std::to_string(i), &street);
    p.transform().SetLocalPosition({i % 2 == 0 ? -70.0f : 70.0f, 0, -2.0f + 1.5f * (i / 2)});
    base.HappyVill_Point[i] = p;
  }

  // The base room screen over it, on a canvas of its own so that its
  // buttons and pages take taps. It sorts with the scene's other screens
  // (the stage HUD and the town's screens, made after it, lie above it).
  auto& roomObj = UiObject("RealRoom", parent, {0, 0}, {1334, 750});
  roomObj.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  roomObj.Add<platform::UiCanvas>();
  auto& room = roomObj.Add<game::RealRoomScript>();
  room.page = roomObj;
  auto& cam = SceneObject::Create("BaseCam", &model);
  cam.Add<platform::Camera>();
  cam.transform().SetPosition(camOld.transform().position());
  cam.transform().SetEulerAngles({37.372f, 180, 0});
  room.mainCam = cam;
  auto& header = UiObject("Header", roomObj, {0, 340}, {1334, 70});
  room.Header_Name = Text("Header_Name", header);
  room.Header_Lv = Text("Header_Lv", header);
  room.Header_Coin = Text("Header_Coin", header);
  room.Header_Gems = Text("Header_Gems", header);
  room.Header_Fuel = Text("Header_Fuel", header);
  room.Header_Exp = Picture("Header_Exp", header);
  // Beside the coins, gems and fuel: the coin and fuel shop on that page.
  SizedButton("AddCoinBtn", header, room, [](game::RealRoomScript& r) { r.PressAddRes(0); }, {-300, 0}, {60, 60});
  SizedButton("AddGemBtn", header, room, [](game::RealRoomScript& r) { r.PressAddRes(1); }, {300, 0}, {60, 60});
  SizedButton("AddFuelBtn", header, room, [](game::RealRoomScript& r) { r.PressAddRes(2); }, {450, 0}, {60, 60});
  room.OverLookUI = UiObject("OverLookUI", roomObj, {0, 0}, {1334, 750});
  for (int id = 0; id < game::RealRoomScript::kShops; ++id) {
    auto& shop = UiObject("ShopUI_" + std::to_string(id), *room.OverLookUI, {-500.0f + 200 * id, 0}, {180, 200});
    room.ShopUI[id] = shop;
    auto& info = UiObject("ShopUI_Info", shop, {0, 60}, {180, 60});
    room.ShopUI_Info[id] = info;
    room.ShopUI_Lv[id] = Text("ShopUI_Lv", info);
    room.ShopUI_Time[id] = Text("ShopUI_Time", info);
    room.ShopUI_Bar[id] = Picture("ShopUI_Bar", info);
    room.ShopUI_Bar[id]->pointerTarget = false;
    // The shop's label: its tap enters the shop; beneath it, its level
    // button shows the shop's own buttons (upgrade it, or finish or cancel
    // its upgrade), which then stand beside it.
    room.ShopUI_Btn[id] = SizedButton("ShopUI_Btn", shop, room, [id](game::RealRoomScript& r) { r.PressShop(id); }, {0, 0}, {180, 50});
    SizedButton("ShopUI_LvBtn", shop, room, [id](game::RealRoomScript& r) {
      if (auto* g = r.ShopUI_BtnGroup[id].get()) g->SetActive(true);
      r.switchInnerShop(id, true);
    }, {-50, -60}, {80, 50});
    auto& group = UiObject("ShopUI_BtnGroup", shop, {45, -60}, {90, 50});
    room.ShopUI_BtnGroup[id] = group;
    // An idle shop shows the first, an upgrading one the second.
    room.ShopUI_NormalBtn[id] = SizedButton("ShopUI_NormalBtn", group, room, [id](game::RealRoomScript& r) { r.PressShopUpgrade(id); }, {0, 0}, {80, 50});
    auto& finish = SizedButton("ShopUI_BuildBtn", group, room, [id](game::RealRoomScript& r) { r.PressShopComplete(id); }, {0, 0}, {80, 50});
    room.ShopUI_BuildBtn[id] = finish;
    // Beneath the finish and shown with it: the cancel, for part of the price back.
    SizedButton("ShopUI_CancelBtn", finish, room, [id](game::RealRoomScript& r) { r.PressShopCancel(id); }, {0, -55}, {80, 50});
    room.ShopInnerUI[id] = UiObject("ShopInnerUI_" + std::to_string(id), roomObj, {0, 0}, {1334, 750});
    SizedButton("Exit", *room.ShopInnerUI[id], room, [](game::RealRoomScript& r) { r.PressShopInUIExit(); }, kShopExitAt, {120, 60});
  }
  room.ShopEquipUI = UiObject("ShopEquipUI", roomObj, {0, 0}, {1334, 750});
  SizedButton("Exit", *room.ShopEquipUI, room, [](game::RealRoomScript& r) { r.PressShopInUIExit(); }, kShopExitAt, {120, 60});
  for (int k = 0; k < 4; ++k) {
    auto& box = UiObject("Coffee_UI" + std::to_string(k), roomObj, {-600.0f + 90 * k, 270}, {80, 40});
    room.Coffee_UI[k] = box;
    room.Coffee_Timer[k] = Text("Coffee_Timer", box);
  }
  TappableButton("EquipBtn", *room.OverLookUI, room, [](game::RealRoomScript& r) { r.PressEquip(); }, {-450, -300});
  TappableButton("WorldBtn", *room.OverLookUI, room, [](game::RealRoomScript& r) { r.PressWorld(); }, {0, -300});
  TappableButton("OptionBtn", *room.OverLookUI, room, [](game::RealRoomScript& r) { r.PressOption(); }, {450, -300});
  TappableButton("SkillBtn", *room.OverLookUI, room, [](game::RealRoomScript& r) { r.PressSkill(); }, {225, -300});
  room.OnTop = UiObject("OnTop", roomObj, {0, 0}, {1334, 750});
  room.TobrinSS = BuildAllyReward(roomObj);
  room.DailyBonusS = BuildDailyBonus(roomObj);

  // The base tutorial's overlay stands beside the screen: the screen hides
  // itself while the tutorial's opening runs.
  // It has a canvas of its own, so its press and name input take taps over
  // the base room and, in its fight, over the stage HUD. Its parts lie in
  // the order they draw: the black opening cover, the pictures, the speech,
  // the full-screen press, the dimming cover and the name inputter on top.
  auto& tutorObj = UiObject("Tutor", parent, {0, 0}, {1334, 750});
  tutorObj.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  tutorObj.Add<platform::UiCanvas>().SetSortOrder(kTutorOrder);
  auto& tutor = tutorObj.Add<game::TutorScript>();
  tutor.bg = Picture("bg", tutorObj);
  tutor.bg->object().Get<platform::UiRect>()->SetSize({1334, 750});
  for (int i = 0; i < 4; ++i) tutor.Parts.emplace_back(*UiObject("Part" + std::to_string(i), tutorObj, {0, 0}, {800, 500}).Get<platform::UiRect>());
  auto& box = UiObject("SpeechBox", tutorObj, {0, 0}, {1000, 200});
  tutor.SpeechBox = box.Get<platform::UiRect>();
  auto& line = UiLabel("Speech", box, {0, 0}, {960, 160}, "");
  tutor.speech = line.object().Add<game::SpeechTyper>();
  tutor.timePerWord = 0.02f;
  for (int i = 0; i < 3; ++i) tutor.SpeakHead.push_back(UiObject("SpeakHead" + std::to_string(i), box, {-420, 60}, {120, 120}));
  auto& press = UiObject("ScreenPress", tutorObj, {0, 0}, {1334, 750});
  // A clear picture over the whole screen takes the press.
  press.Add<platform::Image>().SetColor({0, 0, 0, 0});
  auto& pressBtn = press.Add<platform::Button>();
  platform::Ref<game::TutorScript> tutorRef(tutor);
  pressBtn.onClick.Subscribe(press, [tutorRef] {
    if (tutorRef) tutorRef->PressNext();
  });
  tutor.ScreenPress = pressBtn;
  tutor.Black = Picture("Black", tutorObj);
  tutor.Black->object().Get<platform::UiRect>()->SetSize({1334, 750});
  // The name inputter: a field the keyboard types into (the tutorial reads
  // its text line) and the confirm.
  auto& inputter = UiObject("NameInputter", tutorObj, {0, 2000}, {600, 200});
  inputter.Add<platform::Image>();
  tutor.NameInputter = inputter.Get<platform::UiRect>();
  auto& field = UiObject("NameField", inputter, {0, 40}, {400, 60});
  field.Add<platform::Image>();
  tutor.name = Text("name", field);
  field.Add<platform::TextInput>().textComponent = tutor.name;
  SizedButton("Confirm", inputter, tutor, [](game::TutorScript& t) { t.InputName(); }, {0, -55}, {160, 60});
  tutor.init();
  tutorObj.SetActive(false);
  room.tutor = tutor;
  // What creation does, now that the scene's fields are set.
  room.OnCreate();
}

namespace {

// The shop's upgrade popup: the next level, its price and time, and a box
// per item the level unlocks (copies of a hidden box).
void BuildShopUpgrade(SceneObject& root) {
  root.Add<platform::UiRect>().SetSize({1334, 750});
  auto& page = root.Add<game::ShopUpgradeScript>();
  auto& panel = UiObject("Panel", root, {0, 0}, {800, 500});
  panel.Add<platform::Image>();
  page.Header_txt = UiLabel("Header_txt", panel, {0, 200}, {400, 50}, "");
  page.Cost_Coin = UiLabel("Cost_Coin", panel, {-150, -150}, {200, 40}, "");
  page.Cost_Time = UiLabel("Cost_Time", panel, {150, -150}, {200, 40}, "");
  auto& list = UiObject("newItem_List", panel, {0, 40}, {700, 160});
  page.newItem_List = list;
  auto& box = UiObject("newItem", panel, {0, 40}, {140, 140});
  auto& cell = box.Add<game::UguiContainer>();
  cell.Text_List = {Text("Name", box), Text("State", box)};
  auto& icon = UiObject("Icon", box, {0, 20}, {100, 100});
  icon.Add<platform::Image>();
  cell.Sprite_List = {icon.Add<game::SpriteSwitcher>()};
  box.SetActive(false);
  page.newItem = box;
  TappableButton("UpgradeButton", panel, page, [](game::ShopUpgradeScript& u) { u.Upgrade(); }, {0, -220});
  TappableButton("TheExit", panel, page, [](game::ShopUpgradeScript& u) { u.PressExit(); }, {370, 220});
}

}  // namespace

// The coin, gem and pack shop: three pages with their tabs, the film timers,
// six coin packs and five gem costs, the balances and the exit.
void BuildIAPShop(SceneObject& root) {
  root.Add<platform::UiRect>().SetSize({1334, 750});
  auto& shop = root.Add<game::IAPShopScript>();
  shop.rectT = root.Get<platform::UiRect>();
  shop.Black = Picture("Black", root);
  shop.Black->object().Get<platform::UiRect>()->SetSize({1334, 750});
  auto& scaler = UiObject("Scaler", root, {0, 0}, {1100, 650});
  scaler.Add<platform::Image>();
  shop.Scaler = scaler.Get<platform::UiRect>();
  const char* pages[3] = {"Coin_UI", "Gem_UI", "Pack_UI"};
  for (int i = 0; i < 3; ++i) shop.TheThreePage[static_cast<size_t>(i)] = UiObject(pages[i], scaler, {0, -40}, {1000, 500}).Get<platform::UiRect>();
  shop.Coin_UI = shop.TheThreePage[0];
  shop.Gem_UI = shop.TheThreePage[1];
  shop.Pack_UI = shop.TheThreePage[2];
  shop.Coin_FilmTimer = Text("Coin_FilmTimer", shop.Coin_UI->object());
  shop.Gem_FilmTimer = Text("Gem_FilmTimer", shop.Gem_UI->object());
  shop.Pack_FilmTimer = Text("Pack_FilmTimer", shop.Pack_UI->object());
  for (size_t i = 0; i < shop.Coin_CoinGain.size(); ++i)
    shop.Coin_CoinGain[i] = Text("Coin_CoinGain_" + std::to_string(i), shop.Coin_UI->object());
  for (size_t i = 0; i < shop.Coin_GemCost.size(); ++i)
    shop.Coin_GemCost[i] = Text("Coin_GemCost_" + std::to_string(i), shop.Coin_UI->object());
  // Coins: the five packs, then the coin video (its gain is entry 5); the
  // gem page's first button is its video.
  for (int i = 0; i < 6; ++i) {
    const float x = -375.0f + 150.0f * static_cast<float>(i);
    const int coin = i < 5 ? i : -1;
    const int gem = i == 0 ? -1 : i;
    TappableButton("Coin_" + std::to_string(i), shop.Coin_UI->object(), shop, [coin](game::IAPShopScript& s) { s.PressCoin(coin); }, {x, 0});
    TappableButton("Gem_" + std::to_string(i), shop.Gem_UI->object(), shop, [gem](game::IAPShopScript& s) { s.PressGem(gem); }, {x, 0});
  }
  for (int i = 0; i < 3; ++i)
    TappableButton("Pack_" + std::to_string(i), shop.Pack_UI->object(), shop, [i](game::IAPShopScript& s) { s.PressPack(i); },
                   {-300.0f + 300.0f * static_cast<float>(i), 0});
  shop.Coin_Amount = UiLabel("Coin_Amount", scaler, {-300, 280}, {200, 40}, "");
  shop.Gem_Amount = UiLabel("Gem_Amount", scaler, {0, 280}, {200, 40}, "");
  TappableButton("CoinPageBtn", scaler, shop, [](game::IAPShopScript& s) { s.PressCoinPage(); }, {-450, 220});
  TappableButton("GemPageBtn", scaler, shop, [](game::IAPShopScript& s) { s.PressGemPage(); }, {-300, 220});
  TappableButton("PackPageBtn", scaler, shop, [](game::IAPShopScript& s) { s.PressPackPage(); }, {-150, 220});
  TappableButton("TheExit", scaler, shop, [](game::IAPShopScript& s) { s.PressExit(); }, {500, 280});
}

namespace {

// A full-screen dark cover, clear until its panel slides in; it takes the
// taps around the panel.
platform::Ref<platform::Image> OptionCover(const char* name, SceneObject& root) {
  auto& image = UiObject(name, root, {0, 0}, {1334, 750}).Add<platform::Image>();
  image.SetColor({0, 0, 0, 0});
  return platform::Ref<platform::Image>(image);
}

// The base room's options: sound and music switches, save and load, the
// language panel and the exit; the cloud profile's load box and the
// connecting dots. Each panel slides in over its own cover.
void BuildOptionMenu(SceneObject& root) {
  root.Add<platform::UiRect>().SetSize({1334, 750});
  auto& menu = root.Add<game::OptionScript>();
  menu.BlackI = OptionCover("BlackI", root);
  auto& panel = UiObject("Panel", root, {0, 0}, {800, 560});
  panel.Add<platform::Image>();
  menu.Scaler = panel.Get<platform::UiRect>();
  auto sw = [&panel](const char* name, platform::Vec2 at) -> game::SpriteChooser& {
    auto& o = UiObject(name, panel, at, {80, 80});
    auto& c = o.Add<game::SpriteChooser>();
    c.theImage = o.Add<platform::Image>();
    c.item.clear();
    for (const char* look : {"Switch_On", "Switch_Off"}) {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = std::string(name) + "_" + look;
      sprite->size = {80, 80};
      c.item.push_back(std::move(sprite));
    }
    return c;
  };
  menu.Sound_icon = sw("Sound_icon", {-250, 180});
  menu.Music_icon = sw("Music_icon", {-250, 80});
  menu.Sound_txt = UiLabel("Sound_txt", panel, {-100, 180}, {200, 40}, "");
  menu.Music_txt = UiLabel("Music_txt", panel, {-100, 80}, {200, 40}, "");
  TappableButton("SoundBtn", panel, menu, [](game::OptionScript& o) { o.PressSound(); }, {100, 180});
  TappableButton("MusicBtn", panel, menu, [](game::OptionScript& o) { o.PressMusic(); }, {100, 80});
  TappableButton("SaveBtn", panel, menu, [](game::OptionScript& o) { o.PressSave(); }, {-150, -40});
  TappableButton("LoadBtn", panel, menu, [](game::OptionScript& o) { o.PressLoad(); }, {150, -40});
  TappableButton("LanguageBtn", panel, menu, [](game::OptionScript& o) { o.PressLanguage(); }, {0, -160});
  TappableButton("TheExit", panel, menu, [](game::OptionScript& o) { o.PressExit(); }, {370, 250});

  // The cloud profile's box: its stage picture, floor, stage name, level,
  // coins and gems, and whether to take it.
  menu.BlackII = OptionCover("BlackII", root);
  auto& box = UiObject("LoadBox", root, {0, 0}, {700, 460});
  box.Add<platform::Image>();
  menu.ScalerII = box.Get<platform::UiRect>();
  auto& stage = UiObject("Stage_icon", box, {-220, 60}, {180, 120});
  auto& stageIcon = stage.Add<game::SpriteSwitcher>();
  stageIcon.theImage = stage.Add<platform::Image>();
  menu.Stage_icon = stageIcon;
  for (size_t i = 0; i < menu.Content.size(); ++i)
    menu.Content[i] = UiLabel("Content" + std::to_string(i), box, {100, 160 - 60.0f * static_cast<float>(i)}, {380, 40}, "");
  TappableButton("ConfirmLoadBtn", box, menu, [](game::OptionScript& o) { o.PressConfirmLoad(); }, {-150, -180});
  TappableButton("CancelLoadBtn", box, menu, [](game::OptionScript& o) { o.PressCancelLoad(); }, {150, -180});

  // The language panel: the three languages and its close.
  menu.BlackIII = OptionCover("BlackIII", root);
  auto& languages = UiObject("LanguagePanel", root, {0, 0}, {760, 320});
  languages.Add<platform::Image>();
  menu.ScalerIII = languages.Get<platform::UiRect>();
  TappableButton("EnglishBtn", languages, menu, [](game::OptionScript& o) { o.PressEnglish(); }, {-250, 0});
  TappableButton("ChiTradBtn", languages, menu, [](game::OptionScript& o) { o.PressChiTrad(); }, {0, 0});
  TappableButton("ChiSimpBtn", languages, menu, [](game::OptionScript& o) { o.PressChiSimp(); }, {250, 0});
  TappableButton("LanguageExit", languages, menu, [](game::OptionScript& o) { o.CloseLangauge(); }, {330, 120});

  // The connecting dots, above every panel.
  auto& loading = UiObject("Load_UI", root, {0, -300}, {400, 80});
  menu.Load_UI = loading;
  menu.Load_Text = UiLabel("Load_Text", loading, {0, 0}, {400, 80}, "");
}

// The skill tree as a page of the room, closed (and destroyed) by its own
// close in the screen's corner.
void BuildRoomSkillPage(SceneObject& root) {
  root.Add<platform::UiRect>().SetSize({1334, 750});
  auto& page = root.Add<game::SkillPageScript>();
  BuildSkillPage(root, page);
  TappableButton("SkillClose", root, page, [](game::SkillPageScript&) {
    if (auto* room = game::RealRoomScript::GetInstance().get()) room->KillSkillPage();
  }, {600, -330});
}

}  // namespace

void RegisterBaseRoomTemplates() {
  platform::Assets::RegisterTemplate(game::ResourcePaths::kShopUpgradeTemplate, BuildShopUpgrade);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kIAPShopTemplate, BuildIAPShop);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kOptionMenuTemplate, BuildOptionMenu);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kWeaponBarTemplate, BuildWeaponBar);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kCharacterEqTemplate, BuildCharacterEq);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kWorldMapTemplate, BuildWorldMap);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kDisplayPanelTemplate, BuildDisplayPanel);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kShopConfirmTemplate, BuildShopConfirm);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kOneShopTemplate, BuildOneShop);
  platform::Assets::RegisterTemplate(game::ResourcePaths::kSkillPageTemplate, BuildRoomSkillPage);
}

}  // namespace content
