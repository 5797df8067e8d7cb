// The tower screen's stand-in canvas.
#include <string>

#include "BuildingsContent.h"
#include "UiBuild.h"
#include "city/CharacterContent.h"
#include "city/CityWorldScene.h"
#include "city/ModelLayers.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/DragHandler.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewBuildingInfoHandler.h"
#include "city/buildings/tower/TowerViewCharacterInfoHandler.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/tower/TowerViewPurchaseChipHandler.h"
#include "city/buildings/tower/TowerViewTravelHandler.h"
#include "platform/core/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace content {

namespace {

using platform::Ref;
using platform::SceneObject;

// The player's figure: the player's model with its rig, or a bare rig when
// the model is not registered.
game::HumanBodyNode& PlayerFigure(const std::string& name, SceneObject& parent) {
  SceneObject& o = SceneObject::Create(name, &parent);
  const std::string model = std::string(kCharacterModelPrefix) + "Character_0";
  // The check comes before the rig is added, so callers get a HumanBodyNode to point at whether or
  // not the model templates were registered first.
  if (platform::Assets::HasTemplate(model)) return AddCharacterRig(o, model);
  auto& rig = o.Add<game::HumanBodyNode>();
  rig.Setup();
  return rig;
}

// Adds a new Button to the object and subscribes the callback with that same object. It is for
// objects that have no Button yet; the ground floor's action button, which already has one, is
// fetched and subscribed to directly instead.
template <typename Fn>
platform::Button& Bind(SceneObject& o, Fn fn) {
  auto& b = o.Add<platform::Button>();
  b.onClick.Subscribe(o, std::move(fn));
  return b;
}

// Where a floor's collect button stands, across the floor from its centre.
constexpr float kActionX = 35;

// Builds one floor and fills the references of its box data. The ground, home and roof boxes and
// the 20 numbered floors come from here, so a change applies to all of them. No position is set,
// so as built they share their parent's origin. The component belongs to the scene object; the
// returned reference is only a way to reach it.
game::TowerBuildingBoxData& FloorBox(std::string name, SceneObject& parent) {
  SceneObject& o = SceneObject::Create(std::move(name), &parent);
  auto& box = o.Add<game::TowerBuildingBoxData>();
  box.mesh = Ref<platform::MeshRenderer>(o.Add<platform::MeshRenderer>());
  // Both fields point at the one renderer, so a mesh or material set through either shows on the
  // same floor.
  box.meshRenderer = box.mesh;
  box.nameText = Text("NameText", o);
  box.levelText = Text("LevelText", o);
  box.starImage = Ref<platform::Image>(UiObject("Star", o, {0, 0}, {40, 40}).Add<platform::Image>());
  // A floor is tapped where it shows through the tower camera: the world
  // picker's ray finds the floor's button by its collider.
  SceneObject& select = ButtonOf("SelectButton", o, box, [](auto& b) { b.SelectButton(); });
  platform::BoxCollider::Def hit;
  // With no centre given, the box lies around the button's origin: 50 to each side, 14 up and
  // down, and 20 to the front and back.
  hit.size = {100, 28, 40};
  select.Add<platform::BoxCollider>().Set(hit);
  box.selectButton = Ref<SceneObject>(select);
  SceneObject& action = ButtonOf("ActionButton", o, box, [](auto& b) { b.ActionButton(); });
  // In front of the floor, on its right: while it shows, a tap there
  // collects (on the ground box: opens travel) instead of selecting the floor.
  platform::BoxCollider::Def front;
  // Spans x 20 to 50 and z -30 to -20, so its back meets the front face of the select box at z
  // -20. The tower camera stands on the negative z side, so its ray meets this box first. Moving
  // it back into the select box would let the floor take the tap.
  front.center = {kActionX, 0, -25};
  front.size = {30, 28, 10};
  action.Add<platform::BoxCollider>().Set(front);
  box.actionButton = Ref<SceneObject>(action);
  // Hidden from the start, so until it is shown the right side of the floor selects like the rest.
  box.actionButton->SetActive(false);
  SceneObject& timeGroup = UiObject("TimeGroup", o, {0, 0}, {120, 40});
  box.timeGroup = Ref<SceneObject>(timeGroup);
  // A child of the group, so showing or hiding the group takes the text with it.
  box.timeText = Text("TimeText", timeGroup);
  timeGroup.SetActive(false);
  SceneObject& walker = SceneObject::Create("Walker", &o);
  box.moveNode = Ref<game::TowerViewCharacterMoveNodeController>(walker.Add<game::TowerViewCharacterMoveNodeController>());
  return box;
}

// The common frame of the panels. Each builder stores it as its handler's group, apart from the
// panel's root object that carries the handler.
SceneObject& Frame(SceneObject& panel) { return UiObject("Frame", panel, {0, 0}, {700, 900}); }

// A button put at its own place, with a picture so that a tap lands on it.
SceneObject& At(SceneObject& button, platform::Vec2 position) {
  // The button must already have a UiRect, as the result is used without a test.
  button.Get<platform::UiRect>()->SetAnchoredPosition(position);
  // Added only when missing. Callers that need to keep the picture, such as the tabs and the
  // chips, add it before calling this, and the button still ends up with one.
  if (!button.Get<platform::Image>()) button.Add<platform::Image>();
  return button;
}
// The close button of a panel's frame, at its top right corner.
constexpr platform::Vec2 kCloseAt{300, 420};

// Shows the pattern the other panels follow: a root with a picture and the handler, a frame as the
// group, the controls, the link into the tower, and the root hidden last. Whoever opens the panel
// reaches it through the tower's reference, not by its name.
void BuildCreateRoom(game::TowerViewHandler& tower, SceneObject& ui) {
  SceneObject& o = UiObject("CreateRoom", ui, {0, 0}, {720, 1000});
  o.Add<platform::Image>();
  auto& h = o.Add<game::TowerViewCreateRoomHandler>();
  SceneObject& frame = Frame(o);
  h.group = Ref<SceneObject>(frame);
  for (int32_t i = 0; i < 3; ++i) {
    // The index is captured by value, so each tab keeps its own number after the loop ends.
    SceneObject& tab = ButtonOf("Tab_" + std::to_string(i), frame, h, [i](auto& x) { x.SwitchButton(i); });
    // Tabs and icons are appended in step, so entry i of both lists belongs to the tab that passes
    // i to SwitchButton.
    h.switchButtons.emplace_back(tab.Add<platform::Image>());
    At(tab, {-200.0f + 200.0f * i, 380});
    h.switchButtonIcons.emplace_back(UiObject("Icon", tab, {0, 0}, {40, 40}).Add<platform::Image>());
  }
  for (int32_t i = 0; i < 8; ++i) {
    // Rows run down from y 290 to 290 - 90 * 7 = -340. At 80 high, a step of 90 leaves a gap of
    // 10.
    SceneObject& holder = UiObject("Slot_" + std::to_string(i), frame, {0, 290.0f - 90.0f * i}, {640, 80});
    SceneObject& b = UiObject("Box", holder, {0, 0}, {640, 80});
    b.Add<platform::Image>();
    auto& box = b.Add<game::TowerViewCreateRoomBoxData>();
    // The tap goes to the row's own box data, not to the panel's handler, so the row needs no
    // index in its callback.
    Ref<game::TowerViewCreateRoomBoxData> ref(box);
    Bind(b, [ref] {
      if (ref) ref->SelectButton();
    });
    box.nameText = Text("Name", b);
    box.valueText = Text("Value", b);
    box.descriptionText = Text("Description", b);
    box.imageIcon = Ref<platform::Image>(UiObject("Icon", b, {0, 0}, {60, 60}).Add<platform::Image>());
    h.boxes.emplace_back(box);
  }
  At(ButtonOf("Close", frame, h, [](auto& x) { x.CloseButton(); }), kCloseAt);
  tower.createRoomHandler = Ref<game::TowerViewCreateRoomHandler>(h);
  o.SetActive(false);
}

// Builds two layers under one handler: the room's details in the frame, and the buddy list as a
// second sheet with its own group and close button.
void BuildInfo(game::TowerViewHandler& tower, SceneObject& ui) {
  SceneObject& o = UiObject("BuildingInfo", ui, {0, 0}, {720, 1000});
  o.Add<platform::Image>();
  auto& h = o.Add<game::TowerViewBuildingInfoHandler>();
  SceneObject& frame = Frame(o);
  h.group = Ref<SceneObject>(frame);
  h.roomIcon = Ref<platform::Image>(UiObject("RoomIcon", frame, {0, 0}, {80, 80}).Add<platform::Image>());
  h.bonusIcon = Ref<platform::Image>(UiObject("BonusIcon", frame, {0, 0}, {40, 40}).Add<platform::Image>());
  h.roomName = Text("RoomName", frame);
  h.roomLevel = Text("RoomLevel", frame);
  h.floorText = Text("FloorText", frame);
  h.bonusText = Text("BonusText", frame);
  h.costText = Text("CostText", frame);
  h.levelupText = Text("LevelupText", frame);
  h.desciptionText = Text("DescriptionText", frame);
  h.buddyBonusText = Text("BuddyBonusText", frame);
  SceneObject& buddyGroup = UiObject("BuddyIconGroup", frame, {0, 0}, {100, 100});
  // The group and the icon inside it are kept separately, so either can be hidden without the
  // other.
  h.buddyIconGroup = Ref<SceneObject>(buddyGroup);
  h.buddyIcon = Ref<SceneObject>(UiObject("BuddyIcon", buddyGroup, {0, 0}, {80, 80}));
  h.buddyIcon->Add<platform::Image>();
  h.selectBuddyButton =
      Ref<SceneObject>(At(ButtonOf("SelectBuddy", frame, h, [](auto& x) { x.SelectBuddyButton(); }), {-200, -300}));
  h.removeBuddyButton =
      Ref<SceneObject>(At(ButtonOf("RemoveBuddy", frame, h, [](auto& x) { x.RemoveButton(); }), {0, -300}));
  h.levelUpButton = Ref<SceneObject>(At(ButtonOf("LevelUp", frame, h, [](auto& x) { x.LevelUpButton(); }), {200, -300}));
  // Stands at the same place as the level up button, so the two cover each other while both are
  // shown.
  h.maxLevelGroup = Ref<SceneObject>(UiObject("MaxLevel", frame, {200, -300}, {120, 60}));
  At(ButtonOf("BonusCaption", frame, h, [](auto& x) { x.BonusDiscriptionButton(); }), {-200, 300});
  At(ButtonOf("Close", frame, h, [](auto& x) { x.CloseButton(); }), kCloseAt);
  // Made a child of the panel root, not of the frame, and after it. The list therefore does not
  // depend on the frame's active state, but it does go away with the whole panel.
  SceneObject& list = UiObject("SelectBuddyUI", o, {0, 0}, {720, 1000});
  h.selectBuddyUI = Ref<SceneObject>(list);
  SceneObject& listGroup = UiObject("Group", list, {0, 0}, {700, 900});
  h.selectBuddyGroup = Ref<SceneObject>(listGroup);
  list.Add<platform::Image>();  // the list lies over the panel and takes its taps
  // Bound to CloseSelectBuddyButton, unlike the frame's close button, which calls CloseButton on
  // the same handler.
  At(ButtonOf("Close", listGroup, h, [](auto& x) { x.CloseSelectBuddyButton(); }), kCloseAt);
  for (int32_t i = 0; i < 20; ++i) {
    // Five columns and four rows, filled left to right and then down. The division i / 5 is done
    // on integers before the cast, which gives the row: box 7 is column 2, row 1, at (0, 130), and
    // box 19 is column 4, row 3, at (260, -170).
    const platform::Vec2 cell{-260.0f + 130.0f * static_cast<float>(i % 5), 280.0f - 150.0f * static_cast<float>(i / 5)};
    SceneObject& holder = UiObject("Slot_" + std::to_string(i), listGroup, cell, {120, 140});
    SceneObject& b = UiObject("Box", holder, {0, 0}, {120, 140});
    b.Add<platform::Image>();
    auto& box = b.Add<game::TowerViewSelectBuddyBoxData>();
    Ref<game::TowerViewSelectBuddyBoxData> ref(box);
    Bind(b, [ref] {
      if (ref) ref->SelectButton();
    });
    box.level = Text("Level", b);
    box.teammateIcon = Ref<platform::Image>(UiObject("Icon", b, {0, 0}, {80, 80}).Add<platform::Image>());
    box.starIcon = Ref<platform::Image>(UiObject("Stars", b, {0, 0}, {80, 20}).Add<platform::Image>());
    h.boxes.emplace_back(box);
  }
  // Hidden on its own as well as with the panel, so activating the panel root does not bring the
  // list up.
  list.SetActive(false);
  tower.buildingInfoHandler = Ref<game::TowerViewBuildingInfoHandler>(h);
  o.SetActive(false);
}

// The statistics panel: the player's figure and one text for each value, with nothing to tap but
// the close button.
void BuildCharacterInfo(game::TowerViewHandler& tower, SceneObject& ui) {
  SceneObject& o = UiObject("CharacterInfo", ui, {0, 0}, {720, 1000});
  o.Add<platform::Image>();
  auto& h = o.Add<game::TowerViewCharacterInfoHandler>();
  SceneObject& frame = Frame(o);
  h.group = Ref<SceneObject>(frame);
  h.humanBody = Ref<game::HumanBodyNode>(PlayerFigure("HumanBody", frame));
  // Goes through pointers to the fields so that each gets its own text. All 18 objects are named
  // Stat, so they can be told apart only through the handler's fields. The list needs one common
  // pointer type, so a field of another type cannot join it.
  for (auto* t : {&h.nameText, &h.attackText, &h.defenseText, &h.talentDamageText, &h.criticalRateText,
                  &h.criticalDamageText, &h.dodgeRateText, &h.highestCityText, &h.currentCityText, &h.maxDamageText,
                  &h.totalKilledEnemiesText, &h.totalShopRobberyText, &h.totalGainTreasureBoxesText,
                  &h.totalVisitedCitiesText, &h.stockRevenueText, &h.sicBoRevenueText, &h.slotMachineRevenueText,
                  &h.shopRevenueText})
    *t = Text("Stat", frame);
  At(ButtonOf("Close", frame, h, [](auto& x) { x.CloseButton(); }), kCloseAt);
  tower.characterInfoHandler = Ref<game::TowerViewCharacterInfoHandler>(h);
  o.SetActive(false);
}

// Builds two separate panels, travel and chip purchase. Each has its own root, handler and frame,
// and each is hidden on its own.
void BuildTravel(game::TowerViewHandler& tower, SceneObject& ui) {
  SceneObject& o = UiObject("Travel", ui, {0, 0}, {720, 1000});
  o.Add<platform::Image>();
  auto& h = o.Add<game::TowerViewTravelHandler>();
  SceneObject& frame = Frame(o);
  h.group = Ref<SceneObject>(frame);
  h.cityCountText = Text("CityCount", frame);
  h.bonusText = Text("Bonus", frame);
  h.rewardText = Text("Reward", frame);
  // Kept as a reference, unlike the close button, so the handler can reach the button itself
  // later.
  h.travelButton = Ref<SceneObject>(At(ButtonOf("TravelButton", frame, h, [](auto& x) { x.TravelButton(); }), {0, -300}));
  At(ButtonOf("Close", frame, h, [](auto& x) { x.CloseButton(); }), kCloseAt);
  tower.travelHandler = Ref<game::TowerViewTravelHandler>(h);
  o.SetActive(false);

  SceneObject& chips = UiObject("PurchaseChip", ui, {0, 0}, {720, 1000});
  chips.Add<platform::Image>();
  auto& c = chips.Add<game::TowerViewPurchaseChipHandler>();
  // A second frame is needed here, as the first belongs to the travel panel and hides with it.
  SceneObject& chipFrame = Frame(chips);
  c.group = Ref<SceneObject>(chipFrame);
  At(ButtonOf("Close", chipFrame, c, [](auto& x) { x.CloseButton(); }), kCloseAt);
  tower.purchaseChipHandler = Ref<game::TowerViewPurchaseChipHandler>(c);
  chips.SetActive(false);
}

// Builds the chart and trade buttons of one stock. The index sets both the number the handler
// works with and the place: stock 0 at y 300 and stock 1 at y -200, which leaves 80 between two
// cards 420 high.
game::StockAnimationHandler& BuildStock(SceneObject& parent, int32_t index) {
  SceneObject& o = UiObject("Stock_" + std::to_string(index), parent, {0, 300.0f - 500.0f * index}, {680, 420});
  auto& s = o.Add<game::StockAnimationHandler>();
  s.index = index;
  s.valueText = Text("Value", o);
  s.boughtCountText = Text("BoughtCount", o);
  SceneObject& all = UiObject("All", o, {0, 0}, {680, 300});
  s.allGroup = Ref<SceneObject>(all);
  SceneObject& points = UiObject("Points", all, {0, 0}, {680, 300});
  // Points and lines share this group while the bands lie beside it, so the curve can be hidden
  // and the bands left in view.
  s.pointGroup = Ref<SceneObject>(points);
  for (int32_t i = 0; i < 8; ++i) {
    s.colorFrames.emplace_back(UiObject("Band_" + std::to_string(i), all, {0, 0}, {60, 300}).Add<platform::Image>());
    SceneObject& point = UiObject("Point_" + std::to_string(i), points, {0, 0}, {12, 12});
    point.Add<platform::Image>();
    // Each point starts hidden, while each line stays active but has a width of 0, so it covers
    // nothing until it is given a length.
    point.SetActive(false);
    s.points.emplace_back(point);
    SceneObject& line = UiObject("Line_" + std::to_string(i), points, {0, 0}, {0, 10});
    line.Add<platform::Image>();
    // Stored as rects rather than objects, since a line is drawn by changing its size and place.
    s.lines.emplace_back(*line.Get<platform::UiRect>());
  }
  s.buyButton = Ref<SceneObject>(At(ButtonOf("Buy", o, s, [](auto& x) { x.BuyButton(); }), {260, -170}));
  s.sellButton = Ref<SceneObject>(At(ButtonOf("Sell", o, s, [](auto& x) { x.SellButton(); }), {260, -170}));
  return s;
}

void BuildStockScreen(game::TowerViewHandler& tower, SceneObject& ui) {
  SceneObject& o = UiObject("StockView", ui, {0, 0}, {720, 1200});
  o.Add<platform::Image>();
  auto& h = o.Add<game::StockViewHandler>();
  SceneObject& frame = Frame(o);
  h.group = Ref<SceneObject>(frame);
  h.coinText = Text("Coin", frame);
  h.profitText = Text("Profit", frame);
  // Fills fixed slots rather than appending, so the slot number and the stock's own index agree.
  for (int32_t i = 0; i < 2; ++i) h.stockAnimations[static_cast<size_t>(i)] = Ref<game::StockAnimationHandler>(BuildStock(frame, i));
  // Higher than the usual close place: the first stock's card spans y 90 to 510, and a button at y
  // 420 would lie on top of it.
  At(ButtonOf("Close", frame, h, [](auto& x) { x.CloseButton(); }), {300, 520});
  tower.stockViewHandler = Ref<game::StockViewHandler>(h);
  o.SetActive(false);
}

// Builds the dice game: chips to choose, three boxes to bet on, the chip template, and a roll
// layer that starts hidden.
void BuildSicBo(game::TowerViewHandler& tower, SceneObject& ui) {
  SceneObject& o = UiObject("SicBo", ui, {0, 0}, {720, 1200});
  o.Add<platform::Image>();
  auto& h = o.Add<game::SicBoGameHandler>();
  SceneObject& group = Frame(o);
  h.group = Ref<SceneObject>(group);
  for (int32_t i = 0; i < 3; ++i) {
    SceneObject& chipButton = ButtonOf("Chip_" + std::to_string(i), group, h, [i](auto& x) { x.SwitchSelectedCoinButton(i); });
    // The picture is added before the button is placed, because the handler keeps it; placing then
    // finds it and adds no second one.
    h.selectCoinButtons.emplace_back(chipButton.Add<platform::Image>());
    At(chipButton, {-200.0f + 200.0f * i, -300});
    SceneObject& box = ButtonOf("Box_" + std::to_string(i), group, h, [i](auto& x) { x.SelectInvestBox(i); });
    // Placing returns the same button, so its size is set in one go. Boxes 200 wide at a step of
    // 220 leave 20 between them.
    At(box, {-220.0f + 220.0f * i, 100}).Get<platform::UiRect>()->SetSize({200, 200});
    h.investButtons.emplace_back(box);
    // The button, amount and rate lists grow together; entry i of each belongs to the box that
    // passes i to SelectInvestBox.
    h.investmentTexts.push_back(Text("Amount", box));
    h.bonusValueText.push_back(Text("Rate", box));
  }
  h.chipStartPoint = Ref<SceneObject>(UiObject("ChipStart", group, {0, -500}, {10, 10}));
  SceneObject& chipGroup = UiObject("Chips", group, {0, 0}, {700, 700});
  h.chipGroup = Ref<SceneObject>(chipGroup);
  // Lies beside the chip group, not in it, so clearing that group's children leaves the template
  // in place.
  SceneObject& chip = UiObject("ChipTemplate", group, {0, 0}, {40, 40});
  chip.Add<platform::Image>();
  chip.SetActive(false);
  h.chip = Ref<SceneObject>(chip);
  h.coinText = Text("Coin", group);
  h.revenueText = Text("Revenue", group);
  h.maxBetAmountText = Text("MaxBet", group);
  // Holds the band, the dice and the result text, so one switch shows or hides the whole roll.
  SceneObject& anim = UiObject("Roll", group, {0, 0}, {2000, 400});
  h.animationGroup = Ref<SceneObject>(anim);
  // Starts with a height of 0 and is stored as a rect, so it takes up no room until its size is
  // changed.
  h.animationFrame = Ref<platform::UiRect>(*UiObject("Band", anim, {0, 0}, {2000, 0}).Get<platform::UiRect>());
  for (int32_t i = 0; i < 3; ++i) {
    SceneObject& die = UiObject("Die_" + std::to_string(i), anim, {-150.0f + 150.0f * i, 0}, {100, 100});
    h.diceImages.emplace_back(die.Add<platform::Image>());
    // Each die is hidden apart from the roll layer, so showing the layer alone shows no dice.
    die.SetActive(false);
  }
  // Faces count from 1 but the list counts from 0, so face f is at index f - 1: dice_6 is entry 5.
  for (int32_t f = 1; f <= 6; ++f) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "dice_" + std::to_string(f);
    h.diceSprites.push_back(sprite);
  }
  h.diceResult = Text("DiceResult", anim);
  anim.SetActive(false);
  At(ButtonOf("Roll", group, h, [](auto& x) { x.StartButton(); }), {-200, -400});
  At(ButtonOf("Clean", group, h, [](auto& x) { x.CleanButton(); }), {0, -400});
  At(ButtonOf("EndGame", group, h, [](auto& x) { x.EndGameButton(); }), {200, -400});
  At(ButtonOf("Close", group, h, [](auto& x) { x.CloseButton(); }), kCloseAt);
  tower.sicBoGameHandler = Ref<game::SicBoGameHandler>(h);
  o.SetActive(false);
}

