/*
 * Builds a town map's named places and the two town popups in code, and hooks the popups into the
 * shooter world. AddTownStandPlaces works on one city ground: it reuses places the map already
 * has, creates the rest, and leaves references to them in a holder component. The popups take
 * another path: RegisterTownStandsContent registers the shooter world's entry again with a longer
 * placement step, which runs the earlier step, finds the shooter's root by name and calls
 * PlaceTownPopups on it. The shooter world must therefore be registered first, and a mission
 * director must already lie under that root to get its stand template.
 */
#include "shooter/town/TownStandsContent.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "UiBuild.h"
#include "Worlds.h"
#include "fx/DropdownLayer.h"
#include "fx/SpriteChooser.h"
#include "fx/SpriteSwitcher.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScaler.h"
#include "shooter/ShooterStage.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/LvUpUnlockScript.h"
#include "shooter/town/TownMapsContent.h"
#include "shooter/worldmap/MissionOpenerScript.h"
#include "shooter/worldmap/UguiContainer.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

// `at` is local to `parent`, so a place moves with the object it hangs under.
platform::Ref<SceneObject> Place(const std::string& name, SceneObject& parent, Vec3 at) {
  auto& n = SceneObject::Create(name, &parent.transform());
  n.transform().SetLocalPosition(at);
  return platform::Ref<SceneObject>(n);
}

// Only the name and a nominal size are set here, no picture; the name is what tells one such
// sprite from another.
std::shared_ptr<platform::Sprite> Sprite(const std::string& name) {
  auto s = std::make_shared<platform::Sprite>();
  s->name = name;
  s->size = {64, 64};
  return s;
}

// Walks the tree with its own stack, starting at `ground` itself. The last child pushed is visited
// first, so of two objects with the same name the one under the later sibling wins. An empty
// reference means no match, and callers test for it before placing their own.
platform::Ref<SceneObject> Existing(SceneObject& ground, const std::string& name) {
  std::vector<platform::Transform*> open{&ground.transform()};
  while (!open.empty()) {
    platform::Transform* t = open.back();
    open.pop_back();
    if (t->object().name() == name) return platform::Ref<SceneObject>(t->object());
    for (platform::Transform* c : t->children()) open.push_back(c);
  }
  return {};
}

// The town's popups lie over the stage HUD (0) and the shop pages (10),
// under the cut scenes and the tutorial that may speak over them.
constexpr int32_t kPopupOrder = 12;

// A popup's canvas, built hidden: its layer is set when it is first shown.
SceneObject& Canvas(const std::string& name, SceneObject& root) {
  auto& c = SceneObject::Create(name, &root.transform());
  // Switched off before any component goes on. Each builder must end with SetActive(true), once
  // its script's fields are filled.
  c.SetActive(false);
  c.Add<platform::UiRect>().SetSize({1334, 750});
  c.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  c.Add<platform::UiCanvas>();
  c.Add<game::DropdownLayer>().sortingOrder = kPopupOrder;
  return c;
}

void BuildOpener(SceneObject& root) {
  // The fields are filled before the popup is made, as a scene copy has them.
  auto& canvas = Canvas("MissionOpenerCanvas", root);
  auto& opener = canvas.Add<game::MissionOpenerScript>();
  auto& scaler = UiObject("Scaler", canvas, {0, 0}, {1334, 750});
  opener.Scaler = scaler.Get<platform::UiRect>();
  // Positions count from the centre, so the 700 wide panel at x 1500 begins at 1150, well past the
  // canvas's right edge at 667: it starts out of view.
  auto& move = UiObject("Move", scaler, {1500, 0}, {700, 420});
  opener.Move = move.Get<platform::UiRect>();
  opener.Icon = Picture("Icon", move);
  opener.Name = Text("Name", move);
  opener.Destinition = Text("Destinition", move);
  opener.Description = Text("Description", move);
  opener.Reward = Text("Reward", move);
  // Two hints, at x -120 and 120. Each chooser's list is emptied first, so that index s holds
  // MissionHint_s for s from 0 to 9.
  for (int i = 0; i < 2; ++i) {
    auto& h = UiObject(fmt::format("Hint_{}", i), move, {-120.0f + 240.0f * i, -120}, {64, 64});
    h.Add<platform::Image>();
    auto& chooser = h.Add<game::SpriteChooser>();
    chooser.item.clear();
    for (int s = 0; s < 10; ++s) chooser.item.push_back(Sprite(fmt::format("MissionHint_{}", s)));
    opener.Hints.push_back(chooser);
  }
  TappableButton("Play", move, opener, [](game::MissionOpenerScript& o) { o.PressPlayer(); }, {-120, -160});
  TappableButton("Exit", move, opener, [](game::MissionOpenerScript& o) { o.PressExit(); }, {120, -160});
  canvas.SetActive(true);
}

