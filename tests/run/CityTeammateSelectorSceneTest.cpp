// The runner's city scene, nothing replaced: the teammate screen opened on an
// empty seat opens the buddy selector, whose boxes each stand in a cell of
// their own inside the selector's view; a tap at any box's centre seats that
// box's buddy and closes the selector, and its close button takes its tap.
// The screen's own buttons (seats, close, remove, level-up, the empty
// seat's add button) stand apart on its rising panel and each does its
// action when tapped at its shown centre.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "PlayerInput.h"
#include "bot/BotHands.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TeammateViewBoxData.h"
#include "city/screens/TeammateViewDetailData.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TeammateViewSelectBuddyHandler.h"
#include "city/world/GameController.h"
#include "fx/UIClickEffectII.h"
#include "platform/ui/Input.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "tables/BuddyDatabase.h"
#include "tables/CarDatabase.h"
#include "tables/GameDatabase.h"

namespace {

using game::GameData;
using game::TeammateViewHandler;
using game::TeammateViewSelectBuddyHandler;

class CityTeammateSelectorScene : public testrun::CitySceneFixture {
 protected:
  void SetUp() override {
    CitySceneFixture::SetUp();
    LoadCity();
    // A three-seat car, every buddy owned and none seated.
    for (const auto& [id, row] : game::GameDatabase::carMap)
      if (row->getSeatSize() == 3) GameData::setLocalCurrentCar(id);
    ASSERT_EQ(TeammateViewHandler::SeatSize(), 3);
    for (const auto& [id, buddy] : *GameData::localBuddyMap) buddy->setHasUnlocked(true);
    for (int32_t s = 0; s < 4; ++s) TeammateViewHandler::Seat(s, -1);
  }