// Builds the slot machine: seven symbols shared by the handler, three reels that each have their
// own animation and stop button, and the bet and spin buttons.
void BuildSlotMachine(game::TowerViewHandler& tower, SceneObject& ui) {
  SceneObject& o = UiObject("SlotMachine", ui, {0, 0}, {720, 1200});
  o.Add<platform::Image>();
  auto& h = o.Add<game::SlotMachineHandler>();
  SceneObject& group = Frame(o);
  h.group = Ref<SceneObject>(group);
  for (int32_t s = 0; s < 7; ++s) {
    // These sprites carry only a name, which is what tells one symbol from another here. The order
    // of the list is the symbol's number.
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "slot_" + std::to_string(s);
    h.slotImages.push_back(sprite);
  }
  for (int32_t r = 0; r < 3; ++r) {
    SceneObject& reel = UiObject("Reel_" + std::to_string(r), group, {-200.0f + 200.0f * r, 0}, {160, 240});
    auto& box = reel.Add<game::SlotMachineBoxAnimation>();
    // The icons hang on this strip, so moving the strip moves all five together while the reel and
    // its stop button stay put.
    SceneObject& strip = UiObject("Strip", reel, {0, 0}, {160, 240});
    box.movePoint = Ref<SceneObject>(strip);
    for (int32_t i = 0; i < 5; ++i)
      box.slotsIcons.emplace_back(UiObject("Icon_" + std::to_string(i), strip, {0, 0}, {80, 80}).Add<platform::Image>());
    // Bound to the reel's own animation rather than the machine, so each button stops one reel.
    // The reel reaches down to y -120, which puts the button 50 below its edge.
    SceneObject& stop = TappableButton("Stop", reel, box, [](auto& x) { x.StopAnimation(); }, {0, -170});
    // Relies on TappableButton having given the button a picture; the result is used without a
    // test.
    box.stopButton = Ref<platform::Image>(*stop.Get<platform::Image>());
    h.machineBoxes[static_cast<size_t>(r)] = Ref<game::SlotMachineBoxAnimation>(box);
  }
  for (int32_t i = 0; i < 3; ++i) {
    SceneObject& bet = TappableButton("Bet_" + std::to_string(i), group, h,
                                      [i](auto& x) { x.SwitchSelectedCoinButton(i); }, {-200.0f + 200.0f * i, -300});
    // Added in the order of i, so the picture at entry i belongs to the bet button that selects
    // coin i.
    h.selectCoinButtons.emplace_back(*bet.Get<platform::Image>());
  }
  h.coinText = Text("Coin", group);
  // The two texts are moved apart after they are made, coins to the left and revenue to the right;
  // both sit above the reels, whose top is at y 120.
  h.coinText->object().Get<platform::UiRect>()->SetAnchoredPosition({-200, 380});
  h.revenueText = Text("Revenue", group);
  h.revenueText->object().Get<platform::UiRect>()->SetAnchoredPosition({200, 380});
  TappableButton("Spin", group, h, [](auto& x) { x.StartButton(); }, {0, -400});
  TappableButton("Close", group, h, [](auto& x) { x.CloseButton(); }, {300, 400});
  tower.slotMachineHandler = Ref<game::SlotMachineHandler>(h);
  o.SetActive(false);
}

}  // namespace

