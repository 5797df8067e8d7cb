// The underground's and the spin wheel's stand-in canvases, and the
// templates of the three building screens.
#include <string>

#include "BuildingsContent.h"
#include "UiBuild.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundBuildingInfoHandler.h"
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Button.h"

namespace content {

namespace {

using platform::Ref;
using platform::SceneObject;

// Builds one 640 by 110 room row, shared by the create list's seven rows and the info panel's
// single one. `purchasable` decides whether "Purchase" is a button that calls PurchaseButton on
// this row's own box or a plain object. Both cases fill purchaseButton and the price label, so
// code that fills a row need not ask which kind it has.
game::UndergroundViewCreateRoomBoxData& RoomBox(std::string name, SceneObject& parent, bool purchasable,
                                                platform::Vec2 position) {
  SceneObject& o = UiObject(std::move(name), parent, position, {640, 110});
  auto& box = o.Add<game::UndergroundViewCreateRoomBoxData>();
  box.buildingIcon = Ref<platform::Image>(UiObject("Icon", o, {0, 0}, {80, 80}).Add<platform::Image>());
  box.nameText = Text("Name", o);
  box.limitedText = Text("Limited", o);
  box.descriptionText = Text("Description", o);
  // The info panel's view shows the price; its button has no action.
  SceneObject& buy = purchasable ? TappableButton("Purchase", o, box, [](auto& b) { b.PurchaseButton(); }, {250, 0})
                                 : UiObject("Purchase", o, {250, 0}, {120, 60});
  box.purchaseButton = Ref<SceneObject>(buy);
  box.specialPointText = Text("Price", buy);
  // The lock cover lies over the box, its purchase button included.
  SceneObject& lock = UiObject("Lock", o, {0, 0}, {640, 110});
  lock.Add<platform::Image>();
  box.lockGroup = Ref<SceneObject>(lock);
  box.lockText = Text("LockText", lock);
  // A new row starts uncovered: the cover and its text are complete but stay hidden until
  // lockGroup is activated.
  lock.SetActive(false);
  return box;
}

}  // namespace

// Puts the handler on the active root and everything visible under "Group", so the handler stays
// active while the screen is closed. `tower` may be null, as it is when the registered template
// builds the screen; stockViewHandler is then not assigned. Otherwise the tower's stock screen
// must already be set, because its reference is read here once.
game::UndergroundViewHandler& BuildUndergroundScreen(SceneObject& parent, game::TowerViewHandler* tower) {
  SceneObject& root = UiObject("UndergroundView", parent, {0, 0}, kScreenPanel);
  auto& view = root.Add<game::UndergroundViewHandler>();
  SceneObject& group = UiObject("Group", root, {0, 0}, kScreenPanel);
  view.group = Ref<SceneObject>(group);
  // The height comes from the handler's own constant, so the frame and the handler's sums cannot
  // drift apart.
  view.frame = Ref<platform::UiRect>(*UiObject("Frame", group, {0, 0}, {720, game::UndergroundViewHandler::kFrameHeight})
                                          .Get<platform::UiRect>());
  // The floors scroll under a finger inside the frame; the list is clipped there.
  SceneObject& scroll = UiObject("Scroll", view.frame->object(), {0, -20}, {720, 640});
  view.scrollRect = Ref<SceneObject>(scroll);
  scroll.Add<platform::Mask>();
  auto& scrolling = scroll.Add<platform::ScrollView>();
  scrolling.horizontal = false;
  // The list is 12000 tall, 100 floors at 120 each. A change to the floor count or spacing in the
  // loop below must be made here too.
  SceneObject& floors = UiObject("Floors", scroll, {0, 0}, {720, 120.0f * 100});
  // Pivot and both anchors at the top centre tie the list's top edge to the top of the scroll
  // area, so the view starts at floor 0 and not halfway down.
  floors.Get<platform::UiRect>()->SetPivot({0.5f, 1});
  floors.Get<platform::UiRect>()->SetAnchorMin({0.5f, 1});
  floors.Get<platform::UiRect>()->SetAnchorMax({0.5f, 1});
  scrolling.content = Ref<platform::UiRect>(*floors.Get<platform::UiRect>());
  // One label and one colour per index, so bonusText[k] and visualColors[k] belong together. The
  // labels run from x -300 to 240; red climbs from 0.2 to 0.8 while green falls from 0.8 to 0.2.
  for (int32_t k = 0; k < 7; ++k) {
    auto& t = UiLabel("Bonus_" + std::to_string(k), view.frame->object(), {-300.0f + 90.0f * k, 340}, {80, 40}, "");
    view.bonusText.emplace_back(t);
    view.visualColors.push_back(platform::Color(0.2f + 0.1f * k, 0.8f - 0.1f * k, 0.5f, 1));
  }
  // All the rows are made up front, in order, so view.boxes[f] is floor f. Floor 0 is centred at
  // -60 and floor 99 at -11940, whose lower edge at -11995 still fits in the 12000 of the list.
  for (int32_t f = 0; f < 100; ++f) {
    SceneObject& o = UiObject("Floor_" + std::to_string(f), floors, {0, -60.0f - 120.0f * f}, {680, 110});
    // Anchored to the list's top edge like the list itself, so the offset counts down from there
    // and not from the middle.
    o.Get<platform::UiRect>()->SetAnchorMin({0.5f, 1});
    o.Get<platform::UiRect>()->SetAnchorMax({0.5f, 1});
    o.Add<platform::Image>();  // the floor's back takes the drags between its slots
    auto& box = o.Add<game::UndergroundFloorBoxData>();
    box.floorText = Text("FloorText", o);
    // Slots sit at x -220, 0 and 220; at 200 wide that leaves gaps of 20. The slot number is
    // captured by value because the taps come long after the loop has ended.
    for (int32_t s = 0; s < 3; ++s) {
      SceneObject& slot = TappableButton("Slot_" + std::to_string(s), o, box, [s](auto& b) { b.SelectRoom(s); },
                                         {-220.0f + 220.0f * static_cast<float>(s), 0});
      slot.Get<platform::UiRect>()->SetSize({200, 100});
      // roomButtons, roomImages and actionButtons each gain one entry per pass, so the same index
      // means the same slot in all three.
      box.roomButtons.emplace_back(slot);
      SceneObject& image = UiObject("Room", slot, {0, 0}, {200, 100});
      box.roomImages.emplace_back(image.Add<platform::Image>());
      image.SetActive(false);
      // The built room's action sits in the slot's corner, clear of the slot's own tap.
      SceneObject& action =
          TappableButton("Action", slot, box, [s](auto& b) { b.SelectAction(s); }, {70, -30});
      // Centred at (70, -30), the button covers x 40 to 100 and y -48 to -12, inside the slot's
      // half size of 100 by 50.
      action.Get<platform::UiRect>()->SetSize({60, 36});
      box.actionButtons.emplace_back(action);
    }
    for (int32_t s = 0; s < 2; ++s) box.roomFrames.emplace_back(UiObject("Frame_" + std::to_string(s), o, {0, 0}, {10, 100}));
    view.boxes.emplace_back(box);
    // Rows start hidden, so a building with few floors does not show empty ones.
    o.SetActive(false);
  }
  // A child of the frame and not of the scroll area, so it stays in place and unclipped while the
  // floors move.
  SceneObject& add = TappableButton("AddFloor", view.frame->object(), view, [](auto& v) { v.PurchaseFloorButton(); },
                                    {250, -345});
  view.addFloorGroup = Ref<SceneObject>(add);
  view.addFloorCoinText = Text("Coin", add);
  view.addFloorSpecialPointText = Text("SpecialPoint", add);
  // The view keeps two references to this one marker: the image for its colour, the object to show
  // or hide it.
  SceneObject& point = UiObject("VisualPoint", group, {0, 0}, {30, 30});
  view.visualPointColor = Ref<platform::Image>(point.Add<platform::Image>());
  view.visualPoint = Ref<SceneObject>(point);
  point.SetActive(false);
  TappableButton("Close", view.frame->object(), view, [](auto& v) { v.CloseMenuButton(); }, {300, 345});

  // Made after the frame, so it comes later among the group's children. The whole "CreateRoom"
  // object is hidden below, not just the inner frame that create.group refers to, so opening the
  // list means activating the object that carries the handler.
  SceneObject& list = UiObject("CreateRoom", group, {0, 0}, {720, 1000});
  list.Add<platform::Image>();  // lies over the floors while open
  auto& create = list.Add<game::UndergroundViewCreateRoomHandler>();
  SceneObject& listFrame = UiObject("Frame", list, {0, 0}, {700, 900});
  create.group = Ref<SceneObject>(listFrame);
  // Rows run from y 330 down to -360 in steps of 115, which leaves 5 between them. Their order is
  // the index into create.boxes.
  for (int32_t k = 0; k < 7; ++k)
    create.boxes.emplace_back(RoomBox("Kind_" + std::to_string(k), listFrame, true, {0, 330.0f - 115.0f * k}));
  TappableButton("Close", listFrame, create, [](auto& c) { c.CloseButton(); }, {300, 420});
  view.createRoomHandler = Ref<game::UndergroundViewCreateRoomHandler>(create);
  list.SetActive(false);

  // Same shape as the create list: the handler sits on the hidden outer object and its group is
  // the inner frame. Its box list holds a single row.
  SceneObject& infoObject = UiObject("BuildingInfo", group, {0, 0}, {720, 1000});
  infoObject.Add<platform::Image>();
  auto& info = infoObject.Add<game::UndergroundBuildingInfoHandler>();
  SceneObject& infoFrame = UiObject("Frame", infoObject, {0, 0}, {700, 900});
  info.group = Ref<SceneObject>(infoFrame);
  info.boxes.emplace_back(RoomBox("Room", infoFrame, false, {0, 200}));
  TappableButton("Remove", infoFrame, info, [](auto& i) { i.RemoveButton(); }, {0, -300});
  TappableButton("Close", infoFrame, info, [](auto& i) { i.CloseButton(); }, {300, 420});
  view.buildingInfoHandler = Ref<game::UndergroundBuildingInfoHandler>(info);
  infoObject.SetActive(false);

  // One stock screen for both: the tower's.
  if (tower) view.stockViewHandler = tower->stockViewHandler;
  group.SetActive(false);
  return view;
}

// Builds the wheel screen closed, with the handler on the active root. The parts hang on "Wheel",
// so turning that one node turns them all, while the lamps hang on the frame and stay still.
game::SpinDrawHandler& BuildSpinWheel(SceneObject& parent) {
  SceneObject& root = UiObject("SpinWheel", parent, {0, 0}, kScreenPanel);
  auto& wheel = root.Add<game::SpinDrawHandler>();
  SceneObject& group = UiObject("Group", root, {0, 0}, kScreenPanel);
  wheel.group = Ref<SceneObject>(group);
  SceneObject& frame = UiObject("Frame", group, {0, 0}, {700, 1000});
  frame.Add<platform::Image>();
  wheel.frame = Ref<SceneObject>(frame);
  SceneObject& rotate = UiObject("Wheel", frame, {0, 100}, {600, 600});
  wheel.wheelRotateNode = Ref<SceneObject>(rotate);
  static constexpr const char* kLabels[7] = {"JACKPOT", "35", "1", "1", "1", "1", "1"};
  // Fills the handler's part arrays by index, so a label's place in kLabels is also its part's
  // number: part 0 carries "JACKPOT".
  for (int32_t s = 0; s < 7; ++s) {
    SceneObject& part = UiObject("Part_" + std::to_string(s), rotate, {0, 0}, {200, 200});
    wheel.wheelPartsImages[static_cast<size_t>(s)] = Ref<platform::Image>(part.Add<platform::Image>());
    wheel.wheelPartsValueTexts[static_cast<size_t>(s)] = Ref<platform::Label>(UiLabel("Value", part, {0, 0}, {100, 40}, kLabels[s]));
  }
  wheel.freeTimeText = Text("FreeTime", frame);
  // The free and diamond captions share one spot, so only one of them should be visible at a time.
  wheel.freeText = Ref<SceneObject>(UiObject("Free", frame, {0, -400}, {200, 60}));
  wheel.diamondText = Ref<SceneObject>(UiObject("Diamond", frame, {0, -400}, {200, 60}));
  wheel.jackpotItemIcon = Ref<platform::Image>(UiObject("JackpotIcon", frame, {0, 420}, {80, 80}).Add<platform::Image>());
  wheel.jackpotStars = Ref<platform::Image>(UiObject("JackpotStars", frame, {0, 380}, {120, 20}).Add<platform::Image>());
  wheel.jackpotText = Text("JackpotText", frame);
  wheel.todayText = Text("Today", frame);
  // The part a tutorial hides while it runs; never the screen itself, or
  // closing any tutorial would open the wheel.
  wheel.tutorialEnableGroup = Ref<SceneObject>(UiObject("TutorialGroup", group, {0, 0}, {400, 100}));
  SceneObject& help = UiObject("Help", group, {0, 0}, kScreenPanel);
  wheel.uiHelp = Ref<SceneObject>(help);
  wheel.uiHelpGroup = Ref<SceneObject>(UiObject("Content", help, {0, 0}, {600, 800}));
  help.Add<platform::Image>();  // the help page lies over the wheel
  TappableButton("Close", help, wheel, [](auto& w) { w.CloseHelpButton(); }, {300, 450});
  help.SetActive(false);
  // Centred on the same point as the wheel but 640 wide against 600, which leaves a rim of 20 on
  // each side.
  SceneObject& lights = UiObject("Lights", frame, {0, 100}, {640, 640});
  wheel.lightingGroup = Ref<SceneObject>(lights);
  auto sprite = [](const char* name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return s;
  };
  wheel.lineOnLightImage = sprite("lamp_line_on");
  wheel.lineOffLightImage = sprite("lamp_line_off");
  wheel.onLightImage = sprite("lamp_corner_on");
  wheel.offLightImage = sprite("lamp_corner_off");
  // The four lamp sprites are assigned before this loop because each lamp asks the wheel for its
  // unlit sprite. The lamp's number goes into the request, and the list keeps that order.
  for (int32_t i = 0; i < 28; ++i) {
    auto& lamp = UiObject("Lamp_" + std::to_string(i), lights, {0, 0}, {20, 20}).Add<platform::Image>();
    lamp.SetSprite(wheel.getLightSprite(false, i));
    wheel.lightingImages.emplace_back(lamp);
  }
  TappableButton("Spin", frame, wheel, [](auto& w) { w.PlayWheelButton(); }, {0, -300});
  TappableButton("Help", frame, wheel, [](auto& w) { w.OpenHelpButton(); }, {-300, 450});
  TappableButton("Close", frame, wheel, [](auto& w) { w.CloseMenuButton(); }, {300, 450});
  group.SetActive(false);
  return wheel;
}

// Registers the room sprites and the builders of the three screens. The builders drop the handler
// that the build functions return.
void RegisterBuildingsContent() {
  // The underground's room pictures: the stock market's entrance (-2) and
  // the seven kinds, each in its left, middle and right part.
  for (int32_t kind = -2; kind <= 6; ++kind) {
    // Kind -1 has no picture. That leaves eight kinds of three parts, 24 sprites named from "-2_0"
    // to "6_2".
    if (kind == -1) continue;
    for (int32_t part = 0; part < 3; ++part) {
      std::string name = std::to_string(kind) + "_" + std::to_string(part);
      // The path has to be put together before the name is moved into the sprite below.
      const std::string path = game::ResourcePaths::kUndergroundRoomIconFolder + name;
      platform::Assets::Register<platform::Sprite>(
          path, std::make_shared<platform::Sprite>(platform::Sprite{std::move(name), {200, 100}, nullptr}));
    }
  }
  RegisterScreenTemplate(std::string(kTowerViewTemplate),
                         [](SceneObject& root) { BuildTowerScreen(root); });
  RegisterScreenTemplate(std::string(kUndergroundViewTemplate),
                         [](SceneObject& root) { BuildUndergroundScreen(root); });
  RegisterScreenTemplate(std::string(kSpinWheelTemplate), [](SceneObject& root) { BuildSpinWheel(root); });
}

}  // namespace content
