/*
 * Builds the town in code: the edge points, gates and stand places of a ground, the town's root
 * objects, the building popup, and the map screen with its pages. RegisterTownMaps wraps the
 * shooter world's entry; when the town setting is on, the wrapped placement runs the stage's own
 * first and then PlaceTown on its root. PlaceTown sets up the town centre, sky, missions and
 * popup, then BuildMapScreen, then the town's start. AddTownMapParts works separately, filling a
 * ground's MapDataHolder. Scripts mostly get their fields while their object is inactive and are
 * activated afterwards, so builders must finish before that switch.
 */
#include "shooter/town/TownMapsContent.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "TownPlayer.h"
#include "UiBuild.h"
#include "Worlds.h"
#include "fx/SpriteChooser.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Md5Hex.h"
#include "platform/device/Settings.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/ScrollView.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/ShooterStage.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/town/TownMissionsContent.h"
#include "shooter/town/TownStartContent.h"
#include "shooter/run/MiniMap.h"
#include "shooter/run/VelkWeather.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/BuildingBuyer.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/base/BaseRoomContent.h"
#include "shooter/base/EstateCell.h"
#include "shooter/base/EstateController.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ProfilePageScript.h"
#include "shooter/base/SkillIconInfo.h"
#include "shooter/base/SkillPageScript.h"
#include "shooter/worldmap/NewOptionScript.h"
#include "shooter/worldmap/ScrollBarHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Scrollbar.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/town/MapGuideLine.h"
#include "shooter/worldmap/MakeLine2D.h"
#include "shooter/worldmap/NewMapPointScript.h"
#include "shooter/worldmap/UguiContainer.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

struct Side {
  char letter;
  Vec3 out;  // from the centre towards the edge
};
// The order here must match kGateNames, because AddTownMapParts picks a gate's name by the side's
// position in this table. The vectors have length one, so multiplying by a number gives a point
// that far from the centre.
constexpr Side kSides[] = {{'N', {0, 0, 1}}, {'S', {0, 0, -1}}, {'E', {1, 0, 0}}, {'W', {-1, 0, 0}}};

SceneObject& Node(const std::string& name, SceneObject& parent, Vec3 at) {
  auto& n = SceneObject::Create(name, &parent.transform());
  n.transform().SetLocalPosition(at);
  return n;
}

// Picks one list of the holder by row and side: row 0 is the entry points, 1 the barriers, 2 the
// camera positions. Of(h, 'E', 1) reads lists[1][2], which is EastBlock. A reference into the
// holder comes back, so callers append directly to it. `what` must be 0 to 2, and a letter other
// than N, S or E counts as west.
game::MapDataHolder::Points& Of(game::MapDataHolder& h, char side, int what) {
  game::MapDataHolder::Points* lists[3][4] = {{&h.NorthPoint, &h.SouthPoint, &h.EastPoint, &h.WestPoint},
                                        {&h.NorthBlock, &h.SouthBlock, &h.EastBlock, &h.WestBlock},
                                        {&h.NorthCamPos, &h.SouthCamPos, &h.EastCamPos, &h.WestCamPos}};
  const int i = side == 'N' ? 0 : side == 'S' ? 1 : side == 'E' ? 2 : 3;
  return *lists[what][i];
}

// Kept apart from Of because the labels are held in a list of another type. It has the same
// fallback: a letter other than N, S or E gives the west list.
game::MapDataHolder::Texts& Words(game::MapDataHolder& h, char side) {
  return side == 'N' ? h.NorthWord : side == 'S' ? h.SouthWord : side == 'E' ? h.EastWord : h.WestWord;
}

std::shared_ptr<platform::Sprite> Sprite(const std::string& name) {
  auto s = std::make_shared<platform::Sprite>();
  s->name = name;
  s->size = {64, 64};
  return s;
}

// Makes a picture object with `count` sprites named after it, so "City_Sun" with 2 gets City_Sun_0
// and City_Sun_1. The list is cleared first so that sprite i sits at index i. The language buttons
// and skill tabs set theImage on the result themselves.
game::SpriteChooser& Chooser(const std::string& name, SceneObject& parent, int count) {
  auto& o = UiObject(name, parent, {0, 0}, {64, 64});
  o.Add<platform::Image>();
  auto& c = o.Add<game::SpriteChooser>();
  c.item.clear();
  for (int i = 0; i < count; ++i) c.item.push_back(Sprite(fmt::format("{}_{}", name, i)));
  return c;
}

}  // namespace

using game::MapDataHolder;
using game::SpriteChooser;

// Read afresh on each call and false when the setting is absent. The functions wrapped in
// RegisterTownMaps ask it when they run, so the choice need not be known at registration.
bool TownChosen() { return platform::Settings::GetBool(kTownSetting, false); }

