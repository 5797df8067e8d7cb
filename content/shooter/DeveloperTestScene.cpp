/*
 * Puts a developer test room in front of the shooter world when a saved setting asks for it and
 * the town isn't chosen. Registration copies the shooter's world entry and wraps its placing,
 * player and needs functions, so the setting is read when each of them runs and not at
 * registration. Placing builds the room on its own canvas while it is inactive, fills its fields
 * and then switches it on. The needs list afterwards checks that the room, its fields and the test
 * components are there.
 */
#include "shooter/DeveloperTestScene.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "TestRoomPlayer.h"
#include "UiBuild.h"
#include "app/AlwaysTesting.h"
#include "app/ScrollCell.h"
#include "app/ScrollController.h"
#include "app/TestAnimation.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Settings.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiCanvas.h"
#include "shooter/BaseRoomOpening.h"
#include "shooter/ShooterStage.h"
#include "shooter/TestRoomOpening.h"
#include "shooter/run/RoomTestUI.h"
#include "shooter/town/TownMapsContent.h"

namespace content {
namespace {

using game::RoomTestUI;
using platform::SceneObject;
using platform::Vec2;

// Over the stage HUD and the base room's pages, which are off while it shows.
constexpr int32_t kCanvasOrder = 10;
// The position is the gun index that the level-up and equip buttons pass on, so the order must
// match the room's. An initializer shorter than kGuns would compile and leave null captions.
constexpr const char* kGunNames[RoomTestUI::kGuns] = {"Handgun", "SMG", "Sniper", "Shotgun", "HMG"};

platform::Ref<platform::Label> Field(const char* name, SceneObject& panel, Vec2 at, std::string text = "") {
  return platform::Ref<platform::Label>(UiLabel(name, panel, at, {160, 40}, std::move(text)));
}

// The callback is handed the room when the button is pressed, so the lambdas given here capture an
// entry index at most.
template <typename Fn>
void RoomButton(const std::string& name, SceneObject& panel, RoomTestUI& room, Fn fn, Vec2 at, const char* caption) {
  SceneObject& button = TappableButton(name, panel, room, fn, at);
  UiLabel("Text", button, {0, 0}, {120, 60}, caption, 20);
}

// The scrolling-list test: a list of copies of one cell, beside the room's entries.
void PlaceScrollTest(SceneObject& panel) {
  // Centred at x = 560 and 180 wide, so it begins at 470, to the right of the last entry's column
  // around 340.
  auto& view = UiObject("ScrollTest", panel, {560, 60}, {180, 300});
  view.Add<platform::Image>();
  auto& list = view.Add<platform::RecycledList>();
  auto& cellObj = UiObject("ScrollCell", view, {0, 0}, {180, 60});
  cellObj.Add<platform::Image>().pointerTarget = false;
  UiLabel("Text", cellObj, {0, 0}, {180, 60}, "cell", 20);
  auto& cell = cellObj.Add<game::ScrollCell>();
  // The pattern cell itself is hidden; it serves as the source for the copies.
  cellObj.SetActive(false);
  auto& controller = SceneObject::Create("ScrollController", &panel).Add<game::ScrollController>();
  controller.myScroller = list;
  controller.Cell = cell;
}

}  // namespace

bool TestRoomChosen() { return platform::Settings::GetBool(kTestRoomSetting, false); }

// The names must match those PlaceDeveloperTestScene gives its buttons: id 2 yields the panel's
// name followed by "/LevelUp_2".
std::string TestRoomLevelUpPath(int32_t id) { return fmt::format("{}/LevelUp_{}", kTestRoomPanel, id); }
// Valid for gun indices alone, because the HP entry gets no equip button.
std::string TestRoomEquipPath(int32_t gun) { return fmt::format("{}/Equip_{}", kTestRoomPanel, gun); }

// Expects the shooter root to exist. Fields are filled before the final activation, and the order
// of creation also decides what lies on top.
void PlaceDeveloperTestScene(SceneObject& root) {
  // The test room stands in front instead of the base room.
  if (auto* opening = root.Get<BaseRoomOpening>()) platform::DestroyNow(*opening);
  // Added after the base room's opener is removed, so the two openers never stand on the root
  // together.
  root.Add<TestRoomOpening>();

  platform::UiCanvas& canvas = platform::UiCanvas::Create(kTestRoomCanvas, kCanvasOrder);
  // The room is wired while inactive: it reads its fields when it is first made.
  auto& roomObj = SceneObject::Create("RoomTestUI", &canvas.object());
  roomObj.SetActive(false);
  roomObj.Add<platform::UiRect>().SetStretch();
  auto& room = roomObj.Add<RoomTestUI>();
  // The panel follows the safe area, which F7 switches through the simulated devices.
  auto& panel = SceneObject::Create(kTestRoomPanel, &roomObj);
  panel.Add<platform::UiRect>().SetStretch();
  panel.Add<platform::SafeArea>();
  panel.Add<game::AlwaysTesting>();

  // One column an entry: the five guns, then the HP.
  for (int32_t i = 0; i <= RoomTestUI::kHpEntry; ++i) {
    const auto col = static_cast<size_t>(i);
    // Columns are 180 apart: the first gun is at -560 and the HP entry, index 5, at 340.
    const float x = -560.0f + 180.0f * static_cast<float>(i);
    UiLabel(fmt::format("Name_{}", i), panel, {x, 260}, {160, 40}, i < RoomTestUI::kGuns ? kGunNames[i] : "HP");
    room.UpLevel[col] = Field("Level", panel, {x, 210});
    // Field takes a fixed name, so the label is renamed with its index; otherwise the columns
    // would share one name and a search by name couldn't tell them apart.
    room.UpLevel[col]->object().SetName(fmt::format("Level_{}", i));
    room.UpCoin[col] = Field("Price", panel, {x, 165});
    room.UpCoin[col]->object().SetName(fmt::format("Price_{}", i));
    RoomButton(fmt::format("LevelUp_{}", i), panel, room, [i](RoomTestUI& r) { r.PressLevelUp(i); }, {x, 100}, "Lv Up");
    // HP can be levelled but not equipped, so its column ends here and Equiped holds marks for
    // guns only.
    if (i == RoomTestUI::kHpEntry) continue;
    RoomButton(fmt::format("Equip_{}", i), panel, room, [i](RoomTestUI& r) { r.PressEquip(i); }, {x, 20}, "Equip");
    auto& mark = UiObject(fmt::format("Equiped_{}", i), panel, {x, -40}, {40, 40});
    mark.Add<platform::Image>().pointerTarget = false;
    room.Equiped[col] = mark;
  }
  // The stage row: the highest stage, the coins, the chosen stage and its price.
  room.MaxLevel = Field("MaxLevel", panel, {-560, -180});
  room.CurrentCoin = Field("CurrentCoin", panel, {-380, -180});
  RoomButton("StageDown", panel, room, [](RoomTestUI& r) { r.PressStageDown(); }, {-200, -180}, "Stage -");
  room.FlyLevel = Field("FlyLevel", panel, {-70, -180});
  RoomButton("StageUp", panel, room, [](RoomTestUI& r) { r.PressStageUp(); }, {60, -180}, "Stage +");
  room.FlyCost = Field("FlyCost", panel, {190, -180});
  RoomButton("StartGame", panel, room, [](RoomTestUI& r) { r.PressStartGame(); }, {340, -180}, "Start");
  // The developer buttons: a new device's test data is all zeros.
  RoomButton("AddCoin", panel, room, [](RoomTestUI& r) { r.AddCoin(kTestCoinGrant); }, {-200, -290}, "+Coins");
  // The highest stage is read at the press, not when the button is built, so the grant counts from
  // the current value.
  RoomButton("AddStages", panel, room,
             [](RoomTestUI& r) { r.SetMaxStage(static_cast<int32_t>(r.Data_MaxStage) + kTestStageGrant + 1); },
             {60, -290}, "+Stages");

  PlaceScrollTest(panel);
  // The sliding test: a small marker along the top of the room.
  auto& slide = SceneObject::Create("TestAnimation", &panel);
  slide.Add<game::TestAnimation>();

  // The cover over everything, last so it lies on top; the room hides it when made.
  auto& black = UiObject("Black", roomObj, {0, 0}, {1334, 750});
  auto& cover = black.Add<platform::Image>();
  cover.SetColor({0, 0, 0, 1});
  FullScreen(black);
  room.Black = cover;
  // Must stay last: the room reads its fields when it is first made, so one assigned after this
  // would be missed.
  roomObj.SetActive(true);
}

std::vector<SceneNeed> DeveloperTestNeeds() {
  // Takes a type tag because a plain argument can't name a type. The check it returns searches the
  // scene when it is called, not when the list is built.
  auto any = [](auto tag) {
    using T = typename decltype(tag)::type;
    return [] { return !platform::FindAll<T>(true).empty(); };
  };
  // Every text, mark and the cover of the room, as it shows them.
  SceneNeed fields{"RoomTestUI fields", [] {
                     // A missing room fails here before its fields are touched. The separate
                     // RoomTestUI need above all tells that case from a room with an unset field.
                     auto* r = RoomTestUI::instance.get();
                     if (!r || !r->Black || !r->MaxLevel || !r->CurrentCoin || !r->FlyLevel || !r->FlyCost) return false;
                     for (auto& t : r->UpCoin)
                       if (!t) return false;
                     for (auto& t : r->UpLevel)
                       if (!t) return false;
                     for (auto& m : r->Equiped)
                       if (!m) return false;
                     return true;
                   }};
  return {Need<RoomTestUI>("RoomTestUI"), std::move(fields),
          {"ScrollController", any(std::type_identity<game::ScrollController>{})},
          {"AlwaysTesting", any(std::type_identity<game::AlwaysTesting>{})},
          {"TestAnimation", any(std::type_identity<game::TestAnimation>{})},
          {"TestRoomOpening", any(std::type_identity<TestRoomOpening>{})}};
}

// Must run after the shooter world is registered; without it, an error is logged and nothing
// changes.
void RegisterDeveloperTestScene() {
  const WorldEntry* shooter = Worlds::Find(kShooterWorld);
  if (!shooter) {
    platform::Log::Error("DeveloperTestScene: no shooter world to place the test room in");
    return;
  }
  WorldEntry entry = *shooter;
  // The wrapper captures a copy of the old function, so it doesn't depend on the entry it came
  // from. The old placing runs first, since the root is looked up by name right after it.
  entry.placeRoot = [place = shooter->placeRoot] {
    if (place) place();
    if (!TestRoomChosen()) return;
    // With both chosen the town wins: the conflict is logged and the room isn't placed.
    if (TownChosen()) platform::Log::Error("DeveloperTestScene: the test room and the town are runs of their own; the town stays");
    SceneObject* root = platform::FindByName(kShooterRootObject);
    if (!root) {
      platform::Log::Errorf("DeveloperTestScene: no shooter root ({}); no test room", kShooterRootObject);
      return;
    }
    if (!TownChosen()) PlaceDeveloperTestScene(*root);
  };
  entry.makePlayer = [make = shooter->makePlayer]() -> std::unique_ptr<WorldPlayer> {
    // The same pair of conditions decides the placing, the player and the needs. If they drifted
    // apart, a run could get the room's player or its checks without the room.
    if (TestRoomChosen() && !TownChosen()) return std::make_unique<TestRoomPlayer>();
    // An entry without a maker of its own falls back to the plain world player.
    return make ? make() : std::make_unique<WorldPlayer>();
  };
  entry.needs = [needs = shooter->needs] {
    // The shooter's own needs stay in force and the room's are appended; an entry without a needs
    // function starts from an empty list.
    std::vector<SceneNeed> all = needs ? needs() : std::vector<SceneNeed>{};
    if (TestRoomChosen() && !TownChosen())
      for (auto& need : DeveloperTestNeeds()) all.push_back(std::move(need));
    return all;
  };
  Worlds::Register(std::move(entry));
}

}  // namespace content
