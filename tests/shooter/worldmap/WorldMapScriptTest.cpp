/*
 * Builds a four-region world map by hand, moves the player's floor, presses map controls and
 * checks the points, lines, buttons and panel texts that result. The fixture wires the map's
 * fields; a test then sets the floor, calls Setup to build the points, and calls RefreshMap after
 * a later floor change. The floor is stored on up and not on the map, so a test must make one of
 * those calls before it looks at the map again. One test repeats the numbering checks on a map
 * cloned from the registered content template.
 */
#include "shooter/worldmap/WorldMapScript.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/RulesNotices.h"
#include "rules/VelkFormula.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/VelkDatabase.h"
#include "shooter/base/BaseFixture.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopJobQueue.h"

namespace game {
namespace {

class WorldMap : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    for (int32_t id : {11210000, 10000063, 10000060}) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    // The number before the colon is the speaker; the story test expects only the text after it to
    // be typed.
    for (int32_t n = 0; n <= 60; ++n) GameLanguageManager::languageMap[GameText::story_prefix + n] = "2:story" + std::to_string(n);
    for (int32_t i = 0; i < 200; ++i) {
      GameLanguageManager::languageMap[GameText::stageName_prefix + i] = "stage";
      GameLanguageManager::languageMap[GameText::challengeName_prefix + i] = "challenge";
    }
    room = &platform::SceneObject::Create("Room").Add<RealRoomScript>();
    auto& obj = platform::SceneObject::Create("WorldMap");
    // The map stays inactive while its fields are filled and is activated at the end of SetUp,
    // when the point template, region parents, line pattern and story typer are all in place.
    obj.SetActive(false);
    map = &obj.Add<WorldMapScript>();
    auto& tpl = platform::SceneObject::Create("Point", &obj);
    auto& point = tpl.Add<MapPointScript>();
    point.Tick = platform::SceneObject::Create("Tick", &tpl);
    point.Star = platform::SceneObject::Create("Star", &tpl);
    point.Lock = platform::SceneObject::Create("Lock", &tpl);
    point.Ring = platform::SceneObject::Create("Ring", &tpl);
    point.theButton = tpl.Add<platform::Button>();
    map->TheMapItem = tpl;
    // 54 + 41 + 41 + 25 = 161 points. Stage ids run on across the regions, so the four regions
    // start at ids 1, 55, 96 and 137.
    const int32_t counts[4] = {54, 41, 41, 25};
    for (int32_t r = 0; r < 4; ++r) {
      auto& parent = platform::SceneObject::Create("Region" + std::to_string(r), &obj);
      *map->MapParents()[r] = parent;
      *map->LineParents()[r] = platform::SceneObject::Create("Lines", &obj);
      map->Home.push_back(platform::SceneObject::Create("Home", &obj));
      map->TheStar.push_back(platform::SceneObject::Create("Star", &obj));
      for (int32_t k = 1; k <= counts[r]; ++k)
      {
        auto& holder = platform::SceneObject::Create("Point (" + std::to_string(k) + ")", &parent);
        // Points lie in a row 10 apart, which gives the line test round numbers: points 1 and 2
        // sit at x 10 and 20.
        holder.Add<platform::UiRect>().SetAnchoredPosition({10.0f * k, 0});
        holder.Add<platform::Image>();
      }
    }
    auto& challenges = platform::SceneObject::Create("Challenges", &obj);
    map->WorldMap_RepeatParent = challenges;
    for (int32_t n = 1; n <= 3; ++n)
      platform::SceneObject::Create("R" + std::to_string(n), &challenges).Add<platform::Image>();
    map->PlaneBtn.push_back(platform::SceneObject::Create("Plane", &obj));
    map->ArenaBtn.push_back(platform::SceneObject::Create("Arena", &obj));
    map->warningPanel = platform::SceneObject::Create("Warning", &obj);
    map->Side_FuelCost = platform::SceneObject::Create("Fuel", &obj).Add<platform::Label>();
    map->Side_Topic = platform::SceneObject::Create("Topic", &obj).Add<platform::Label>();
    auto& photo = platform::SceneObject::Create("Photo", &obj);
    photo.Add<platform::UiRect>();
    map->Side_Photo = photo.Add<platform::Image>();
    map->Side_Photo_SC = photo.Add<SpriteChooser>();
    map->Side_Photo_SC->theImage = map->Side_Photo;
    auto& line = platform::SceneObject::Create("Line", &obj);
    line.Add<platform::UiRect>();
    line.Add<platform::Image>();
    map->Line_pf = line.Add<MakeLine2D>();
    auto& story = platform::SceneObject::Create("Story", &obj);
    story.Add<platform::Label>();
    map->Story_speech = story.Add<SpeechTyper>();
    map->page = obj;
    obj.SetActive(true);
  }
  // k counts from 1 within the region, so Point(1, 1) is stage 55 and not stage 1. Usable only
  // once Setup has filled the lists.
  MapPointScript& Point(int32_t region, int32_t k) { return *map->PointLists()[region]->at(k); }
  MapPointScript& Challenge(int32_t n) { return *map->pointList_R.at(n); }
  void AtFloor(int32_t floor) { up->setUserCurrentFloor(floor); }
  RealRoomScript* room = nullptr;
  WorldMapScript* map = nullptr;
};