// Does nothing on a ground without a MapDataHolder. The edge parts hang under the holder, while
// the player's start, the car and the stand places hang under the ground itself. It is meant to
// run once per ground: apart from the facing points, the lists are appended to, so a second call
// would double their entries.
void AddTownMapParts(SceneObject& ground, int townId) {
  auto* holder = ground.GetInChildren<MapDataHolder>(true);
  if (!holder) return;
  SceneObject& parts = Node("TownMap", holder->object(), {});
  holder->BigParent = parts;
  // Each edge start point faces the map's centre.
  holder->RandomStartPoint_Edge_Face.clear();
  // Facing point i belongs to edge point i, so a null edge still adds a node, at zero, to keep the
  // two lists in step. Scaling the position by 0.6 pulls the point inwards along the same line: an
  // edge at (60, 0, 0) gets its facing point at (36, 0, 0).
  for (size_t i = 0; i < holder->RandomStartPoint_Edge.size(); ++i) {
    auto* edge = holder->RandomStartPoint_Edge[i].get();
    const Vec3 at = edge ? edge->transform().localPosition() * 0.6f : Vec3{};
    holder->RandomStartPoint_Edge_Face.emplace_back(Node(fmt::format("EdgeFace_{}", i), parts, at));
  }
  auto& words = Node("Word", parts, {});
  // Each side's parts are set along its outward vector: camera at 50, entry at 57, label at 62 and
  // barrier at 64. For the east side that gives the door (57, 0, 0), the label (62, 3, 0), the
  // barrier (64, 0, 0) and the camera (50, 6, 0).
  for (const Side& s : kSides) {
    const std::string side(1, s.letter);
    // The entry lies within reach of the edge start point (60 out), clear of the gate.
    Of(*holder, s.letter, 0).emplace_back(Node("door_" + side, parts, s.out * 57));
    auto& block = Node("barrier_" + side, parts, s.out * 64);
    // The boxes must lie across the road, so their long side depends on the axis the side is on.
    // East and west barriers are 1 by 3 by 10, thin along x; north and south ones are 10 by 3 by
    // 1, thin along z. A centre 1.5 up with a height of 3 puts the barrier's foot at its node's
    // level.
    const bool alongX = s.out.x != 0;
    platform::Physics::AddBox(block, {.center = {0, 1.5f, 0}, .size = alongX ? Vec3{1, 3, 10} : Vec3{10, 3, 1}});
    Of(*holder, s.letter, 1).emplace_back(block);
    auto& label = Node("Text_" + side, words, s.out * 62 + Vec3{0, 3, 0}).Add<platform::Label>();
    Words(*holder, s.letter).emplace_back(label);
    Of(*holder, s.letter, 2).emplace_back(Node("camPos_" + side, parts, s.out * 50 + Vec3{0, 6, 0}));
    // The pointer difference gives the side's index, 0 to 3, and works because the loop takes `s`
    // by reference; a copy would not point into kSides. Unlike the solid barrier, the gate's box
    // is a trigger, so it reports contact without stopping anyone.
    auto& gate = Node(kGateNames[&s - kSides], parts, s.out * kGateReach);
    platform::Physics::AddBox(gate, {.center = {0, 1, 0}, .size = alongX ? Vec3{3, 4, 10} : Vec3{10, 4, 3}, .isTrigger = true});
  }
  auto& roadI = Node("RoadI", parts, {0, 0.05f, 0});
  auto& road = roadI.Add<platform::MeshRenderer>();
  road.SetSharedMaterial(std::make_shared<platform::Material>("Road", "RoadI"));
  holder->RoadI = roadI;
  holder->RoadII = Node("RoadII", parts, {0, -1, 0});
  // The player's start faces north up the road; the car parks beside it.
  auto& login = Node(game::BigMapCenter::kPlayerLoginPoint, ground, {4, 0, 10});
  login.transform().SetRotation(platform::Quat::identity());
  // The car's place along z varies with the town: 10, 11 or 12 for ids from zero up. Town 7 has
  // remainder 1 and parks at z 11.
  Node(game::BigMapCenter::kCarPoint, ground, {-5, 0, 10 + static_cast<float>(townId % 3)});
  auto& stands = Node("StandPlaces", ground, {});
  const Vec3 places[kStandPlaces] = {{4, 0, 22}, {-4, 0, -22}, {22, 0, 4}, {-22, 0, -4}};
  // The nodes are told apart by prefix and number, so the order of `places` decides which spot a
  // number means. The parent sits at the ground's origin, so these are also ground coordinates.
  for (int i = 0; i < kStandPlaces; ++i) Node(fmt::format("{}{}", kStandPlacePrefix, i), stands, places[i]);
}

