// The town map screen: city points in their three looks with the mission
// badge, the big map's points and lines, the current city mark, the tips
// list, the pinch, the next mission target; and the town info page's
// numbers, layout and traffic.
#include "shooter/town/BigMapViewScript.h"

#include <gtest/gtest.h>

#include <string>

#include "data/UserSetting.h"
#include "fx/SpriteChooser.h"
#include "platform/base/TextFormat.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "profile/UserCity.h"
#include "profile/UserShop.h"
#include "rules/VelkFormula.h"
#include "shooter/run/MiniMap.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityInfoPageScript.h"
#include "shooter/town/MapGuideLine.h"
#include "shooter/worldmap/MakeLine2D.h"
#include "shooter/worldmap/NewMapPointScript.h"
#include "shooter/worldmap/UguiContainer.h"

namespace game::testing {
namespace {

using platform::SceneObject;

// The name is the sprite's identity here: checks read it back through Shown, so two sprites with
// one name could not be told apart.
std::shared_ptr<platform::Sprite> Sprite(const std::string& name) {
  auto s = std::make_shared<platform::Sprite>();
  s->name = name;
  s->size = {10, 10};
  return s;
}

// Entry i is named "<name>_i", so the sprite on show reveals the chosen index: "Skyline_8" means
// entry 8, counted from 0. The Image goes on the same object because Shown reads the sprite from
// there. The entry list is emptied first so that it holds exactly `sprites` entries.
SpriteChooser& Chooser(SceneObject& parent, const std::string& name, int32_t sprites) {
  auto& o = SceneObject::Create(name, &parent);
  o.Add<platform::Image>();
  auto& c = o.Add<SpriteChooser>();
  c.item.clear();
  for (int32_t i = 0; i < sprites; ++i) c.item.push_back(Sprite(name + "_" + std::to_string(i)));
  return c;
}

// Reads what is really drawn, the sprite of the Image beside the chooser, and not the chooser's
// own state. Without an Image or a sprite it gives "", which no named sprite equals.
std::string Shown(const SpriteChooser& c) {
  auto* image = c.object().Get<platform::Image>();
  return image && image->sprite() ? image->sprite()->name : "";
}

// A city point as the screen's template holds it.
void BuildPoint(SceneObject& root) {
  // Serves both a single point under test and the big map's template, so a part added to the point
  // script has to be created here once for both.
  auto& p = root.Add<NewMapPointScript>();
  auto child = [&root](const char* name) -> SceneObject& { return SceneObject::Create(name, &root); };
  p.switcher = child("Icon").Add<SpriteSwitcher>();
  p.UnknownIcon = child("Unknown");
  p.Name = child("Name").Add<platform::Label>();
  p.CharHead = child("Head");
  p.missionUI = child("Missions");
  // The number hangs below the badge and the level text below the lock, so hiding the parent hides
  // its text too and the tests need to look at the parent's active flag alone.
  p.missionNum = SceneObject::Create("Num", p.missionUI.get()).Add<platform::Label>();
  p.BossHead = child("Boss");
  p.Lock_UI = child("Lock");
  p.Lock_Lv = SceneObject::Create("Lv", p.Lock_UI.get()).Add<platform::Label>();
}

// Fixture for the screen tests: the run from RunTest plus the texts, the town object and the guide
// line. City, Level and Missions write the profile, Point and Screen build the objects that read
// it, so a test sets the profile first and calls Setup or a press afterwards.
class TownScreen : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // Texts 50001 to 50010 become Town1 to Town10, so a shown name tells which town was looked up.
    // Town numbers and grid positions differ: position 4 reads Town9 and position 6 is town 4.
    for (int32_t t = 1; t <= 10; ++t) GameLanguageManager::languageMap[50000 + t] = "Town" + std::to_string(t);
    for (int32_t k = 0; k < 5; ++k) GameLanguageManager::languageMap[16000000 + k] = "Kind" + std::to_string(k);
    GameLanguageManager::languageMap[15000022] = "Income";
    GameLanguageManager::languageMap[15000023] = "Profit";
    town = &SceneObject::Create("Town").Add<BigMapCenter>();
    guide = &SceneObject::Create("Guide").Add<MapGuideLine>();
  }
  // The key is the grid position, not the town number. The record is the profile's own, so writing
  // through the returned pointer changes what the next Setup reads.
  static std::shared_ptr<UserCity> City(int32_t key) { return At(*StaticHelper::GetUserProfile()->getUserCityMap(), key, "cities"); }
  static void Level(int32_t level) { StaticHelper::GetUserProfile()->setUserLevel(level); }
  // Writes all four slots at once, leaving no mission from earlier in the test; -1 marks a free
  // slot.
  static void Missions(int32_t key, std::array<int32_t, 4> ids) {
    for (int32_t slot = 0; slot < 4; ++slot) City(key)->getMissionMap()->at(slot)->setIntValue(ids[static_cast<size_t>(slot)]);
  }
  // Returns the script before any Setup; each call makes a new object, so points in several looks
  // can stand side by side in one test.
  NewMapPointScript& Point() {
    auto& o = SceneObject::Create("Point");
    BuildPoint(o);
    return *o.Get<NewMapPointScript>();
  }
  // The screen with its big map: ten placeholders and the templates.
  BigMapViewScript& Screen() {
    auto& o = SceneObject::Create("BigMapView");
    // The screen stays inactive while its references are filled, so nothing that runs on
    // activation meets an empty one.
    o.SetActive(false);
    auto& s = o.Add<BigMapViewScript>();
    auto rect = [&o](const char* name) { return platform::Ref<platform::UiRect>(SceneObject::Create(name, &o).Add<platform::UiRect>()); };
    s.Black = rect("Black");
    s.Scaler = rect("Scaler");
    s.BigMap = rect("BigMap");
    s.SmallMap = rect("SmallMap");
    s.tipsBtn = rect("TipsBtn");
    s.tipsList = rect("TipsList");
    auto& parent = SceneObject::Create("Points", s.BigMap.get() ? &s.BigMap->object() : nullptr);
    for (int32_t k = 1; k <= 10; ++k) {
      // The number in the holder's name runs from 1 to 10 like the city keys. The holder's own
      // Image is there to be removed when the big map is built, which the big map test checks.
      auto& holder = SceneObject::Create("MapPoint (" + std::to_string(k) + ")", &parent);
      holder.Add<platform::UiRect>().SetAnchoredPosition({100.0f * k, 0});
      holder.Add<platform::Image>();
    }
    s.MapPoint_Parent = parent;
    // The template gets the same parts as a single test point, so the points of the big map can be
    // checked through the same fields.
    auto& pf = SceneObject::Create("PointPf", &o);
    BuildPoint(pf);
    s.MapPoint_Pf = pf;
    s.Line_Parent = SceneObject::Create("Lines", &o);
    auto& line = SceneObject::Create("LinePf", &o);
    line.Add<platform::UiRect>();
    line.Add<platform::Image>();
    auto& lc = line.Add<SpriteChooser>();
    // The order matters: entry 0 is the open look and entry 1 the closed one, and the tests read
    // the names back to see which was chosen.
    lc.item = {Sprite("open"), Sprite("closed")};
    s.Line_pf = line.Add<MakeLine2D>();
    // Switched on once with every reference in place, then off again. Tests that need the screen
    // running have to activate it themselves or call its Setup.
    o.SetActive(true);
    o.SetActive(false);
    return s;
  }
  BigMapCenter* town = nullptr;
  MapGuideLine* guide = nullptr;
};