  template <typename F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  static TeammateViewSelectBuddyHandler* Selector() {
    TeammateViewHandler* team = TeammateViewHandler::instance.get();
    return team ? team->selectBuddyHandler.get() : nullptr;
  }
  static bool SelectorOpen() {
    TeammateViewSelectBuddyHandler* s = Selector();
    return s && s->group && s->group->activeInHierarchy();
  }
  // The HUD's team button tapped with seat 0 empty: the screen opens on it
  // and the empty seat opens the selector.
  void OpenSelectorByTaps() {
    TeammateViewHandler* team = TeammateViewHandler::instance.get();
    game::InterfaceManager* hud = game::InterfaceManager::instance.get();
    ASSERT_TRUE(team && hud && hud->teamButton);
    if (team->isOpen()) {
      team->CloseMenuButton();
      ASSERT_TRUE(FramesUntil([team] { return !team->isOpen(); }, 60));
    }
    team->currentView = 0;
    ASSERT_TRUE(content::PlayerInput::PressButton(*hud->teamButton));
    ASSERT_TRUE(FramesUntil([] { return SelectorOpen(); }, 60));
    Frames(20);  // the panel's opening and the grid's layout
  }
  static platform::Rect RectOf(const platform::SceneObject& o) { return o.Get<platform::UiRect>()->screenRect(); }
  static bool Inside(const platform::Rect& in, const platform::Rect& out) {
    constexpr float kSlack = 0.5f;
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.width <= out.x + out.width + kSlack &&
           in.y + in.height <= out.y + out.height + kSlack;
  }
  static bool Apart(const platform::Rect& a, const platform::Rect& b) {
    return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f || a.y + a.height <= b.y + 0.5f ||
           b.y + b.height <= a.y + 0.5f;
  }
  // The screen's shown, tappable button of that name (not the selector's).
  static platform::SceneObject* ScreenButton(const std::string& name) {
    TeammateViewHandler* team = TeammateViewHandler::instance.get();
    for (platform::Button* b : team->group->GetAllInChildren<platform::Button>())
      if (b->object().name() == name && b->IsInteractable() && !b->object().GetInParent<TeammateViewSelectBuddyHandler>())
        return &b->object();
    return nullptr;
  }
  static std::vector<game::TeammateViewBoxData*> ShownBoxes() {
    std::vector<game::TeammateViewBoxData*> out;
    for (const auto& box : Selector()->boxes)
      if (box && box->object().activeInHierarchy()) out.push_back(box.get());
    return out;
  }
};

TEST_F(CityTeammateSelectorScene, EveryBoxTakesATapAtItsCentreAndSeatsItsBuddy) {
  OpenSelectorByTaps();
  if (HasFatalFailure()) return;
  const size_t buddies = GameData::localBuddyMap->size();
  ASSERT_GE(buddies, 20u);
  std::vector<game::TeammateViewBoxData*> shown = ShownBoxes();
  ASSERT_EQ(shown.size(), Selector()->boxes.size() < buddies ? Selector()->boxes.size() : buddies);

  // Every box in a cell of its own, whole inside the selector's view.
  platform::ScrollView* scroll = Selector()->group->GetInChildren<platform::ScrollView>();
  EXPECT_NE(scroll, nullptr) << "the boxes scroll in a view";
  const platform::Rect view = RectOf(scroll ? scroll->object() : *Selector()->group);
  for (size_t a = 0; a < shown.size(); ++a) {
    const platform::Rect ra = RectOf(shown[a]->object());
    EXPECT_GT(ra.width, 60.0f) << a;
    EXPECT_TRUE(Inside(ra, view)) << "box " << a << " lies outside the view";
    for (size_t b = a + 1; b < shown.size(); ++b) {
      const platform::Rect rb = RectOf(shown[b]->object());
      const bool apart = ra.x + ra.width <= rb.x + 0.5f || rb.x + rb.width <= ra.x + 0.5f ||
                         ra.y + ra.height <= rb.y + 0.5f || rb.y + rb.height <= ra.y + 0.5f;
      EXPECT_TRUE(apart) << "boxes " << a << " and " << b << " overlap";
    }
  }

  // Each box in turn, the seat emptied and the selector opened again.
  std::set<int32_t> seated;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) {
      TeammateViewHandler::Seat(0, -1);
      OpenSelectorByTaps();
      if (HasFatalFailure()) return;
    }
    game::TeammateViewBoxData& box = *Selector()->boxes[i];
    ASSERT_TRUE(box.object().activeInHierarchy()) << i;
    ASSERT_TRUE(box.data) << i;
    const int32_t id = box.data->getId();
    ASSERT_TRUE(content::PlayerInput::IsOnTop(box.object())) << "box " << i << " is covered at its centre";
    ASSERT_TRUE(content::PlayerInput::PressButton(box.object())) << i;
    ASSERT_TRUE(FramesUntil([] { return TeammateViewHandler::Seated(0) >= 0; }, 30)) << i;
    EXPECT_EQ(TeammateViewHandler::Seated(0), id) << "box " << i << " seated another buddy";
    EXPECT_FALSE(SelectorOpen()) << i;
    seated.insert(id);
  }
  EXPECT_EQ(seated.size(), shown.size()) << "two boxes held one buddy";

  // A buddy in seat 1 leaves the list; the close button takes its tap.
  TeammateViewHandler::Seat(1, *seated.begin());
  TeammateViewHandler::Seat(0, -1);
  OpenSelectorByTaps();
  if (HasFatalFailure()) return;
  for (game::TeammateViewBoxData* box : ShownBoxes()) EXPECT_NE(box->data->getId(), *seated.begin());
  platform::SceneObject* close = nullptr;
  for (platform::Button* b : Selector()->group->GetAllInChildren<platform::Button>())
    if (b->object().name() == "CloseSelector") close = &b->object();
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*close));
  ASSERT_TRUE(content::PlayerInput::PressButton(*close));
  ASSERT_TRUE(FramesUntil([] { return !SelectorOpen(); }, 30));
  EXPECT_EQ(TeammateViewHandler::Seated(0), -1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Seats 0 and 1 hold buddies, seat 2 is empty: the screen opened by the
// HUD's team button shows its seats, close, remove and level-up buttons
// apart on its panel and the detail's parts apart inside the detail; each
// button does its action when tapped at its centre. The seat row and the
// close stay reachable while the selector is open over the detail.
TEST_F(CityTeammateSelectorScene, EveryButtonOfTheScreenStandsApartAndDoesItsActionWhenTapped) {
  std::vector<int32_t> ids;
  for (const auto& [id, buddy] : *GameData::localBuddyMap) ids.push_back(id);
  ASSERT_GE(ids.size(), 3u);
  TeammateViewHandler::Seat(0, ids[0]);
  TeammateViewHandler::Seat(1, ids[1]);
  GameData::AddCoin(1000000);
  GameData::displayCoin = GameData::coin();
  TeammateViewHandler* team = TeammateViewHandler::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(team && hud && hud->teamButton && team->detailInfo && team->frame);
  team->currentView = 0;
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->teamButton));
  ASSERT_TRUE(FramesUntil([team] { return team->isOpen(); }, 30));
  Frames(30);  // the panel's rise
  ASSERT_FALSE(SelectorOpen());
  EXPECT_FLOAT_EQ(team->frame->size().y, TeammateViewHandler::kFrameHeight);

  // The shown buttons: the three seats, the close, remove and level-up,
  // each whole on the risen panel, none over another, each on top.
  const platform::Rect panel = team->frame->screenRect();
  EXPECT_TRUE(Inside(panel, RectOf(team->object()))) << "the panel rises off the screen's panel";
  std::vector<platform::SceneObject*> shown;
  for (platform::Button* b : team->group->GetAllInChildren<platform::Button>())
    if (b->IsInteractable()) shown.push_back(&b->object());
  std::set<std::string> names;
  for (platform::SceneObject* o : shown) names.insert(o->name());
  EXPECT_EQ(names, (std::set<std::string>{"Seat0", "Seat1", "Seat2", "Close", "Remove", "LevelUp"}));
  for (size_t a = 0; a < shown.size(); ++a) {
    const platform::Rect ra = RectOf(*shown[a]);
    EXPECT_GE(ra.width * ra.height, 40.0f * 40.0f) << shown[a]->name();
    EXPECT_TRUE(Inside(ra, panel)) << shown[a]->name() << " lies off the panel";
    EXPECT_TRUE(content::PlayerInput::IsOnTop(*shown[a])) << shown[a]->name() << " is covered";
    for (size_t b = a + 1; b < shown.size(); ++b)
      EXPECT_TRUE(Apart(ra, RectOf(*shown[b]))) << shown[a]->name() << " overlaps " << shown[b]->name();
  }
  // The detail's pictures and texts, each in a place of its own inside it.
  game::TeammateViewDetailData& detail = *team->detailInfo;
  const platform::Rect detailRect = RectOf(detail.object());
  std::vector<const platform::SceneObject*> parts{&detail.starIcon->object(),    &detail.buddyName->object(),
                                                  &detail.gunTypeIcon->object(), &detail.gunTypeText->object(),
                                                  &detail.buddyLevel->object(),  &detail.attackText->object(),
                                                  &detail.levelupCostText->object(), detail.modelImage.get()};
  for (const char* name : {"Remove", "LevelUp"}) parts.push_back(ScreenButton(name));
  for (size_t a = 0; a < parts.size(); ++a) {
    ASSERT_NE(parts[a], nullptr) << a;
    EXPECT_TRUE(Inside(RectOf(*parts[a]), detailRect)) << parts[a]->name() << " lies off the detail";
    for (size_t b = a + 1; b < parts.size(); ++b)
      EXPECT_TRUE(Apart(RectOf(*parts[a]), RectOf(*parts[b]))) << parts[a]->name() << " overlaps " << parts[b]->name();
  }

  auto tap = [this](const std::string& name) {
    platform::SceneObject* o = ScreenButton(name);
    if (!o || !content::PlayerInput::IsOnTop(*o) || !content::PlayerInput::PressButton(*o)) return false;
    Frames(20);
    return true;
  };
  auto level = [](int32_t id) { return GameData::localBuddyMap->at(id)->getLevel(); };
  // Each tap and what it leaves: the viewed seat, the seats, the selector.
  struct Step {
    std::string button;
    int32_t view, seat0, seat2;
    bool selector;
  };
  const int32_t before = level(ids[0]);
  ASSERT_TRUE(tap("Seat1"));
  EXPECT_EQ(team->currentView, 1);
  ASSERT_TRUE(tap("Seat0"));
  EXPECT_EQ(team->currentView, 0);
  ASSERT_TRUE(tap("LevelUp"));
  EXPECT_EQ(level(ids[0]), before + 1) << "the level-up tap bought no level";
  EXPECT_EQ(level(ids[1]), 1);
  for (const Step& step : {Step{"Seat2", 2, ids[0], -1, true}, Step{"Seat0", 0, ids[0], -1, true},
                           Step{"Remove", 0, -1, -1, true}}) {
    if (SelectorOpen()) {
      // The seat row and the close stay clear of the selector.
      for (const char* name : {"Seat0", "Seat1", "Seat2", "Close"})
        EXPECT_TRUE(content::PlayerInput::IsOnTop(*ScreenButton(name))) << name << " under the selector";
      if (step.button == "Remove") {
        platform::SceneObject* close = nullptr;
        for (platform::Button* b : Selector()->group->GetAllInChildren<platform::Button>())
          if (b->object().name() == "CloseSelector") close = &b->object();
        ASSERT_TRUE(close && content::PlayerInput::PressButton(*close));
        ASSERT_TRUE(FramesUntil([] { return !SelectorOpen(); }, 30));
      }
    }
    ASSERT_TRUE(tap(step.button)) << step.button << " takes no tap";
    EXPECT_EQ(team->currentView, step.view) << step.button;
    EXPECT_EQ(TeammateViewHandler::Seated(0), step.seat0) << step.button;
    EXPECT_EQ(TeammateViewHandler::Seated(2), step.seat2) << step.button;
    EXPECT_EQ(SelectorOpen(), step.selector) << step.button;
  }
  // The empty seat's add button, once the selector is closed, opens it again.
  platform::SceneObject* closeSelector = nullptr;
  for (platform::Button* b : Selector()->group->GetAllInChildren<platform::Button>())
    if (b->object().name() == "CloseSelector") closeSelector = &b->object();
  ASSERT_TRUE(closeSelector && content::PlayerInput::PressButton(*closeSelector));
  ASSERT_TRUE(FramesUntil([] { return !SelectorOpen(); }, 30));
  ASSERT_TRUE(team->noneInfo->activeInHierarchy());
  ASSERT_TRUE(tap("AddBuddy")) << "the add button takes no tap";
  EXPECT_TRUE(SelectorOpen());
  ASSERT_TRUE(closeSelector && content::PlayerInput::PressButton(*closeSelector));
  ASSERT_TRUE(FramesUntil([] { return !SelectorOpen(); }, 30));

  ASSERT_TRUE(tap("Close"));
  EXPECT_TRUE(FramesUntil([team] { return !team->isOpen(); }, 30));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The level-up button sinks while a finger rests on it, pops when the