namespace {

// One city point as the map screen's template holds it.
void BuildCityPoint(SceneObject& root) {
  // A tap on the point's picture presses the city (each copy binds it).
  root.Add<platform::Button>();
  auto& p = root.Add<game::NewMapPointScript>();
  auto& icon = UiObject("Icon", root, {0, 0}, {96, 96});
  icon.Add<platform::Image>();
  p.switcher = icon.Add<game::SpriteSwitcher>();
  p.UnknownIcon = UiObject("Unknown", root, {0, 0}, {96, 96});
  p.Name = UiLabel("Name", root, {0, -60}, {200, 40}, "");
  p.CharHead = UiObject("CharHead", root, {0, 70}, {48, 48});
  // The count is a child of the mission mark, and likewise the level text is a child of the lock
  // below, so hiding the mark or the lock hides its text as well.
  p.missionUI = UiObject("MissionUI", root, {50, 40}, {60, 40});
  p.missionNum = UiLabel("MissionNum", *p.missionUI, {0, 0}, {60, 40}, "");
  p.BossHead = UiObject("BossHead", root, {-50, 40}, {40, 40});
  p.Lock_UI = UiObject("Lock_UI", root, {0, -20}, {80, 40});
  p.Lock_Lv = UiLabel("Lock_Lv", *p.Lock_UI, {0, 0}, {80, 40}, "");
}

// Fills the fields of the city page, which BuildMapScreen keeps inactive until the whole screen is
// ready. The contents hang under Scaler, and Black is its sibling, so scaling the contents leaves
// the backdrop at full size.
void BuildInfoPage(SceneObject& page, game::CityInfoPageScript& p) {
  p.Scaler = UiObject("Scaler", page, {0, 0}, {1200, 700}).Get<platform::UiRect>();
  p.Black = UiObject("Black", page, {0, 0}, {1334, 750}).Get<platform::UiRect>();
  SceneObject& body = p.Scaler->object();
  p.Name_CityName = Text("Name_CityName", body);
  p.Name_TotalProfit = Text("Name_TotalProfit", body);
  p.Name_Income = Text("Name_Income", body);
  p.Progress_Fill = Picture("Progress_Fill", body);
  p.Progress_Percent = Text("Progress_Percent", body);
  auto& photo = UiObject("Event_Icon", body, {300, 100}, {240, 160});
  photo.Add<platform::Image>();
  p.Event_Icon = photo.Add<game::SpriteSwitcher>();
  p.Event_cityCover = Picture("Event_cityCover", body);
  p.Event_Title = Text("Event_Title", body);
  p.Event_Des = Text("Event_Des", body);
  p.bgColor = Picture("bgColor", body);
  p.City_Sun = Chooser("City_Sun", body, 2);
  p.City_Moon = Chooser("City_Moon", body, 2);
  p.City_city = Chooser("City_city", body, 10);
  // Three named sets of five anchor points, numbered "0" to "4", where buildings can stand. The x
  // values run -400, -200, 0, 200, 400; the shift moves the row, giving y -150 for city_d, -120
  // for city7 and -180 for city10.
  auto& layouts = UiObject("City_BPos", body, {0, 0}, {0, 0});
  auto layout = [&layouts](const std::string& name, float shift) {
    auto& l = UiObject(name, layouts, {0, 0}, {0, 0});
    for (int k = 0; k < 5; ++k) UiObject(std::to_string(k), l, {-400.0f + 200.0f * k, -150 + shift}, {0, 0});
  };
  layout("city_d", 0);
  layout("city7", 30);
  layout("city10", -30);
  p.City_BPos = layouts;
  for (const char* part : {"CityPart_7", "CityPart_10"}) p.CityParts.emplace_back(UiObject(part, body, {0, 0}, {400, 200}).Get<platform::UiRect>());
  auto& cell = UiObject("Build_pf", body, {0, 0}, {180, 120});
  // The container holds its parts by list position, not by name: text 0 is the kind and 1 the
  // price; rect 0 is NotOwned, 1 OpenLook and 2 LockedLook. Reordering a list changes what each
  // index means to the code that fills a cell.
  auto& c = cell.Add<game::UguiContainer>();
  c.Rect = cell.Get<platform::UiRect>();
  c.Scaler = UiObject("CellScaler", cell, {0, 0}, {180, 120});
  c.Text_List = {Text("Kind", cell), Text("Price", cell)};
  auto& kind = UiObject("KindPic", cell, {0, 20}, {64, 64});
  kind.Add<platform::Image>();
  c.Sprite_List = {kind.Add<game::SpriteSwitcher>()};
  for (int i = 0; i < 6; ++i) c.SpriteC_List.emplace_back(Chooser(fmt::format("Badge_{}", i), cell, 2));
  for (const char* n : {"NotOwned", "OpenLook", "LockedLook"}) c.RectT_List.emplace_back(UiObject(n, cell, {0, 0}, {180, 120}).Get<platform::UiRect>());
  p.Build_pf = c;
  p.Build_parent = UiObject("Build_parent", body, {0, -150}, {1000, 200}).Get<platform::UiRect>();
  auto& car = UiObject("Traffic_CarPf", body, {0, 0}, {40, 20});
  car.Add<platform::Image>();
  auto& carLook = car.Add<SpriteChooser>();
  carLook.item = {Sprite("TrafficCar_0"), Sprite("TrafficCar_1"), Sprite("TrafficCar_2")};
  // The car, like the cloud below, is a pattern to copy and stays hidden itself. Its sprites are
  // set before that, so a copy starts with all three looks.
  car.SetActive(false);
  p.Traffic_CarPf = car.Get<platform::UiRect>();
  auto& cloud = UiObject("Traffic_CloudPf", body, {0, 0}, {80, 40});
  cloud.Add<platform::Image>();
  cloud.SetActive(false);
  p.Traffic_CloudPf = cloud.Get<platform::UiRect>();
  p.Traffic_CloudParent = UiObject("Traffic_CloudParent", body, {0, 0}, {1260, 200}).Get<platform::UiRect>();
  // Four lanes, 20 apart from y -60 down to -120. Lanes 0 and 1 run from left to right, 2 and 3
  // back: lane 2 starts at (630, -100) and ends at (-630, -100). The ends lie 30 beyond the half
  // width of the 1200-wide body, more than half of the 40-wide car, so a car appears and vanishes
  // outside it.
  for (size_t i = 0; i < 4; ++i) {
    const float y = -60.0f - 20.0f * static_cast<float>(i);
    const bool back = i >= 2;
    p.Traffic_Start[i] = UiObject(fmt::format("Traffic_Start_{}", i), body, {back ? 630.0f : -630.0f, y}, {0, 0}).Get<platform::UiRect>();
    p.Traffic_End[i] = UiObject(fmt::format("Traffic_End_{}", i), body, {back ? -630.0f : 630.0f, y}, {0, 0}).Get<platform::UiRect>();
    p.Traffic_CarLine[i] = UiObject(fmt::format("Traffic_CarLine_{}", i), body, {0, 0}, {0, 0}).Get<platform::UiRect>();
  }
}

// The town map's options: the sound, music and view bars with their fills,
// the three languages, the view switches, the cloud save box and its
// confirmation.
void BuildOptionPage(SceneObject& page, game::NewOptionScript& o) {
  // The panel that shows; the second one, hidden as the page is created, holds nothing here.
  auto& panel = UiObject("Scaler", page, {0, 0}, {900, 600});
  panel.Add<platform::Image>();
  o.Scaler = panel;
  o.ScalerII = UiObject("ScalerII", page, {0, 0}, {900, 600});
  // The callbacks below keep a Ref and test it at each call instead of capturing the `o`
  // parameter, because they outlive this function and may fire when the page is no longer there.
  platform::Ref<game::NewOptionScript> ref(o);
  // Makes one scroll bar whose movement calls the given member function. The handler is appended
  // to o.Handler on each call, so the call order below fixes the indices: 0 sound, 1 music, 2
  // view.
  auto bar = [&](const char* name, float y, void (game::NewOptionScript::*move)(float)) {
    auto& b = UiObject(name, panel, {0, y}, {500, 40});
    b.Add<platform::Image>();
    auto& scroll = b.Add<platform::Scrollbar>();
    scroll.onValueChanged.Subscribe(b, [ref, move](float v) {
      if (auto* p = ref.get()) (p->*move)(v);
    });
    auto& fill = UiObject("Fill", b, {0, 0}, {500, 40}).Add<platform::Image>();
    // The fill covers the whole bar; as a pointer target it would take the touches meant for the
    // scroll bar beneath it.
    fill.pointerTarget = false;
    auto& handler = b.Add<game::ScrollBarHandler>();
    handler.scrollBar = scroll;
    handler.FillBar = fill;
    o.Handler.emplace_back(handler);
    return platform::Ref<platform::Scrollbar>(scroll);
  };
  o.SoundBar = bar("SoundBar", 220, &game::NewOptionScript::MoveSound);
  o.MusicBar = bar("MusicBar", 160, &game::NewOptionScript::MoveMusic);
  o.SenBar = bar("SenBar", 100, &game::NewOptionScript::MoveSen);
  // Chooser places its object at the centre, so each button is moved afterwards, to x -200, 0 and
  // 200. The index is captured by value: a reference to the loop variable would dangle by the time
  // a button is pressed.
  for (int i = 0; i < 3; ++i) {
    auto& lang = Chooser("LangageBtn_" + std::to_string(i), panel, 2);
    lang.object().Get<platform::UiRect>()->SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 20});
    lang.theImage = lang.object().Get<platform::Image>();
    lang.object().Add<platform::Button>().onClick.Subscribe(lang.object(), [ref, i] {
      if (auto* p = ref.get()) p->PressLang(i);
    });
    o.LangageBtn.emplace_back(lang);
  }
  // The return type is spelled out because a plain lambda would deduce a value and try to copy the
  // object. Returning the button itself lets the ticks below be made as its children. The inner
  // handler copies `fn`, since the parameter is gone once the lambda returns.
  auto press = [&](const char* name, platform::Vec2 at, void (game::NewOptionScript::*fn)()) -> SceneObject& {
    return TappableButton(name, panel, o, [fn](game::NewOptionScript& n) { (n.*fn)(); }, at);
  };
  o.SSAO_Tick = UiObject("SSAO_Tick", press("SSAOBtn", {-300, -80}, &game::NewOptionScript::PressSSAO), {0, 0}, {40, 40});
  o.Vbull_Tick = UiObject("Vbull_Tick", press("VBulletBtn", {-100, -80}, &game::NewOptionScript::PressVBullet), {0, 0}, {40, 40});
  o.Tick = UiObject("Tick", press("EarthEyeBtn", {100, -80}, &game::NewOptionScript::PressEarthEye), {0, 0}, {40, 40});
  press("EarthEyeQuestBtn", {300, -80}, &game::NewOptionScript::PressEarthEyeQuest);
  auto& des = UiObject("EarthEyeDes", panel, {0, 0}, {600, 300});
  des.Add<platform::Image>();
  TappableButton("Exit", des, o, [](game::NewOptionScript& n) { n.PressExitEarthEyeQuest(); }, {270, 120});
  o.EarthEyeDes = des;
  press("UploadBtn", {-150, -200}, &game::NewOptionScript::PressUpload);
  press("DownloadBtn", {150, -200}, &game::NewOptionScript::PressDownload);
  // The confirmation's texts and both buttons are children of the box, so showing or hiding the
  // box moves them all together. The six text rows run from y 150 down to -100, which leaves the
  // buttons at -160 below the last one.
  auto& box = UiObject("LoadSaveBox", panel, {0, 0}, {700, 400});
  box.Add<platform::Image>();
  for (int i = 0; i < 6; ++i) o.Text_List.push_back(UiLabel("Text_" + std::to_string(i), box, {0, 150.0f - 50.0f * static_cast<float>(i)}, {600, 40}, ""));
  TappableButton("ConfirmLoad", box, o, [](game::NewOptionScript& n) { n.PressConfirmLoad(); }, {-150, -160});
  TappableButton("CancelLoad", box, o, [](game::NewOptionScript& n) { n.PressCancelLoad(); }, {150, -160});
  o.LoadSaveBox = box;
  o.LoadingMark = UiObject("LoadingMark", panel, {0, 0}, {100, 100});
}