TEST_F(TownScreen, ACityPointShowsItsLookByLevelAndNeighbours) {
  Level(4);
  // Position 2 opens at 4: open.
  auto& open = Point();
  open.Setup(City(2));
  EXPECT_FALSE(open.isLocked);
  EXPECT_FALSE(open.Lock_UI->activeSelf());
  EXPECT_EQ(open.Name->text(), "Town2");
  // Position 4 (town 9) is next to the open position 2: known.
  Missions(4, {3, -1, 10012, 7});
  auto& known = Point();
  // Missions 3, 10012 and 7 fill three of the four slots and -1 leaves one free, hence "x3" below;
  // among them is one that brings up the boss head.
  known.Setup(City(4));
  EXPECT_TRUE(known.isLocked);
  EXPECT_FALSE(known.isUnknown);
  EXPECT_EQ(known.Name->text(), "Town9");
  EXPECT_TRUE(known.Name->object().activeSelf());
  // The level comes from position 4's record while the name comes from town 9. At user level 4 the
  // city stays locked until 12.
  EXPECT_EQ(known.Lock_Lv->text(), "Lv.12");
  EXPECT_TRUE(known.missionUI->activeSelf());
  EXPECT_EQ(known.missionNum->text(), "x3");
  EXPECT_TRUE(known.BossHead->activeSelf());
  // Position 6 (town 4): its neighbours 4 and 8 are locked: unknown.
  auto& unknown = Point();
  // An unknown city shows its own icon and hides everything that would tell about it: the name,
  // the lock with its level, the mission badge and the boss head.
  unknown.Setup(City(6));
  EXPECT_TRUE(unknown.isUnknown);
  EXPECT_TRUE(unknown.UnknownIcon->activeSelf());
  EXPECT_FALSE(unknown.Name->object().activeSelf());
  EXPECT_FALSE(unknown.Lock_UI->activeSelf());
  EXPECT_FALSE(unknown.missionUI->activeSelf());
  EXPECT_FALSE(unknown.BossHead->activeSelf());
  // Four free slots hide the badge.
  Missions(2, {-1, -1, -1, -1});
  // The same point is set up a second time, so Setup has to read the slots again and may not rely
  // on what it found on the first call.
  open.Setup(City(2));
  EXPECT_FALSE(open.missionUI->activeSelf());
  EXPECT_FALSE(open.BossHead->activeSelf());
}

