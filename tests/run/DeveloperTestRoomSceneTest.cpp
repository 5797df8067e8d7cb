// The developers' test room as the runner's settings build it: its buttons
// tapped through the input system, its texts read once the taps and fades
// have run, the stage it starts set up by the shooter's own run frame; the
// device switch by the keyboard, the scrolling list and the sliding test
// beside it; and the room's own player playing a stage from it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "TestRoomPlayer.h"
#include "app/AlwaysTesting.h"
#include "app/ScrollController.h"
#include "app/TestAnimation.h"
#include "platform/device/Preferences.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Input.h"
#include "platform/ui/RecycledList.h"
#include "platform/ui/SafeArea.h"
#include "shooter/DeveloperTestScene.h"
#include "shooter/TestRoomOpening.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/run/RoomTestUI.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace {

using game::RoomTestUI;

class DeveloperTestRoomScene : public testrun::GameSceneFixture {
 protected:
  void Configure() override {
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set(content::kTestRoomSetting, "true");
  }
  RoomTestUI& Room() { return *RoomTestUI::instance.get(); }
  static std::string Shown(const platform::Ref<platform::Label>& label) { return label ? label->text() : "(none)"; }
  void Tap(const std::string& path) {
    platform::Transform* node = Room().object().transform().Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(content::PlayerInput::PressButton(node->object())) << path;
    Frames(3);
  }
  bool Marked(int gun) { return Room().Equiped[static_cast<size_t>(gun)]->activeSelf(); }
};