// Floor 10 shows stages 1 to 10 + 4 = 14. A visible stage need not be playable: stage 11 shows,
// but it is locked and its button is off.
TEST_F(WorldMap, PointsShowUpToFourStagesAfterTheFloor) {
  AtFloor(10);
  map->Setup();
  ASSERT_EQ(map->pointList.size(), 54u);
  ASSERT_EQ(map->pointList_IV.size(), 25u);
  EXPECT_EQ(Point(1, 1).id, 55);
  EXPECT_EQ(Point(3, 25).id, 161);
  EXPECT_EQ(Point(1, 1).object().name(), "55");
  for (int32_t k = 1; k <= 14; ++k) EXPECT_TRUE(Point(0, k).object().activeSelf()) << k;
  EXPECT_FALSE(Point(0, 15).object().activeSelf());
  EXPECT_FALSE(Point(1, 1).object().activeSelf());
  EXPECT_EQ(Point(0, 9).state, MapPointScript::State::Finished);
  EXPECT_EQ(Point(0, 10).state, MapPointScript::State::Next);
  EXPECT_EQ(Point(0, 11).state, MapPointScript::State::Locked);
  EXPECT_FALSE(Point(0, 11).theButton->interactable);
  EXPECT_FLOAT_EQ(Point(0, 11).transform().localScale().x, 0.75f);  // a repeat stage
  EXPECT_FLOAT_EQ(Point(0, 10).transform().localScale().x, 1.0f);   // a story stage
  EXPECT_FALSE(map->PlaneBtn[0]->activeSelf());
  EXPECT_FALSE(map->ArenaBtn[0]->activeSelf());
}

TEST_F(WorldMap, BuildingThePointsDropsTheHoldersOwnPictures) {
  AtFloor(10);
  map->Setup();
  for (int32_t r = 0; r < 4; ++r) {
    // Each point is a child of its holder. The holder must lose its Image but keep the UiRect,
    // which carries the position given in SetUp.
    platform::Transform* holder = Point(r, 1).transform().parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->object().Get<platform::Image>(), nullptr) << r;
    EXPECT_NE(holder->object().Get<platform::UiRect>(), nullptr) << r;
  }
  platform::Transform* challengeHolder = Challenge(2).transform().parent();
  ASSERT_NE(challengeHolder, nullptr);
  EXPECT_EQ(challengeHolder->object().Get<platform::Image>(), nullptr);
}

TEST_F(WorldMap, ArenaAndChallengesOpenByFloor) {
  AtFloor(19);
  map->Setup();
  EXPECT_FALSE(map->ArenaBtn[0]->activeSelf());
  // Floor 19 already opens challenges 1 and 2, although the arena needs one floor more.
  EXPECT_EQ(Challenge(1).state, MapPointScript::State::Next);
  EXPECT_EQ(Challenge(2).state, MapPointScript::State::Next);
  EXPECT_EQ(Challenge(3).state, MapPointScript::State::Locked);
  AtFloor(20);
  map->RefreshMap();
  EXPECT_TRUE(map->ArenaBtn[0]->activeSelf());
  // 29 is the last floor that keeps challenge 3 locked and 30 the first that opens it.
  AtFloor(29);
  map->RefreshMap();
  EXPECT_EQ(Challenge(3).state, MapPointScript::State::Locked);
  AtFloor(30);
  map->RefreshMap();
  EXPECT_EQ(Challenge(3).state, MapPointScript::State::Next);
  // Going back to a low floor locks a challenge again, so RefreshMap has to work out the state
  // anew and not just open things.
  AtFloor(5);
  map->RefreshMap();
  EXPECT_EQ(Challenge(1).state, MapPointScript::State::Locked);
}