TEST_F(TownScreen, TheBigMapBuildsItsPointsOnceAndMarksTheCurrentCity) {
  Level(10);
  // Set before the screen is built: the first big map takes the marked city from here, as the call
  // to SetCurrentCity below comes while there are no points to mark.
  town->CurrentMapId = 3;
  auto& s = Screen();
  // With an empty point list the call must neither fail nor build points.
  s.SetCurrentCity(3);  // before the first big map: nothing
  EXPECT_TRUE(s.pointList.empty());
  s.PressToBigMap();
  ASSERT_EQ(s.pointList.size(), 10u);
  EXPECT_EQ(s.lineList.size(), 11u);
  // pathDesList is keyed by the city a line leads to, so a city's entry gathers the lines that
  // change their look when it opens.
  EXPECT_EQ(s.pathDesList[4].size(), 2u);  // from 2 and from 3
  // Checks all ten points, so a second head left on elsewhere would fail as well as a missing one
  // on 3.
  for (int32_t k = 1; k <= 10; ++k) EXPECT_EQ(s.pointList[k]->CharHead->activeSelf(), k == 3) << k;
  EXPECT_EQ(s.pointList[4]->Name->text(), "Town9");
  // Lines to a locked city are drawn closed, to an open one open.
  EXPECT_EQ(Shown(*s.pathDesList[4][0]), "closed");
  // At level 10 position 2, which opens at 4, is open, while position 4 still waits for level 12.
  EXPECT_EQ(Shown(*s.pathDesList[2][0]), "open");
  // The placeholders lost their own image; the points are named by key.
  EXPECT_EQ(s.MapPoint_Parent->transform().GetChild(0).object().Get<platform::Image>(), nullptr);
  // A second press must reuse the points and lines. Building them again would leave 22 lines
  // instead of 11.
  s.PressToBigMap();
  EXPECT_EQ(s.pointList.size(), 10u);
  EXPECT_EQ(s.lineList.size(), 11u);
  // Moving the mark has two halves: the head on 3 goes off and the one on 7 comes on.
  s.SetCurrentCity(7);
  EXPECT_FALSE(s.pointList[3]->CharHead->activeSelf());
  EXPECT_TRUE(s.pointList[7]->CharHead->activeSelf());
}