// The player's profile page: level, experience, fame, hp, kills, income and balances.
void BuildProfilePage(SceneObject& page, game::ProfilePageScript& p) {
  auto& panel = UiObject("Panel", page, {0, 0}, {900, 600});
  panel.Add<platform::Image>();
  float y = 250;
  // Each call moves down 50 before placing its label, so the order of the calls is the order on
  // the page. Level lands at y 200 and Gems, the ninth line, at -200, just above the estate list
  // at -260. The experience bar is made by Picture and takes no row.
  auto line = [&](const char* name) {
    y -= 50;
    return platform::Ref<platform::Label>(UiLabel(name, panel, {0, y}, {500, 40}, ""));
  };
  p.Level = line("Level");
  p.Exp_txt = line("Exp_txt");
  p.Exp_bar = Picture("Exp_bar", panel);
  p.Fame = line("Fame");
  p.MaxHp = line("MaxHp");
  p.Killed = line("Killed");
  p.BossKilled = line("BossKilled");
  p.Income = line("Income");
  p.Coins = line("Coins");
  p.Gems = line("Gems");
  // The estates: a cell per building kind with how many the player owns, in
  // a horizontal list of copies of the hidden cell below.
  auto& estates = UiObject("Estates", panel, {0, -260}, {800, 70});
  // The mask clips the row to 800 by 70, so cells scrolled past its ends do not show over the
  // panel.
  estates.Add<platform::Mask>();
  auto& scroller = estates.Add<platform::RecycledList>();
  scroller.direction = platform::ListDirection::Horizontal;
  scroller.SetSpacing(10);
  auto& controller = estates.Add<game::EstateController>();
  controller.myScroller = scroller;
  // The pattern cell hangs on the panel, outside the list, so that it is neither clipped nor
  // scrolled as an entry. It is hidden once its fields are set.
  auto& tpl = UiObject("EstateCell", panel, {0, -260}, {150, 70});
  auto& cell = tpl.Add<game::EstateCell>();
  auto& icon = UiObject("Icon", tpl, {-45, 0}, {60, 60});
  auto& kinds = icon.Add<game::SpriteChooser>();
  kinds.theImage = icon.Add<platform::Image>();
  // Emptied first so that the estate kinds start at index 0: casino, hotel, weed, salon,
  // landscape. A kind's picture is chosen by its place in this list.
  kinds.item.clear();
  for (const char* kind : {"Estate_Casino", "Estate_Hotel", "Estate_Weed", "Estate_Salon", "Estate_Landscape"})
    kinds.item.push_back(std::make_shared<platform::Sprite>(platform::Sprite{kind, {60, 60}, nullptr}));
  cell.Icon = kinds;
  cell.Word = UiLabel("Word", tpl, {30, 0}, {90, 70}, "", 18);
  tpl.SetActive(false);
  controller.Cell = cell;
  p.controller = controller;
}

}  // namespace