void BuildLevelUp(SceneObject& root) {
  auto& canvas = Canvas("LvUpUnlockCanvas", root);
  auto& popup = canvas.Add<game::LvUpUnlockScript>();
  // The script sits on the canvas and all it shows hangs under Whole, so Whole can be switched off
  // without switching off the script's own object.
  auto& whole = UiObject("Whole", canvas, {0, 0}, {1334, 750});
  popup.Whole = whole;
  popup.black = UiObject("black", whole, {0, 0}, {1334, 750}).Add<platform::Image>();
  // Starts out of view above: at y 1000 and 560 high, its lower edge is at 720, while the canvas
  // ends at 375.
  auto& scaler = UiObject("Scaler", whole, {0, 1000}, {600, 560});
  popup.Scaler = scaler.Get<platform::UiRect>();
  popup.Lv_T = Text("Lv_T", scaler);
  auto& parent = UiObject("Item_parent", scaler, {0, -40}, {560, 400});
  popup.Item_parent = parent;
  // The cell is a sibling of Item_parent, not its child, so it is not counted among what that
  // parent holds.
  auto& cellObj = UiObject("ItemCell", scaler, {0, 0}, {560, 72});
  auto& cell = cellObj.Add<game::UguiContainer>();
  auto& pictures = UiObject("Pictures", cellObj, {-220, 0}, {72, 72});
  auto& pic = UiObject("Pic", pictures, {0, 0}, {64, 64});
  pic.Add<platform::Image>();
  cell.Sprite_List.push_back(pic.Add<game::SpriteSwitcher>());
  auto& health = UiObject("HealthMark", cellObj, {-220, 0}, {72, 72});
  health.Add<platform::Image>();
  // Position in the list is all that tells these apart: 0 is the pictures, 1 the health mark. Both
  // have the same spot and size, so they overlap when both are on.
  cell.RectT_List = {pictures.Get<platform::UiRect>(), health.Get<platform::UiRect>()};
  cell.Text_List.push_back(Text("Text", cellObj));
  popup.ItemCell = cell;
  // Below the cells, with a picture: the popup's cover takes every other
  // tap, and a player closes it by this one.
  TappableButton("Close", scaler, popup, [](game::LvUpUnlockScript& p) { p.PressExit(); }, {-200, -240});
  canvas.SetActive(true);
}

// The town's director takes the figure template when the town is played;
// until the actors' content registers one, a bare stand stands in.
void GiveStandTemplate(SceneObject& root) {
  auto* missions = root.GetInChildren<game::CityMissionScript>(true);
  // A template that is already set is kept, so calling this again changes nothing.
  if (!missions || missions->EnemyChar_NPC_Stand) return;
  const std::string path(kTownStandTemplate);
  SceneObject* copy = nullptr;
  if (platform::Assets::HasTemplate(path)) {
    if (auto pf = platform::Assets::LoadTemplate(path); pf.get()) {
      // A clone is used so that the reparenting and switching off below do not touch the loaded
      // template.
      copy = &platform::Clone(*pf);
      copy->transform().SetParent(&missions->transform(), false);
    }
  }
  // Reached both when no template is registered and when loading it gives nothing.
  if (!copy) {
    copy = &SceneObject::Create("NPC_Stand", &missions->transform());
    copy->Add<game::NPCStandScript>();
  }
  // The copy lives in the scene under the director, so it is switched off to keep it from showing
  // up as a figure itself.
  copy->SetActive(false);
  missions->EnemyChar_NPC_Stand = *copy;
}

}  // namespace