TEST_F(TownScreen, TheTipsListMovesOnceForTwoQuickPresses) {
  auto& s = Screen();
  // Screen hands the object back inactive; it is switched on here so that the list's move can run.
  s.object().SetActive(true);
  s.PressTipsList();
  Seconds(0.2f);
  // This press comes 0.2 s into the first move and must be dropped. If it counted, the list would
  // be on its way back and tipsListOpened would be false below.
  s.PressTipsList();
  Seconds(0.4f);
  EXPECT_TRUE(s.tipsListOpened);
  // 0.6 s after the first press the move is over: the list rests at its open height and the button
  // is flipped upside down by a y scale of -1.
  EXPECT_FLOAT_EQ(s.tipsList->anchoredPosition().y, 4128);
  EXPECT_FLOAT_EQ(s.tipsBtn->object().transform().localScale().y, -1);
  // The move has ended, so this press is taken and brings the list back to its closed height.
  s.PressTipsList();
  Seconds(0.6f);
  EXPECT_FALSE(s.tipsListOpened);
  EXPECT_FLOAT_EQ(s.tipsList->anchoredPosition().y, 3629);
}

TEST_F(TownScreen, TheNextMissionTargetPrefersKind13) {
  auto& s = Screen();
  auto& mini = SceneObject::Create("SmallMini").Add<MiniMap>();
  s.minimap_small = mini;
  // An icon's kind is the number in its sprite name, with or without a further part: "icon-9-a" is
  // kind 9 and "icon-8" kind 8. The object is returned so that a test can compare it with the
  // guide's target.
  auto icon = [&mini](const std::string& sprite) {
    auto& o = SceneObject::Create(sprite);
    o.Add<platform::SpriteRenderer>().SetSprite(Sprite(sprite));
    mini.icons.emplace_back(o);
    return &o;
  };
  icon("icon-9-a");
  auto* boss = icon("icon-13-b");
  s.GetNextMissionTarget();
  // Kind 13 wins although the kind 9 icon was added first, so the search may not stop at the first
  // icon that fits.
  EXPECT_EQ(guide->pathTarget.get(), boss);
  mini.icons.clear();
  auto* a = icon("icon-8");
  auto* b = icon("icon-10-x");
  icon("icon-3-x");
  s.GetNextMissionTarget();
  // Kinds 8 and 10 both qualify and either may be chosen; kind 3 does not qualify and must not be.
  EXPECT_TRUE(guide->pathTarget.get() == a || guide->pathTarget.get() == b);
  mini.icons.clear();
  icon("icon-2-x");
  s.GetNextMissionTarget();
  // Kind 2 is no target, so the guide's target is emptied. Keeping the former one would lead the
  // player to an icon that is gone.
  EXPECT_EQ(guide->pathTarget.get(), nullptr);
}

TEST_F(TownScreen, PinchingToHalfTheDistanceDoublesTheCameraSize) {
  auto& s = Screen();
  auto& cam = SceneObject::Create("CamII").Add<platform::Camera>();
  cam.orthographicSize = 50;
  s.CamII = cam;
  auto& view = SceneObject::Create("Scroll");
  view.Add<platform::UiRect>();
  auto& scroll = view.Add<platform::ScrollView>();
  scroll.content = SceneObject::Create("Content", &view).Add<platform::UiRect>();
  s.MiniScroll = scroll;
  s.object().SetActive(true);
  platform::Input::PressTouch(0, {100, 100});
  platform::Input::PressTouch(1, {300, 100});
  // The frame makes both touches known before the pointer calls below, which start the pinch from
  // a distance of 200.
  Frames(1);
  // Called twice, once for each finger.
  s.MiniPointerDown();
  s.MiniPointerDown();
  platform::Input::MoveTouch(0, {150, 100});
  platform::Input::MoveTouch(1, {250, 100});
  Frames(1);
  // The size grows by old distance over new: the fingers went from 200 to 100 apart, so 50 * 200 /
  // 100 = 100.
  EXPECT_FLOAT_EQ(cam.orthographicSize, 100);
  EXPECT_FLOAT_EQ(scroll.content->size().x, 2400);
  // The scroll view is off during the pinch, so the two fingers do not drag the content at the
  // same time.
  EXPECT_FALSE(scroll.enabled());
  // Both fingers on one spot: no size from a zero distance.
  platform::Input::MoveTouch(1, {150, 100});
  // Finger 0 still rests at (150, 100), so the distance is now 0 and 200 / 0 would give no usable
  // size; the last good size has to stay.
  Frames(1);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 100);
}