// finger lifts and the level is bought, then eases back to its size.
TEST_F(CityTeammateSelectorScene, TheLevelUpButtonSinksUnderTheFingerAndPopsOnTheBuy) {
  const int32_t id = GameData::localBuddyMap->begin()->first;
  TeammateViewHandler::Seat(0, id);
  GameData::AddCoin(1000000);
  GameData::displayCoin = GameData::coin();
  TeammateViewHandler* team = TeammateViewHandler::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(team && hud && hud->teamButton);
  team->currentView = 0;
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->teamButton));
  Frames(40);
  platform::SceneObject* levelUp = ScreenButton("LevelUp");
  ASSERT_TRUE(levelUp && content::PlayerInput::IsOnTop(*levelUp));
  ASSERT_NE(levelUp->Get<game::UIClickEffectII>(), nullptr);
  const int32_t level = GameData::localBuddyMap->at(id)->getLevel();
  const platform::Rect r = RectOf(*levelUp);
  platform::Input::PressTouch(content::PlayerInput::kTapFinger, {r.x + r.width / 2, r.y + r.height / 2});
  Frames(3);
  EXPECT_NEAR(levelUp->transform().localScale().x, 0.9f, 1e-4f) << "no sink under the finger";
  EXPECT_EQ(GameData::localBuddyMap->at(id)->getLevel(), level);
  platform::Input::ReleaseTouch(content::PlayerInput::kTapFinger);
  Frames(2);
  EXPECT_EQ(GameData::localBuddyMap->at(id)->getLevel(), level + 1);
  EXPECT_GT(levelUp->transform().localScale().x, 1.05f) << "no pop on the buy";
  Frames(20);
  EXPECT_NEAR(levelUp->transform().localScale().x, 1.0f, 1e-4f);
}

}  // namespace