void AddTownStandPlaces(SceneObject& ground, int townId) {
  auto& node = SceneObject::Create("CityObject", &ground.transform());
  auto& holder = node.Add<game::CityObjectScript>();
  holder.TheWhole = ground;
  holder.OutMissionObject = Place("OutMission", node, {});
  // The shops and buildings line the crossing roads, a little apart per town.
  const float shift = static_cast<float>(townId % 3);
  // The shift is 0, 1 or 2 and pushes each place outward from the crossing, hence the minus signs
  // on the negative sides. Town 4 has shift 1: this entrance lies at z 15 and the motel's at x
  // -15. Towns whose ids differ by 3 share one layout.
  holder.Weapon_Entrance = Place("Weapon_Entrance", node, {8, 0, 14 + shift});
  holder.Car_Entrance = Place("Car_Entrance", node, {-8, 0, 14 + shift});
  holder.Casino_Entrance = Place("Casino_Entrance", node, {14 + shift, 0, -8});
  holder.Motel_Entrance = Place("Motel_Entrance", node, {-14 - shift, 0, -8});
  holder.Weed_Entrance = Place("Weed_Entrance", node, {8, 0, -30 - shift});
  holder.Salon_Entrance = Place("Salon_Entrance", node, {-8, 0, -30 - shift});
  holder.LandScape_Entrance = Place("LandScape_Entrance", node, {30 + shift, 0, 8});
  holder.FoodCart = Place("FoodCart", node, {-30 - shift, 0, 8});
  holder.FoodCart->transform().SetRotation(platform::Quat::Euler(0, 90, 0));
  // The car spot, the entry point and the givers' places are the town
  // map's own where it has them.
  holder.Car_Pos = Existing(ground, game::BigMapCenter::kCarPoint);
  // A place found on the map keeps its own position; the coordinates here count only when there is
  // none.
  if (!holder.Car_Pos) holder.Car_Pos = Place(game::BigMapCenter::kCarPoint, node, {-5, 0, 10 + shift});
  holder.PlayerLogin_Point = Existing(ground, game::BigMapCenter::kPlayerLoginPoint);
  if (!holder.PlayerLogin_Point) holder.PlayerLogin_Point = Place(game::BigMapCenter::kPlayerLoginPoint, node, {4, 0, 10});
  const Vec3 givers[kTownGiverPlaces] = {{4, 0, 22}, {-4, 0, -22}, {22, 0, 4}, {-22, 0, -4}};
  // Each index is settled by itself: a map with only places 0 and 2 gets 1 and 3 from the table.
  // One entry is pushed per turn, so list index and name number stay equal.
  for (int i = 0; i < kTownGiverPlaces; ++i) {
    const std::string name = fmt::format("{}{}", kStandPlacePrefix, i);
    auto place = Existing(ground, name);
    holder.MissionNPC.push_back(place ? place : Place(name, node, givers[i]));
  }
}

void PlaceTownPopups(SceneObject& root) {
  BuildOpener(root);
  BuildLevelUp(root);
  GiveStandTemplate(root);
}

void RegisterTownStandsContent() {
  const WorldEntry* shooter = Worlds::Find(kShooterWorld);
  if (!shooter) return;
  // Copied whole, so the entry's other settings carry over and only its placement step changes.
  WorldEntry entry = *shooter;
  // The earlier step is captured by value, so the lambda does not depend on the entry `shooter`
  // points to. It runs first, as the root looked up next may be its work; with no root, no popups
  // are placed.
  entry.placeRoot = [place = shooter->placeRoot] {
    if (place) place();
    if (SceneObject* root = platform::FindByName(kShooterRootObject)) PlaceTownPopups(*root);
  };
  Worlds::Register(std::move(entry));
}

}  // namespace content