// The handler sits on the root, which stays active, while what it shows lies under the view that
// is hidden at the end. The handler must exist before the panels are built, because each builder
// stores its own handler in it.
game::TowerViewHandler& BuildTowerScreen(SceneObject& parent) {
  // The screen over the canvas; the building below stands in the tower
  // camera's world and is tapped through its colliders.
  SceneObject& root = StretchedRoot(SceneObject::Create("TowerView", &parent));
  auto& tower = root.Add<game::TowerViewHandler>();
  // Does nothing when the name already has a layer, so building the screen again uses no further
  // layer.
  NameModelLayer(game::TowerViewHandler::kModelLayer);
  SceneObject& view = StretchedRoot(SceneObject::Create("Group", &root));
  tower.group = Ref<SceneObject>(view);

  SceneObject& cameraObject = SceneObject::Create("TowerCamera", &view);
  // Level with the building's origin and 200 in front of it, on the side where the floors' action
  // colliders stand out.
  cameraObject.transform().SetLocalPosition({0, 1000, -200});
  tower.towerCamera = Ref<platform::Camera>(cameraObject.Add<platform::Camera>());
  // The main camera while the tower is open (the city's is switched off):
  // the drag reads its viewport and taps on the floors go through it.
  cameraObject.SetTag("MainCamera");
  tower.dragHandler = Ref<game::DragHandler>(cameraObject.Add<game::DragHandler>());

  SceneObject& building = SceneObject::Create("Tower", &view);
  building.transform().SetLocalPosition({0, 1000, 0});
  // The ground, home and roof boxes are left active and have their own fields; only the numbered
  // floors go into the list and start hidden.
  tower.groundTower = Ref<game::TowerBuildingBoxData>(FloorBox("Ground", building));
  tower.homeTower = Ref<game::TowerBuildingBoxData>(FloorBox("Home", building));
  tower.topTower = Ref<game::TowerBuildingBoxData>(FloorBox("Roof", building));
  // The ground box's action button opens travel.
  Ref<game::TowerViewHandler> towerRef(tower);
  // Must come after the ground box is built, as both references are used without a test. It
  // subscribes to the Button already there instead of adding another.
  SceneObject& groundAction = *tower.groundTower->actionButton;
  groundAction.Get<platform::Button>()->onClick.Subscribe(groundAction, [towerRef] {
    // The travel handler is looked up at the time of the tap, since it is set only when the panels
    // are built further down.
    if (towerRef && towerRef->travelHandler) towerRef->travelHandler->StartButton();
  });
  for (int32_t i = 0; i < 20; ++i) {
    auto& box = FloorBox("Floor_" + std::to_string(i), building);
    // Hidden one by one, so a floor can be brought up without touching the others.
    box.object().SetActive(false);
    tower.boxes.emplace_back(box);
  }
  tower.emptyMesh = std::make_shared<platform::Mesh>();
  // Each entry is a Mesh of its own, not one shared 15 times, so the entries differ as pointers
  // from each other and from the empty mesh.
  for (int32_t i = 0; i < 15; ++i) tower.meshs.push_back(std::make_shared<platform::Mesh>());
  tower.groundSmoke = Ref<SceneObject>(SceneObject::Create("GroundSmoke", &building));
  tower.playerModel = Ref<game::HumanBodyNode>(PlayerFigure("PlayerModel", building));
  // The smoke and the firework start hidden, while the player's figure stays active under the
  // building.
  tower.groundSmoke->SetActive(false);
  tower.firework = Ref<SceneObject>(SceneObject::Create("Firework", &building));
  tower.firework->SetActive(false);
  // Sky and ground hang on the view, not on the building, so they do not follow when the building
  // is moved but still hide with the screen.
  tower.skyImage = Ref<platform::SpriteRenderer>(SceneObject::Create("Sky", &view).Add<platform::SpriteRenderer>());
  tower.groundImage = Ref<platform::SpriteRenderer>(SceneObject::Create("Ground", &view).Add<platform::SpriteRenderer>());
  // Two materials of the same shader, told apart by name, so day and night can be switched by
  // swapping the reference.
  tower.dayMaterial = std::make_shared<platform::Material>("Standard", "TowerDay");
  tower.nightMaterial = std::make_shared<platform::Material>("Standard", "TowerNight");

  // The buttons and most panels stand under this object, inside the view, so hiding the view hides
  // them as well.
  SceneObject& ui = UiObject("TowerUI", view, {0, 0}, kScreenPanel);
  SceneObject& uiCamera = SceneObject::Create("UICamera", &ui);
  tower.uiCamera = Ref<platform::Camera>(uiCamera.Add<platform::Camera>());
  for (int32_t i = 0; i < 8; ++i) {
    // Places run from x -380 to -380 + 80 * 7 = 180, each 80 wide so that neighbours touch. The
    // last ends at x 220.
    auto& text = UiLabel("Bonus_" + std::to_string(i), ui, {-380.0f + 80.0f * i, 480}, {80, 40}, "0 %");
    tower.towerBonusTexts[static_cast<size_t>(i)] = Ref<platform::Label>(text);
    text.pointerTarget = true;  // a tap on a bonus shows its description
    // The label's slot in the handler's array and the number passed on the tap are the same i;
    // changing the order of one without the other would describe the wrong bonus.
    Bind(text.object(), [towerRef, i] {
      if (towerRef) towerRef->PopupBonusDiscriptionButton(i);
    });
  }
  At(ButtonOf("BuyFloor", ui, tower, [](auto& t) { t.PurchaseFloorButton(); }), {-200, -520});
  At(ButtonOf("Close", ui, tower, [](auto& t) { t.CloseButton(); }), {300, 520});
  At(ButtonOf("CharacterInfo", ui, tower,
              [](auto& t) {
                // Tested on the tap, because this button is bound before the character panel
                // exists.
                if (t.characterInfoHandler) t.characterInfoHandler->StartButton();
              }),
     {200, -520});
  At(ButtonOf("PurchaseChip", ui, tower,
              [](auto& t) {
                // The same holds here: the chip panel is made later, by the travel builder.
                if (t.purchaseChipHandler) t.purchaseChipHandler->StartButton();
              }),
     {0, -520});
  // The panels below lie over the tower's buttons and floors while open.
  BuildCreateRoom(tower, ui);
  BuildInfo(tower, ui);
  BuildCharacterInfo(tower, ui);
  BuildTravel(tower, ui);
  // The stock screen opens from the underground too, while the tower view
  // is hidden, so it stands beside the view rather than in it.
  BuildStockScreen(tower, UiObject("Overlay", root, {0, 0}, kScreenPanel));
  // Back under the tower's own UI, so the casino games, unlike the stock screen, can be seen only
  // while the tower view is shown.
  BuildSicBo(tower, ui);
  BuildSlotMachine(tower, ui);
  // Done last. Each panel has already been hidden on its own, so activating the view brings up the
  // tower with no panel open.
  view.SetActive(false);
  return tower;
}

}  // namespace content