// Adds the info page to the screen fixture. A building's level decides its cell: 1 is owned, 0 can
// be bought, -1 is locked. Building takes the grid position, as City does, and Cell the slot
// within the page.
class TownInfo : public TownScreen {
 protected:
  CityInfoPageScript& Page() {
    auto& o = SceneObject::Create("CityInfo");
    // Filled while inactive, like the screen, but left active at the end: the switch to active is
    // what makes the five cells, so Cell can be used before the first Setup.
    o.SetActive(false);
    auto& p = o.Add<CityInfoPageScript>();
    auto label = [&o](const char* name) { return platform::Ref<platform::Label>(SceneObject::Create(name, &o).Add<platform::Label>()); };
    p.Scaler = SceneObject::Create("Scaler", &o).Add<platform::UiRect>();
    p.Black = SceneObject::Create("Black", &o).Add<platform::UiRect>();
    p.Name_CityName = label("Name");
    p.Name_TotalProfit = label("TotalProfit");
    p.Name_Income = label("Income");
    p.Progress_Percent = label("Percent");
    p.Event_Title = label("Title");
    p.Event_Des = label("Des");
    p.Progress_Fill = SceneObject::Create("Fill", &o).Add<platform::Image>();
    p.City_city = Chooser(o, "Skyline", 10);
    p.City_Sun = Chooser(o, "Sun", 2);
    p.City_Moon = Chooser(o, "Moon", 2);
    p.bgColor = SceneObject::Create("Bg", &o).Add<platform::Image>();
    auto& layouts = SceneObject::Create("BPos", &o);
    // The order of creation is part of the test data: "city10" has to follow "city1", and the
    // default "city_d" has to be child 1, because the layout test finds it by that index.
    for (const char* name : {"city1", "city_d", "city10", "city9"}) {
      auto& l = SceneObject::Create(name, &layouts);
      // A cell's place tells its layout. Slot 3 lands at (1003, 0) in "city10", at (3, 9) in
      // "city9" and at (3, 0) in the other two.
      for (int32_t k = 0; k < 5; ++k)
        SceneObject::Create(std::to_string(k), &l).Add<platform::UiRect>().SetAnchoredPosition({std::string(name) == "city10" ? 1000.0f + k : k * 1.0f, std::string(name) == "city9" ? 9.0f : 0.0f});
    }
    p.City_BPos = layouts;
    auto& cell = SceneObject::Create("Cell", &o);
    auto& c = cell.Add<UguiContainer>();
    c.Rect = cell.Add<platform::UiRect>();
    c.Scaler = SceneObject::Create("CellScaler", &cell);
    // Entry 0 is the building's kind and entry 1 its amount: the waiting coins of an owned
    // building or the price of one for sale.
    c.Text_List = {SceneObject::Create("Kind", &cell).Add<platform::Label>(), SceneObject::Create("Price", &cell).Add<platform::Label>()};
    for (int32_t i = 0; i < 6; ++i) c.SpriteC_List.emplace_back(Chooser(cell, "Badge" + std::to_string(i), 2));
    // The order gives the indices the tests use: 0 not owned, 1 open, 2 locked.
    for (const char* n : {"NotOwned", "Open", "Locked"}) c.RectT_List.emplace_back(SceneObject::Create(n, &cell).Add<platform::UiRect>());
    p.Build_pf = c;
    p.Build_parent = SceneObject::Create("Cells", &o).Add<platform::UiRect>();
    p.Traffic_CarPf = SceneObject::Create("Car", &o).Add<platform::UiRect>();
    p.Traffic_CloudPf = SceneObject::Create("Cloud", &o).Add<platform::UiRect>();
    p.Traffic_CloudParent = SceneObject::Create("Clouds", &o).Add<platform::UiRect>();
    for (size_t i = 0; i < 4; ++i) {
      p.Traffic_Start[i] = SceneObject::Create("Start", &o).Add<platform::UiRect>();
      p.Traffic_End[i] = SceneObject::Create("End", &o).Add<platform::UiRect>();
      // Moves the lane's end away on x, so a car has a way to travel and is still under way when
      // the tests count cars.
      p.Traffic_End[i]->SetAnchoredPosition({500, 0});
      p.Traffic_CarLine[i] = SceneObject::Create("Lane", &o).Add<platform::UiRect>();
    }
    o.SetActive(true);
    return p;
  }
  static UserShop& Building(int32_t key, int32_t slot) { return *City(key)->getBuildingMap()->at(slot); }
  static UguiContainer& Cell(CityInfoPageScript& p, int32_t slot) { return *p.build_List.at(slot).get(); }
};

