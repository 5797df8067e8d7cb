// The runner's city scene, nothing replaced: the teammate screen opened on an
// empty seat opens the buddy selector, whose boxes each stand in a cell of
// their own inside the selector's view; a tap at any box's centre seats that
// box's buddy and closes the selector, and its close button takes its tap.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "bot/BotHands.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TeammateViewBoxData.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TeammateViewSelectBuddyHandler.h"
#include "city/world/GameController.h"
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

class CityTeammateSelectorScene : public testrun::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    GameData::setLocalTutorialIndex(19);
    if (game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get(); setup && setup->group)
      setup->group->SetActive(false);
    game::GameController::instance->InitGame();
    Frames(90);
    game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get();
    if (daily && daily->group && daily->group->activeSelf()) {
      Frames(90);  // the window's punch
      for (platform::Button* b : daily->group->GetAllInChildren<platform::Button>())
        if (b->object().name() == "closeButton") {
          ASSERT_TRUE(content::PlayerInput::PressButton(b->object()));
        }
      Frames(10);
    }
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

}  // namespace