TEST_F(WorldMap, ThePlaneMovesBetweenTheRegionsTheFloorOpens) {
  struct Case {
    int32_t floor;
    std::vector<int32_t> regions;  // after each press
  };
  // At floor 55 the plane shows, but a press stays in region 0; 56 opens the second region. At 140
  // the presses visit regions 1, 2 and 3 and then wrap to 0.
  const Case cases[] = {
      {55, {0, 0}},
      {56, {1, 0}},
      {100, {1, 2, 0}},
      {140, {1, 2, 3, 0}},
  };
  for (const Case& c : cases) {
    AtFloor(c.floor);
    // One map serves all the cases, so the region is put back to 0 before each Setup.
    map->region_Id = 0;
    map->Setup();
    EXPECT_TRUE(map->PlaneBtn[0]->activeSelf());
    for (int32_t want : c.regions) {
      map->PressPlane();
      EXPECT_EQ(map->region_Id, want) << c.floor;
      EXPECT_TRUE((*map->MapParents()[want])->activeSelf());
      for (int32_t r = 0; r < 4; ++r) {
        if (r != want) {
          EXPECT_FALSE((*map->MapParents()[r])->activeSelf());
        }
        // Stars mark the regions below the current one: in region 2, stars 0 and 1 are on while 2
        // and 3 are off, and in region 0 none is on.
        EXPECT_EQ(map->TheStar[r]->activeSelf(), r < want);
      }
    }
  }
}

TEST_F(WorldMap, AStageResetsTheDifficultyAndAChallengeKeepsIt) {
  AtFloor(40);
  map->Setup();
  map->PressStage(Challenge(1).object());
  EXPECT_TRUE(map->isChallenge);
  EXPECT_EQ(map->pressed_Id, 1);
  map->PressDiff(3);
  EXPECT_EQ(map->GetDiff(), 3);
  EXPECT_EQ(StageProgress::worldMapDifficulty, 3);
  // Going from one challenge to another keeps difficulty 3. The ordinary stage pressed later puts
  // both the map's value and the one in StageProgress back to 1.
  map->PressStage(Challenge(2).object());
  EXPECT_EQ(map->GetDiff(), 3);
  // The cost of challenge 2 comes from the reward row with key -2000, while a stage asks
  // StaticHelper by its id. The cast drops any decimals, as the label shows a whole number.
  EXPECT_EQ(map->Side_FuelCost->text(), std::to_string(static_cast<int32_t>(VelkDatabase::GetStageReward(-2000)->getFuelCost())));
  map->PressStage(Point(0, 7).object());
  EXPECT_FALSE(map->isChallenge);
  EXPECT_EQ(map->pressed_Id, 7);
  EXPECT_EQ(map->GetDiff(), 1);
  EXPECT_EQ(StageProgress::worldMapDifficulty, 1);
  EXPECT_EQ(map->Side_FuelCost->text(), std::to_string(StaticHelper::GetStageFuelCost(7)));
  EXPECT_TRUE(Point(0, 7).Ring->activeSelf());
  // The ring follows the selection across both lists, so pressing a stage must clear the ring of a
  // challenge.
  EXPECT_FALSE(Challenge(2).Ring->activeSelf());
}

TEST_F(WorldMap, PlayPaysTheFuelOrOpensTheFuelShop) {
  AtFloor(40);
  map->Setup();
  map->PressStage(Point(0, 7).object());
  int32_t cost = StaticHelper::GetStageFuelCost(7);
  int32_t max = VelkFormula::GetPlayerMaxFuel();
  auto& last = *StaticHelper::GetUserSetting(UserKey::LastRecoverFuelTime_Id);

  // One unit short: the press fails, sets the room's addResPage to 2 and takes nothing.
  StaticHelper::SetPlayerFuel(cost - 1);
  EXPECT_FALSE(map->PressPlay());
  EXPECT_EQ(room->addResPage, 2);
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), cost - 1);

  // Below the cap the recovery clock is left alone.
  last.setDoubleValue(OleIn(-100));
  // The stored time is read back instead of being worked out again, so the check after the press
  // can ask for exact equality.
  double before = last.getDoubleValue();
  // Fuel equal to the cost is enough and leaves 0.
  StaticHelper::SetPlayerFuel(cost);
  EXPECT_TRUE(map->PressPlay());
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), 0);
  EXPECT_EQ(last.getDoubleValue(), before);

  // At the cap the recovery period starts now.
  StaticHelper::SetPlayerFuel(max);
  EXPECT_TRUE(map->PressPlay());
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), max - cost);
  // The clock still held the value from OleIn(-100), so a time within 0.01 s of now shows that
  // this press wrote it.
  EXPECT_NEAR(ShopJobQueue::SecondsUntil(last.getDoubleValue()), 0.0, 0.01);

  // The arena always costs five.
  map->PressArena();
  // Exactly the arena's price, so the press must succeed and leave 0.
  StaticHelper::SetPlayerFuel(5);
  EXPECT_TRUE(map->PressPlay());
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), 0);
  EXPECT_EQ(map->Side_FuelCost->text(), "5");
}