// The skill tree: the page tabs, a grid of skill balls copied from a hidden
// ball, the picked skill's details and the upgrade and reset buttons.
void BuildSkillPage(SceneObject& page, game::SkillPageScript& s) {
  // This builder stands outside the unnamed namespaces, so other sources can link to it. It works
  // from `page` and `s` alone and needs nothing of the map screen around them.
  auto& panel = UiObject("Panel", page, {0, 0}, {1100, 650});
  panel.Add<platform::Image>();
  platform::Ref<game::SkillPageScript> ref(s);
  // Five tabs, 110 apart, from x -450 to -10. Each captures its own index by value and passes it
  // to PressPage, so PageBtn[i] is the tab that opens page i.
  for (int i = 0; i < 5; ++i) {
    auto& tab = Chooser("PageBtn_" + std::to_string(i), panel, 2);
    tab.object().Get<platform::UiRect>()->SetAnchoredPosition({-450.0f + 110.0f * static_cast<float>(i), 280});
    tab.theImage = tab.object().Get<platform::Image>();
    tab.object().Add<platform::Button>().onClick.Subscribe(tab.object(), [ref, i] {
      if (auto* p = ref.get()) p->PressPage(i);
    });
    s.PageBtn.emplace_back(tab);
  }
  auto& tree = UiObject("SkillTree", panel, {-200, -20}, {700, 560});
  s.SkillTreeLayout = tree.Add<platform::GridLayout>();
  // The grid and the balls' parent are the same object, so whatever is put under SkillBall_parent
  // is laid out as a cell. The pattern ball below hangs on the panel instead and takes up no cell.
  s.SkillBall_parent = tree;
  auto& ball = UiObject("SkillBall", panel, {0, 0}, {120, 120});
  auto& info = ball.Add<game::SkillIconInfo>();
  // Icon, mask and text sit under the ball's Scaler; the link line and ring are its siblings, so
  // scaling the inner part leaves those two as they are.
  info.Scaler = UiObject("Scaler", ball, {0, 0}, {120, 120});
  info.Icon = Picture("Icon", *info.Scaler);
  info.UnlockMask = UiObject("UnlockMask", *info.Scaler, {0, 0}, {120, 120});
  info.des = Text("des", *info.Scaler);
  info.LinkLine = UiObject("LinkLine", ball, {0, -70}, {8, 40});
  info.Ring = UiObject("Ring", ball, {0, 0}, {130, 130});
  ball.Add<platform::Image>();
  platform::Ref<game::SkillIconInfo> ballRef(info);
  ball.Add<platform::Button>().onClick.Subscribe(ball, [ballRef] {
    if (auto* b = ballRef.get()) b->PressThis();
  });
  ball.SetActive(false);
  s.SkillBall_pf = ball;
  // Placed on the panel and not in the tree, where the grid would lay it out as one more skill.
  s.Ring = UiObject("PickRing", panel, {0, 0}, {130, 130}).Get<platform::UiRect>();
  s.SkillInfo_Name = UiLabel("SkillInfo_Name", panel, {380, 200}, {300, 40}, "");
  s.SkillInfo_Icon = Picture("SkillInfo_Icon", panel);
  s.SkillInfo_Lv = UiLabel("SkillInfo_Lv", panel, {380, 100}, {300, 40}, "");
  s.SkillInfo_Des = UiLabel("SkillInfo_Des", panel, {380, 0}, {300, 120}, "");
  s.SkillInfo_Cost = UiLabel("SkillInfo_Cost", panel, {380, -100}, {300, 40}, "");
  s.SkillInfo_SkillPoint = UiLabel("SkillInfo_SkillPoint", panel, {380, -160}, {300, 40}, "");
  TappableButton("UpgradeBtn", panel, s, [](game::SkillPageScript& p) { p.PressUpgrade(); }, {320, -240});
  TappableButton("ResetBtn", panel, s, [](game::SkillPageScript& p) { p.PressReset(); }, {450, -240});
}