// Grid position 4 holds town 9: its name, skyline and layout, with record 4's numbers.
TEST_F(TownInfo, APositionShowsItsTownsLookAndItsOwnRecordsNumbers) {
  Building(4, 0).setLevel(1);
  // A fraction on purpose: the cell shows whole coins, rounded, so 12.6 reads "13" and not "12".
  Building(4, 0).setStoredCoin(12.6);
  Building(4, 1).setLevel(1);
  Building(4, 2).setLevel(0);
  Building(4, 4).setLevel(-1);
  auto& p = Page();
  ASSERT_EQ(p.build_List.size(), 5u);
  // Checked before Setup: the badge of a slot's kind is chosen when the cells are made. Slot 2
  // shows entry 3, not entry 2.
  EXPECT_TRUE(Cell(p, 2).SpriteC_List[3]->object().activeSelf());
  EXPECT_FALSE(Cell(p, 2).SpriteC_List[2]->object().activeSelf());
  p.Setup(City(4));
  EXPECT_EQ(p.Name_CityName->text(), "Town9");
  // Skylines are counted from 0, so town 9 takes entry 8.
  EXPECT_EQ(Shown(*p.City_city), "Skyline_8");
  // Slots 0 and 1 are owned out of five: 2 / 5 = 40%, and the bar's fill is the same share as 0.4.
  EXPECT_EQ(p.Progress_Percent->text(), "40%");
  EXPECT_FLOAT_EQ(p.Progress_Fill->fillAmount(), 0.4f);
  // The income is asked for record 4, the position, although the name and the skyline come from
  // town 9.
  EXPECT_EQ(p.Name_TotalProfit->text(), "Income: " + platform::TextFormat::Format("{0}", {StaticHelper::GetTotalIncomePerHour(4)}));
  EXPECT_EQ(p.Event_Title->text(), "No News");
  EXPECT_EQ(Cell(p, 0).Rect->anchoredPosition().y, 9.0f);  // town 9's layout
  EXPECT_EQ(Cell(p, 0).Text_List[1]->text(), "13");
  EXPECT_FALSE(Cell(p, 0).RectT_List[0]->object().activeSelf());
  EXPECT_EQ(Cell(p, 2).Text_List[1]->text(), platform::TextFormat::Format("{0}", {VelkFormula::GetBuildingPrice(Building(4, 2))}));
  EXPECT_TRUE(Cell(p, 2).RectT_List[0]->object().activeSelf());
  EXPECT_EQ(Shown(*Cell(p, 2).SpriteC_List[1]), "Badge1_1");
  EXPECT_TRUE(Cell(p, 4).RectT_List[2]->object().activeSelf());
  EXPECT_FALSE(Cell(p, 4).RectT_List[1]->object().activeSelf());
}

TEST_F(TownInfo, TownOnesLayoutSearchLetsTheLastMatchWin) {
  auto& p = Page();
  // The search goes by contained text and does not stop at the first hit, so town 1 ends on
  // "city10" and slot 3 stands at 1003 rather than 3.
  p.Setup(City(1));
  // "city10" holds "city" and "1" and comes after "city1".
  EXPECT_FLOAT_EQ(Cell(p, 3).Rect->anchoredPosition().x, 1003);
  p.Setup(City(2));  // no layout of town 2: the default
  EXPECT_FLOAT_EQ(Cell(p, 3).Rect->anchoredPosition().x, 3);
  // Without the default either the cells stay put and the fault is logged.
  platform::Log::Clear();
  // Child 1 is "city_d". With it gone neither a layout of town 2 nor the default is left to find.
  platform::DestroyNow(p.City_BPos->transform().children().at(1)->object());
  p.Setup(City(2));
  // The 3 is still the place from the Setup before: a missing layout leaves the cells alone and
  // does not throw them to zero.
  EXPECT_FLOAT_EQ(Cell(p, 3).Rect->anchoredPosition().x, 3);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(platform::Log::Contains("no building layout for town 2"));
  platform::Log::Clear();
}