TEST_F(DeveloperTestRoomScene, TheRoomOpensInFrontWithANewDevicesZeros) {
  Frames(60);  // the cover's fade-out
  ASSERT_TRUE(RoomTestUI::instance);
  EXPECT_TRUE(Room().object().activeInHierarchy());
  EXPECT_FALSE(Room().Black->object().activeSelf());
  // Neither the HUD nor the base room lies over it.
  EXPECT_FALSE(game::BattleUIManager::GetInstance()->object().activeInHierarchy());
  auto* base = game::RealRoomScript::GetInstance().get();
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->isShown);
  EXPECT_FALSE(base->page && base->page->activeInHierarchy());
  EXPECT_EQ(platform::Preferences::GetString("TestGameData"), "0_0_0_0_0_0_0_0");
  EXPECT_EQ(Shown(Room().CurrentCoin), "$0");
  EXPECT_EQ(Shown(Room().UpLevel[0]), "Lv.0");
  EXPECT_EQ(Shown(Room().UpCoin[4]), "$10");
  EXPECT_EQ(Shown(Room().UpLevel[5]), "95");
  EXPECT_EQ(Shown(Room().MaxLevel), "0");
  EXPECT_EQ(Shown(Room().FlyLevel), "0");
  EXPECT_EQ(Shown(Room().FlyCost), "$0");
  EXPECT_TRUE(Marked(0) && Marked(1));
  EXPECT_FALSE(Marked(2) || Marked(3) || Marked(4));
  // With no coins a level-up takes nothing; with no stages the stage stays at 0.
  Tap(content::TestRoomLevelUpPath(0));
  Tap(content::kTestRoomStageUp);
  EXPECT_EQ(Shown(Room().UpLevel[0]), "Lv.0");
  EXPECT_EQ(Shown(Room().FlyLevel), "0");
  // The scrolling list, the slide and the device switch run beside it.
  auto lists = platform::FindAll<game::ScrollController>();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->myScroller->numberOfCells(), 10);
  EXPECT_FALSE(lists[0]->myScroller->activeCells().empty());
  auto slides = platform::FindAll<game::TestAnimation>();
  ASSERT_EQ(slides.size(), 1u);
  EXPECT_LT(slides[0]->transform().localPosition().x, slides[0]->startX);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(DeveloperTestRoomScene, TapsLevelEquipChooseAndStartTheStageWithTheRoomsHp) {
  Frames(60);
  ASSERT_TRUE(RoomTestUI::instance);
  // F7 on the keyboard moves the room's safe area to the next simulated device.
  auto* area = Room().object().transform().Find(content::kTestRoomPanel)->object().Get<platform::SafeArea>();
  ASSERT_NE(area, nullptr);
  platform::Input::PressKey(platform::KeyCode::F7);
  Frames(1);
  platform::Input::ReleaseKey(platform::KeyCode::F7);
  Frames(1);
  EXPECT_EQ(area->Sim, platform::SimDevice::NotchLeft);

  Tap(content::kTestRoomAddCoin);
  EXPECT_EQ(Shown(Room().CurrentCoin), "$" + std::to_string(content::kTestCoinGrant));
  Tap(content::TestRoomLevelUpPath(0));
  EXPECT_EQ(Shown(Room().UpLevel[0]), "Lv.1");
  EXPECT_EQ(Shown(Room().UpCoin[0]), "$12");
  Tap(content::TestRoomLevelUpPath(5));
  Tap(content::TestRoomLevelUpPath(5));  // 10 then 12
  EXPECT_EQ(Shown(Room().UpLevel[5]), "105");
  EXPECT_EQ(Shown(Room().CurrentCoin), "$68");
  // The submachine gun off, the shotgun in its slot; a third gun finds none.
  Tap(content::TestRoomEquipPath(1));
  Tap(content::TestRoomEquipPath(3));
  Tap(content::TestRoomEquipPath(4));
  EXPECT_TRUE(Marked(0) && Marked(3));
  EXPECT_FALSE(Marked(1) || Marked(2) || Marked(4));
  Tap(content::kTestRoomAddStages);
  EXPECT_EQ(Shown(Room().MaxLevel), std::to_string(content::kTestStageGrant));
  Tap(content::kTestRoomStageUp);
  Tap(content::kTestRoomStageUp);
  Tap(content::kTestRoomStageUp);
  Tap(content::kTestRoomStageDown);
  EXPECT_EQ(Shown(Room().FlyLevel), "2");
  EXPECT_EQ(Shown(Room().FlyCost), "$20");

  auto* run = game::FPSGameCanter::GetInstance().get();
  ASSERT_NE(run, nullptr);
  Tap(content::kTestRoomStart);
  EXPECT_EQ(Shown(Room().CurrentCoin), "$48");
  EXPECT_TRUE(Room().object().activeInHierarchy());  // behind its cover, fading in
  EXPECT_FALSE(run->isStageRun);
  Frames(160);  // the 1.5 s fade, the set-up, the HUD's own 0.6 s fade
  EXPECT_FALSE(Room().object().activeInHierarchy());
  EXPECT_TRUE(run->isStageRun);
  EXPECT_EQ(run->stage, 2);
  EXPECT_EQ(game::StageDramaScript::GetInstance()->GetInputStage(), 2);
  EXPECT_GT(run->CurrentTarget, 0.0f);
  auto* player = game::PlayerController::GetInstance().get();
  EXPECT_EQ(player->MaxHealth, 105.0f);
  EXPECT_EQ(Room().equipedGun1, 0);
  EXPECT_EQ(Room().equipedGun2, 3);
  auto* hud = game::BattleUIManager::GetInstance().get();
  EXPECT_TRUE(hud->object().activeInHierarchy());
  EXPECT_TRUE(hud->Stage_UI && hud->Stage_UI->activeInHierarchy());
  EXPECT_EQ(platform::Preferences::GetString("TestGameData"), "48_2_1_0_0_0_0_10");
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(DeveloperTestRoomScene, TheRoomsPlayerStartsItsStageAndPlaysItToTheEnd) {
  content::TestRoomPlayer roomPlayer;
  std::string why;
  ASSERT_TRUE(roomPlayer.SetGoal("played", why));
  for (int i = 0; i < 60 * 240 && !roomPlayer.done(); ++i) {
    roomPlayer.BeforeFrame();
    Step();
    roomPlayer.AfterFrame();
  }
  ASSERT_TRUE(roomPlayer.done());
  auto line = [&](const std::string& key) -> content::WorldPlayer::Value {
    for (auto& l : roomPlayer.SummaryLines())
      if (l.key == key) return l.value;
    return std::string("(missing)");
  };
  EXPECT_EQ(line("testRoom"), content::WorldPlayer::Value(int64_t{1}));
  EXPECT_EQ(line("roomF7Presses"), content::WorldPlayer::Value(int64_t{4}));
  EXPECT_EQ(line("roomSimDevice"), content::WorldPlayer::Value(int64_t{0}));  // round to the first
  EXPECT_EQ(line("roomGuns"), content::WorldPlayer::Value(std::string("0,3")));
  EXPECT_EQ(line("roomMaxHp"), content::WorldPlayer::Value(int64_t{100}));
  EXPECT_EQ(line("stagesPlayed"), content::WorldPlayer::Value(int64_t{1}));
  EXPECT_EQ(line("stage"), content::WorldPlayer::Value(int64_t{1}));
  const auto result = std::get<std::string>(line("stageResult"));
  EXPECT_TRUE(result == "won" || result == "lost") << result;
  // What the room stored: one coin grant, a level of the handgun and the HP, stage 1 paid.
  EXPECT_EQ(platform::Preferences::GetString("TestGameData"), "70_1_1_0_0_0_0_10");
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST(DeveloperTestRoomWiring, AMissingRoomIsALoggedErrorNotASkip) {
  platform::Engine::Reset();
  platform::Log::Clear();
  for (const auto& need : content::DeveloperTestNeeds()) EXPECT_FALSE(need.held()) << need.name;
  auto& root = platform::SceneObject::Create("KavoCenter");
  root.Add<content::TestRoomOpening>();
  for (int i = 0; i < 10; ++i) platform::Engine::Step(1.0f / 60);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

// The runner's option: a summary that says it was a test-room run, and no
// mix with another kind of run.
TEST(DeveloperTestRoomRunner, TheOptionOpensTheRoomAndRefusesOtherRunKinds) {
  platform::TempFolder data{"test-room-run"};
  auto run = [&](const std::string& args) {
    std::string out;
    FILE* pipe = popen((std::string(GAME_RUN_PATH) + " " + args + " --data " + data.path() + " 2>/dev/null").c_str(), "r");
    if (!pipe) return std::pair{-1, out};
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
  };
  const auto [code, out] = run("--world shooter --test-room --seconds 8 --json");
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("\"testRoom\":1"), std::string::npos) << out;
  EXPECT_NE(out.find("\"roomStarts\":1"), std::string::npos) << out;
  for (const char* other : {"--town", "--arena", "--challenge 1"})
    EXPECT_EQ(run(std::string("--world shooter --test-room ") + other).first, 2) << other;
}

}  // namespace