namespace {

// The map screen's pages: each built hidden with its fields set, as the
// scene holds it, then shown so that its creation runs; the screen hides
// them until their tabs are pressed.
constexpr platform::Vec2 kPageCloseAt{600, -330};
// Metres the map screen's mini map hangs above the street HUD's.
constexpr float kLargeMapAbove = 100;

void BuildTownPages(SceneObject& body, game::BigMapViewScript& s) {
  auto pageObject = [&body](const char* name) -> SceneObject& {
    auto& o = UiObject(name, body, {0, 0}, {1334, 750});
    o.SetActive(false);
    return o;
  };
  auto& profile = pageObject("ProfilePage");
  auto& profilePage = profile.Add<game::ProfilePageScript>();
  BuildProfilePage(profile, profilePage);
  s.profilePage = profilePage;
  auto& shop = pageObject("IAPPage");
  // BuildIAPShop adds the IAPShopScript to the object it is given; the next line dereferences the
  // result of Get unchecked, so the builder must keep putting the script on `root` itself.
  BuildIAPShop(shop);
  s.IAPPage = *shop.Get<game::IAPShopScript>();
  auto& option = pageObject("OptionPage");
  auto& optionPage = option.Add<game::NewOptionScript>();
  BuildOptionPage(option, optionPage);
  s.OptionPage = optionPage;
  auto& skill = pageObject("SkillPage");
  auto& skillPage = skill.Add<game::SkillPageScript>();
  BuildSkillPage(skill, skillPage);
  s.SkillPage = skillPage;
  // Each page's own close button in the screen's bottom corner.
  TappableButton("ProfileClose", profile, s, [](game::BigMapViewScript& v) { v.closeProfilePage(); }, kPageCloseAt);
  TappableButton("IAPShopClose", shop, s, [](game::BigMapViewScript& v) { v.CloseIAPShop(); }, kPageCloseAt);
  TappableButton("OptionClose", option, s, [](game::BigMapViewScript& v) { v.CloseOption(); }, kPageCloseAt);
  TappableButton("SkillClose", skill, s, [](game::BigMapViewScript& v) { v.CloseSkill(); }, kPageCloseAt);
  // By now the fields and the close buttons are in place. The BigMapView object above the pages is
  // still inactive here; BuildMapScreen switches it on as its last step.
  for (SceneObject* o : {&profile, &shop, &option, &skill}) o->SetActive(true);
  // The tabs along the screen's top, and its exit.
  struct Tab {
    const char* name;
    void (game::BigMapViewScript::*press)();
  };
  // The order of the table is the order on screen, from x -560 in steps of 130, so SkillTab ends
  // up at 90. The handlers copy the member pointer because this array is gone when a tab is
  // pressed.
  const Tab tabs[] = {{"BigMapTab", &game::BigMapViewScript::PressToBigMap},
                      {"MiniMapTab", &game::BigMapViewScript::PressToMiniMap},
                      {"ProfileTab", &game::BigMapViewScript::PressToProfile},
                      {"IAPShopTab", &game::BigMapViewScript::PressToIAPShop},
                      {"OptionTab", &game::BigMapViewScript::PressToOption},
                      {"SkillTab", &game::BigMapViewScript::PressToSkill}};
  float x = -560;
  for (const Tab& t : tabs) {
    TappableButton(t.name, body, s, [press = t.press](game::BigMapViewScript& v) { (v.*press)(); }, {x, 340});
    x += 130;
  }
  TappableButton("MapExit", body, s, [](game::BigMapViewScript& v) { v.PressExit(); }, {620, 340});
}

// The big map's grid positions, laid out as the links run west to east.
constexpr platform::Vec2 kPointAt[10] = {{-500, 0},  {-300, 0},  {-100, 100}, {-150, -150}, {100, 200},
                                         {50, -150}, {300, 50},  {250, -150}, {500, 100},   {450, -150}};

void BuildMapScreen(SceneObject& canvas) {
  canvas.Add<platform::UiRect>().SetSize({1334, 750});
  canvas.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  canvas.Add<platform::UiCanvas>();
  auto& screenObj = UiObject("BigMapView", canvas, {0, 0}, {1334, 750});
  // Its fields are set before it is created as the scene would have them.
  screenObj.SetActive(false);
  auto& s = screenObj.Add<game::BigMapViewScript>();
  s.Black = UiObject("Black", screenObj, {0, 0}, {1334, 750}).Get<platform::UiRect>();
  s.Scaler = UiObject("Scaler", screenObj, {0, 0}, {1334, 750}).Get<platform::UiRect>();
  SceneObject& body = s.Scaler->object();
  s.BigMap = UiObject("BigMap", body, {0, 0}, {1200, 650}).Get<platform::UiRect>();
  s.SmallMap = UiObject("SmallMap", body, {0, 0}, {1200, 650}).Get<platform::UiRect>();
  // The lines lie under the points, so that a tap on a point reaches it.
  s.Line_Parent = UiObject("Line_Parent", s.BigMap->object(), {0, 0}, {1200, 650});
  auto& points = UiObject("MapPoint_Parent", s.BigMap->object(), {0, 0}, {1200, 650});
  // The names count from 1 while kPointAt counts from 0: "MapPoint (1)" lies at (-500, 0) and
  // "MapPoint (10)" at (450, -150). Adding a place means extending both the loop and the table.
  for (int k = 1; k <= 10; ++k) {
    auto& place = UiObject(fmt::format("MapPoint ({})", k), points, kPointAt[k - 1], {96, 96});
    place.Add<platform::Image>();
  }
  s.MapPoint_Parent = points;
  auto& pointPf = UiObject("MapPoint_Pf", body, {0, 0}, {96, 96});
  BuildCityPoint(pointPf);
  pointPf.SetActive(false);
  s.MapPoint_Pf = pointPf;
  auto& line = UiObject("Line_pf", body, {0, 0}, {10, 22});
  line.Add<platform::Image>();
  auto& lineLook = line.Add<SpriteChooser>();
  lineLook.item = {Sprite("Route_Open"), Sprite("Route_Closed")};
  s.Line_pf = line.Add<game::MakeLine2D>();
  line.SetActive(false);
  s.MiddleTemp = SceneObject::Create("MiniMapMiddle");
  auto& scrollObj = UiObject("MiniScroll", s.SmallMap->object(), {0, 0}, {1200, 650});
  // A picture so that touches on the mini map land on its drag surface.
  scrollObj.Add<platform::Image>();
  auto& scroll = scrollObj.Add<platform::ScrollView>();
  // The content is larger than its 1200 by 650 window, which leaves 2800 of travel across and 3350
  // up and down.
  scroll.content = UiObject("Content", scrollObj, {0, 0}, {4000, 4000}).Get<platform::UiRect>();
  s.MiniScroll = scroll;
  platform::Ref<game::BigMapViewScript> screen(s);
  scroll.onValueChanged.Subscribe(scrollObj, [screen](platform::Vec2) {
    if (auto* v = screen.get()) v->MoveMap();
  });
  // The mini map's fingers: a tap (down and up without a drag or a second
  // finger) lets the guide line take a target; two fingers pinch.
  auto& fingers = scrollObj.Add<platform::EventTrigger>();
  fingers.Add(platform::EventTriggerType::PointerDown, [screen](platform::PointerEventData&) {
    if (auto* v = screen.get()) v->MiniPointerDown();
  });
  fingers.Add(platform::EventTriggerType::PointerUp, [screen](platform::PointerEventData&) {
    if (auto* v = screen.get()) v->MiniPointerUp();
  });
  fingers.Add(platform::EventTriggerType::Drag, [screen](platform::PointerEventData&) {
    if (auto* v = screen.get()) v->MiniPointerDrag();
  });
  auto& tips = TappableButton("tipsBtn", body, s, [](game::BigMapViewScript& v) { v.PressTipsList(); }, {600, 300});
  tips.Get<platform::UiRect>()->SetSize({60, 60});
  s.tipsBtn = tips.Get<platform::UiRect>();
  // Starts far above the 750-high screen, so the list is out of sight until something moves it.
  s.tipsList = UiObject("tipsList", body, {0, 3629}, {400, 500}).Get<platform::UiRect>();
  auto& info = UiObject("CityInfoPage", body, {0, 0}, {1334, 750});
  info.SetActive(false);
  auto& page = info.Add<game::CityInfoPageScript>();
  BuildInfoPage(info, page);
  s.cityInfoPage = page;
  BuildTownPages(body, s);
  // The street HUD's small map is the one whose icons lead the guide line;
  // the screen's own large map follows the map's centre it is moved to.
  if (auto* mini = platform::FindFirst<game::MiniMap>(true)) s.minimap_small = *mini;
  else platform::Log::Error("BigMapView: the street HUD has no minimap");
  // Must come after the search above: once this second MiniMap exists, FindFirst could return it
  // in place of the street HUD's.
  auto& large = PlaceMiniMap(scrollObj, "TownMiniMap");
  // The large map treats MiddleTemp as its player, so moving that bare object moves the view,
  // independently of where the real player stands.
  large.player = s.MiddleTemp;
  large.rotateMapWithPlayer = false;
  // Its icons are the ones a tap on the mini map picks for the guide line,
  // through the camera the player pinches.
  large.iconLayerNumber = game::MapGuideLine::kIconLayer;
  // Its camera and icon plane hang above the street map's, whose icons lie
  // at the same places: a ray from its camera meets its own icons first.
  large.extraHeight = kLargeMapAbove + large.extraHeight;
  s.minimap = large;
  // The camera is shared by the screen, which pinches it, and the guide line, which picks through
  // it; both must hold the same one or taps would be resolved against another view. Without a
  // camera both references are left as they were.
  if (auto* cam = large.miniMap_Camera.get() ? large.miniMap_Camera->Get<platform::Camera>() : nullptr) {
    s.CamII = *cam;
    if (auto* guide = platform::FindFirst<game::MapGuideLine>(true)) guide->theCamII = *cam;
    else platform::Log::Error("BigMapView: no guide line to pick through the mini map");
  }
  info.SetActive(true);
  // The screen comes last, after its pages, the city page, both mini maps and the camera are
  // assigned, so that its creation finds its fields filled.
  screenObj.SetActive(true);
}

std::string TownState() {
  std::string s;
  if (auto* town = game::BigMapCenter::GetInstance().get())
    s += fmt::format("town {} {}\n", town->GetCurrentMapPos(), town->GetCurrentCityId());
  if (auto up = game::StaticHelper::GetUserProfile())
    for (const auto& [key, city] : *up->getUserCityMap()) {
      if (!city) continue;
      for (const auto& [slot, b] : *city->getBuildingMap())
        if (b) s += fmt::format("b {} {} {} {:.3f}\n", key, slot, b->getLevel(), b->getStoredCoin());
    }
  return s;
}

}  // namespace