TEST_F(TownInfo, ALockedSlotKeepsItsTextsAndClosingStopsTheTraffic) {
  // The slot starts buyable so that a price is written into the cell; locking it later can then
  // show whether the text survives.
  Building(3, 1).setLevel(0);
  auto& p = Page();
  p.Setup(City(3));
  const std::string price = Cell(p, 1).Text_List[1]->text();
  EXPECT_FALSE(price.empty());
  Building(3, 1).setLevel(-1);
  p.Setup(City(3));
  // A locked cell changes its panel but not its texts, so the old price is still in the label.
  EXPECT_EQ(Cell(p, 1).Text_List[1]->text(), price);
  EXPECT_TRUE(Cell(p, 1).RectT_List[2]->object().activeSelf());
  Seconds(1);
  // One car and one running tween after a second: the two lists go together, and closing has to
  // empty both.
  EXPECT_EQ(p.car_List.size(), 1u);
  EXPECT_EQ(p.tweenId.size(), 1u);
  EXPECT_GE(p.cloud_List.size(), 2u);
  p.PressExit();
  // Gives the closing move time to end; by then the page is inactive and cars, tweens and clouds
  // are gone.
  Seconds(1);
  EXPECT_FALSE(p.object().activeSelf());
  EXPECT_TRUE(p.car_List.empty());
  EXPECT_TRUE(p.tweenId.empty());
  EXPECT_TRUE(p.cloud_List.empty());
  // Reopening starts a new traffic at once.
  p.Setup(City(3));
  // Two frames are enough for the first car, so a reopened page does not wait out a pause left
  // from the closed one.
  Frames(2);
  EXPECT_EQ(p.car_List.size(), 1u);
}

// The screen over the street, with the info page open over the big map.
TEST_F(TownInfo, TheScreenOpensOverTheStreetAndTheBigMapTabFirstClosesTheInfoPage) {
  auto& s = Screen();
  auto& page = Page();
  s.cityInfoPage = page;
  s.Setup();
  Seconds(0.9f);
  EXPECT_TRUE(s.object().activeSelf());
  // The open screen holds the street's UI lock; closing it must give the lock back, or the player
  // would stay locked out of the street.
  EXPECT_TRUE(player->IsLockedStreetUI);
  s.PressToBigMap();
  Level(1);
  // Pressed again after the level change, because the points read the level when the big map is
  // opened or refreshed.
  s.PressToBigMap();
  s.pointList[1]->PressCity();  // open from the start
  EXPECT_TRUE(s.isCityInfo);
  Seconds(0.9f);
  EXPECT_TRUE(page.object().activeSelf());
  // With the info page open this press closes that page alone; the big map below stays up, as the
  // last check of this step shows.
  s.PressToBigMap();
  EXPECT_FALSE(s.isCityInfo);
  Seconds(0.9f);
  EXPECT_FALSE(page.object().activeSelf());
  EXPECT_TRUE(s.BigMap->object().activeSelf());
  // A known but locked city does nothing when pressed.
  s.pointList[2]->PressCity();
  // Position 2 opens at level 4 and the user is at 1, so the press opens no page.
  EXPECT_FALSE(s.isCityInfo);
  s.PressExit();
  Seconds(0.9f);
  EXPECT_FALSE(s.object().activeSelf());
  EXPECT_FALSE(player->IsLockedStreetUI);
  // Closing also closes an info page that was opened without a point press.
  s.Setup();
  Seconds(0.9f);
  // Opened directly, so isCityInfo stays false. The exit has to ask the page itself whether it is
  // open; going by the flag would leave it and its traffic running.
  page.Setup(City(1));
  Seconds(0.9f);
  ASSERT_TRUE(page.object().activeSelf());
  ASSERT_FALSE(s.isCityInfo);
  s.PressExit();
  Seconds(2);
  EXPECT_FALSE(page.object().activeSelf());
  EXPECT_TRUE(page.car_List.empty());
}

}  // namespace
}  // namespace game::testing