TEST_F(WorldMap, AWinMovesTheSelectionToTheNextStageByLevel) {
  AtFloor(5);
  map->Setup();
  map->PressStage(Point(0, 4).object());
  // Floor 5 has already opened stage 5, so the level alone holds the selection back: level 4 keeps
  // it on stage 4, level 5 lets it move on.
  up->setUserLevel(4);
  map->AutoNextStage();
  EXPECT_EQ(map->pressed_Id, 4);
  up->setUserLevel(5);
  map->AutoNextStage();
  EXPECT_EQ(map->pressed_Id, 5);
  EXPECT_EQ(map->GetDiff(), 1);
  // The automatic move has to update the cost text and take the ring off the old stage, just as a
  // press would.
  EXPECT_EQ(map->Side_FuelCost->text(), std::to_string(StaticHelper::GetStageFuelCost(5)));
  EXPECT_FALSE(Point(0, 4).Ring->activeSelf());
}

TEST_F(WorldMap, TheEndPointCannotBeStarted) {
  AtFloor(161);
  map->Setup();
  map->PressStage(Point(3, 25).object());
  StaticHelper::SetPlayerFuel(100);
  // The fuel is still 100 afterwards, so the end point is refused before any payment is taken.
  EXPECT_FALSE(map->PressPlay());
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), 100);
}

}  // namespace
}  // namespace game

#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "shooter/base/BaseRoomContent.h"
#include "shooter/base/DisplayPanelScript.h"

namespace game {
namespace {

TEST_F(WorldMap, TheContentMapNumbersEveryStageAndChallenge) {
  content::RegisterBaseRoomTemplates();
  auto tpl = platform::Assets::LoadTemplate(ResourcePaths::kWorldMapTemplate);
  ASSERT_NE(tpl.get(), nullptr);
  platform::SceneObject& obj = platform::Clone(*tpl);
  auto* contentMap = obj.Get<WorldMapScript>();
  ASSERT_NE(contentMap, nullptr);
  // SetUp has already made a map of its own, so this also shows that the clone made later becomes
  // the instance.
  EXPECT_EQ(WorldMapScript::GetInstance().get(), contentMap);
  AtFloor(30);
  contentMap->Setup();
  // The ids follow from the template's own points: the first of region III is 54 + 41 + 1 = 96,
  // and the 25th of region IV is the end stage.
  EXPECT_EQ(contentMap->pointList_IV.at(25)->id, WorldMapScript::kEndStage);
  EXPECT_EQ(contentMap->pointList_III.at(1)->id, 96);
  EXPECT_EQ(contentMap->pointList_R.at(3)->state, MapPointScript::State::Next);
  EXPECT_TRUE(contentMap->ArenaBtn[0]->activeSelf());
  EXPECT_NE(platform::Assets::LoadTemplate(ResourcePaths::kDisplayPanelTemplate)->Get<DisplayPanelScript>(), nullptr);
}

TEST_F(WorldMap, LinesJoinTheVisiblePointsExceptWhereAPathBreaks) {
  up->setUserCurrentFloor(10);
  map->Setup();
  // Points 1 to 14 show: segments after 1 to 13, less the breaks after 5 and 13.
  ASSERT_EQ(map->lineList.size(), 11u);
  // The first line runs from x 10 to x 20, so it is 10 long and centred at 15.
  auto* first = map->lineList[0]->Get<MakeLine2D>();
  EXPECT_EQ(first->rect->size(), (platform::Vec2{10, 10}));
  EXPECT_EQ(first->rect->anchoredPosition(), (platform::Vec2{15, 0}));
  EXPECT_EQ(map->lineList[0]->transform().parent(), &map->Line_parent->transform());
  // Line_pf is the pattern for the drawn lines and must not show itself.
  EXPECT_FALSE(map->Line_pf->object().activeSelf());
  // A won stage draws them anew for the new floor.
  up->setUserCurrentFloor(11);
  map->RefreshMap();
  // Floor 11 shows 15 points, which gives 14 segments less the two breaks. Were the old lines
  // kept, the list would hold 11 + 12 = 23.
  EXPECT_EQ(map->lineList.size(), 12u);
}

TEST_F(WorldMap, AStoryStageTypesItsStoryInThePanel) {
  map->Setup();
  map->PressStage(Point(0, 4).object());
  // The first half second is enough for the panel to come out; the whole text must be there after
  // the second half.
  StepSeconds(0.5f);
  EXPECT_TRUE(map->Story_IsComeOut);
  StepSeconds(0.5f);
  // Story 2 (stage 4) is spoken by speaker 2.
  EXPECT_EQ(map->Story_speech->Target->text(), "story2");
}

}  // namespace
}  // namespace game