void PlaceTown(SceneObject& root) {
  auto& townObj = SceneObject::Create("BigMapCenter", &root.transform());
  // Held inactive while the villager patterns are assigned, so that the town centre's creation
  // sees them. A template that fails to load leaves its field unset and the rest goes on.
  townObj.SetActive(false);
  auto& town = townObj.Add<game::BigMapCenter>();
  if (auto pf = platform::Assets::LoadTemplate(std::string(kVillagerTemplate))) town.Villager_pf = pf;
  if (auto pf = platform::Assets::LoadTemplate(std::string(kVillagerCarTemplate))) town.VillagerCar_pf = pf;
  townObj.SetActive(true);
  // The town's sky switcher: two night skies, then two day skies.
  auto& sky = SceneObject::Create("VelkWeather", &root.transform()).Add<game::VelkWeather>();
  for (const char* name : {"Sky_Night_0", "Sky_Night_1", "Sky_Day_0", "Sky_Day_1"})
    sky.TheSky.push_back(std::make_shared<platform::Material>("Skybox", name));
  // The city view's director, filming the town for the city info page.
  PlaceCameraDirector(root, "BetterCameraManager_Earth", true);
  PlaceTownMissions(root);
  // The building popup.
  auto& popup = SceneObject::Create("BuildingBuyer");
  popup.Add<platform::UiRect>().SetSize({1334, 750});
  popup.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  popup.Add<platform::UiCanvas>();
  auto& buyer = popup.Add<game::BuildingBuyer>();
  // Two nested objects, Scaler around Move, let the popup be scaled and shifted independently; the
  // contents hang on the inner one and follow both.
  buyer.Scaler = UiObject("Scaler", popup, {0, 0}, {800, 500}).Get<platform::UiRect>();
  buyer.Move = UiObject("Move", buyer.Scaler->object(), {0, 0}, {800, 500}).Get<platform::UiRect>();
  SceneObject& panel = buyer.Move->object();
  buyer.Title = Text("Title", panel);
  buyer.Owner = Text("Owner", panel);
  buyer.Income = Text("Income", panel);
  buyer.Price = Text("Price", panel);
  // The buy-or-collect button with its label, and the popup's exit.
  auto& buyBtn = TappableButton("BuyBtn", panel, buyer, [](game::BuildingBuyer& b) { b.PressTheBtn(); }, {0, -210});
  buyBtn.Get<platform::UiRect>()->SetSize({240, 60});
  buyer.Btn_txt = Text("Btn_txt", buyBtn);
  TappableButton("BuyerExit", panel, buyer, [](game::BuildingBuyer& b) { b.PressExit(); }, {360, 210});
  auto& photo = UiObject("photo", panel, {0, 100}, {200, 140});
  photo.Add<platform::Image>();
  buyer.photo = photo.Add<game::SpriteSwitcher>();
  // Hides the contents and not the popup object, so the BuildingBuyer script on it stays active
  // and can show them later.
  buyer.Scaler->object().SetActive(false);
  // The map screen searches the scene for the street HUD's MiniMap and for the MapGuideLine, so
  // both must have been placed by now; a missing one is logged and left unlinked.
  BuildMapScreen(SceneObject::Create("TownMapCanvas"));
  // The root's start follows the profile's tutorial status.
  PlaceTownStart(root);
}

// Needs the shooter world to be registered already; otherwise it returns without changing
// anything. It registers a copy of that entry with three functions wrapped, each falling back to
// the stage's own behaviour when the town is not chosen.
void RegisterTownMaps() {
  const WorldEntry* shooter = Worlds::Find(kShooterWorld);
  if (!shooter) return;
  WorldEntry entry = *shooter;
  // The stage's function is captured by copy, as in the two wrappers below, so they do not depend
  // on the pointer from Find staying valid after Register. The stage is placed first because the
  // town hangs on its root object; if no such root is found, no town is placed.
  entry.placeRoot = [place = shooter->placeRoot] {
    if (place) place();
    if (!TownChosen()) return;
    if (SceneObject* root = platform::FindByName(kShooterRootObject)) PlaceTown(*root);
  };
  // The return type must be given, since the branches return unique pointers to different classes
  // and could not be deduced as one type. An entry without its own maker gets a plain WorldPlayer.
  entry.makePlayer = [make = shooter->makePlayer]() -> std::unique_ptr<WorldPlayer> {
    if (TownChosen()) return std::make_unique<TownPlayer>();
    return make ? make() : std::make_unique<WorldPlayer>();
  };
  // With the town off, the stage's hash passes through unchanged, so the wrapping does not alter
  // it. With the town on, the stage's hash and the town's text are joined and hashed together, so
  // a change in either changes the result. An entry without a hash counts as an empty string.
  entry.stateHash = [hash = shooter->stateHash] {
    const std::string stage = hash ? hash() : std::string();
    if (!TownChosen()) return stage;
    return platform::Md5Hex(stage + TownState());
  };
  Worlds::Register(std::move(entry));
}

}  // namespace content
