/*
 * Walks a new player through the account screen: a name at step 0, a skin at step 1, a mask at
 * step 2, then a confirm that writes the profile. NextButton checks the name and opens a yes-or-no
 * question at the last step; ConfirmButton writes the choices, closes the screen and lets the
 * waiting city load its map. The tests call these directly or press the real buttons, and step the
 * engine by hand because step changes, toasts and city loads take frames.
 */
#include <gtest/gtest.h>

#include <utility>

#include "PlayerInput.h"
#include "city/CharacterContent.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/ScreensContent.h"
#include "platform/render/Material.h"
#include "platform/ui/UiCanvas.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/GameController.h"
#include "platform/core/Assets.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {
namespace {

// The screen is assembled from bare parts, with a popup beside it whose messageText holds toasts
// and whose actionMessage holds the yes-or-no question. The profile is created before the screen,
// since confirming writes into it.
class NewAccount : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    auto& obj = platform::SceneObject::Create("setup");
    screen = &obj.Add<SetupNewAccountHandler>();
    screen->group = &platform::SceneObject::Create("group");
    screen->nameInputField = platform::SceneObject::Create("name").Add<platform::TextInput>();
    screen->nextButton = platform::SceneObject::Create("next").Add<platform::Button>();
    screen->preButton = platform::SceneObject::Create("pre").Add<platform::Button>();
    screen->stepButtonGroup = platform::SceneObject::Create("steps").Add<platform::UiGroup>();
    screen->maskSlot = &platform::SceneObject::Create("mask");
    screen->rotatePoint = &platform::SceneObject::Create("turn");
    // Each text is "t" plus its id, so an assertion can name the exact message: 5019 is the toast
    // for a refused name, 5027 the question at the last step.
    for (int32_t id : {5019, 5027, 1014, 1015}) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    popup = &platform::SceneObject::Create("popup").Add<PopupMessageHandler>();
    popup->miniGroup = &platform::SceneObject::Create("mini");
    popup->frame = platform::SceneObject::Create("frame").Add<platform::UiRect>();
    popup->messageText = platform::SceneObject::Create("msg").Add<platform::Label>();
    popup->canvasGroup = platform::SceneObject::Create("cg").Add<platform::UiGroup>();
    auto& box = platform::SceneObject::Create("box").Add<PopupMessageBoxData>();
    box.contant = box.object().Add<platform::Label>();
    popup->actionMessage = box;
  }
  // The city director: its start opens this screen for the new player; each
  // confirm after that starts the city, which loads one map.
  GameController& City() {
    // Empty builders under the names numbered 1 to 20 give the city something to load; the tests
    // count loads and look at nothing in the map.
    for (int n = 1; n <= 20; ++n)
      platform::Assets::RegisterTemplate(std::string(GameController::kCityFolder) + std::string(GameController::kCityName) +
                                             std::to_string(n),
                                         [](platform::SceneObject&) {});
    auto& c = platform::SceneObject::Create("GameController").Add<GameController>();
    Seconds(0.1f);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(screen->group->activeSelf());
    EXPECT_EQ(c.loadedMaps, 0);
    return c;
  }
  void TearDown() override { SaveDataManager::WaitForWriters(); }
  static void Seconds(float s) {
    // The cast drops a part frame and the added one makes up for it: 0.25 s is 15 + 1 = 16 frames.
    for (int i = 0; i < static_cast<int>(s * 60.0f) + 1; ++i) platform::Engine::Step(1.0f / 60.0f);
  }

  platform::TempFolder folder{"newaccount"};
  SetupNewAccountHandler* screen = nullptr;
  PopupMessageHandler* popup = nullptr;
  // The text the toast shows once it has opened.
  std::string Toasted() {
    Seconds(0.25f);
    return popup->messageText->text();
  }
};

TEST_F(NewAccount, CountryByTheSystemLanguage) {
  // "Unknown" has an index of its own, 40, while a language the lookup lacks, such as "Klingon",
  // falls back to 0.
  const std::pair<const char*, int32_t> cases[] = {{"Chinese", 43}, {"ChineseSimplified", 41},
                                                   {"ChineseTraditional", 42}, {"English", 10},
                                                   {"Unknown", 40}, {"Afrikaans", 1},
                                                   {"Vietnamese", 39}, {"Klingon", 0}};
  for (auto [language, index] : cases) EXPECT_EQ(SetupNewAccountHandler::getCountryIndex(language), index) << language;
}

TEST_F(NewAccount, NamesThatWouldBreakTheScoreRowsAreRefused) {
  // Separators, angle brackets, a tab and an empty name are refused; spaces and letters beyond
  // ASCII pass. Sixteen letters are still accepted and seventeen are too many.
  const std::pair<const char*, bool> cases[] = {{"Ann", true},         {"Zoë Ü", true},  {"a,b", false},
                                                {"a;b", false},        {"<b>x", false},  {"tab\there", false},
                                                {"", false},           {"abcdefghijklmnop", true},
                                                {"abcdefghijklmnopq", false}};
  for (auto [name, ok] : cases) EXPECT_EQ(SetupNewAccountHandler::IsValidName(name), ok) << name;
}

TEST_F(NewAccount, StepsNeedANameAndWaitForTheirTransitions) {
  screen->StartButton();
  Seconds(1.1f);
  screen->nameInputField->SetText("Al");
  // Two letters are too few and three are enough: the refused press leaves the step at 0 and shows
  // the toast.
  screen->NextButton(1);
  EXPECT_EQ(screen->currentStep, 0);
  EXPECT_EQ(Toasted(), "t5019");
  screen->nameInputField->SetText("Ali");
  screen->NextButton(1);
  EXPECT_EQ(screen->currentStep, 1);
  screen->NextButton(1);  // ignored until the transition ends
  EXPECT_EQ(screen->currentStep, 1);
  Seconds(1.1f);
  EXPECT_FALSE(screen->maskSlot->activeSelf());
  screen->NextButton(1);
  Seconds(0.7f);
  EXPECT_EQ(screen->currentStep, 2);
  EXPECT_TRUE(screen->maskSlot->activeSelf());
  // At the last step a further press asks for confirmation instead of moving on, so the step stays
  // at 2 while the question is open.
  screen->NextButton(1);
  EXPECT_TRUE(popup->IsActionMessageOpen());
  EXPECT_EQ(popup->actionMessage->contant->text(), "t5027");
  EXPECT_EQ(screen->currentStep, 2);
  popup->ActionMessageCallBack(false);  // declined: nothing written
  EXPECT_TRUE(StaticHelper::GetUserProfile()->getUserNewPlayer());
  // A declined question can be asked again; accepting it this time stores the name and clears the
  // new-player mark.
  screen->NextButton(1);
  popup->ActionMessageCallBack(true);
  EXPECT_FALSE(StaticHelper::GetUserProfile()->getUserNewPlayer());
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserDisplayName(), "Ali");
}

TEST_F(NewAccount, ChoicesWrapAndConfirmWritesTheProfile) {
  GameController& city = City();
  screen->nameInputField->SetText("Rider");
  // currentStep decides what SelectButton changes, the skin at 1 and the mask at 2, so the test
  // sets it directly and skips the transitions.
  screen->currentStep = 1;
  // Four skins wrap both ways: 0 - 1 gives 3, and 3 + 1 gives 0 again.
  screen->SelectButton(-1);
  EXPECT_EQ(screen->skinIndex, 3);
  screen->SelectButton(1);
  EXPECT_EQ(screen->skinIndex, 0);
  screen->SelectButton(1);
  screen->SelectButton(1);
  EXPECT_EQ(screen->skinTexture, "Texture/Skin/Skin_2");
  screen->currentStep = 2;
  screen->SelectButton(1);
  // Set before the confirm, which turns the system language into the stored country index: German
  // gives 15.
  platform::App::systemLanguage = "German";
  screen->ConfirmButton();
  const UserProfile& p = *StaticHelper::GetUserProfile();
  EXPECT_EQ(p.getUserDisplayName(), "Rider");
  EXPECT_FALSE(p.getUserNewPlayer());
  EXPECT_EQ(p.getUserSkinIndex(), 2);
  EXPECT_EQ(p.getUserMaskIndex(), 1);
  // The profile keeps the choice number 1, while the current mask reports an index of its own, 12.
  EXPECT_EQ(GameData::localCurrentMask()->getIndex(), 12);
  EXPECT_EQ(GameData::localPlayerInfoMap->at(0)->getUserIcon(), 2);
  EXPECT_EQ(GameData::localPlayerInfoMap->at(0)->getUserCountryIndex(), 15);
  EXPECT_FALSE(screen->group->activeSelf());
  Seconds(1.0f);
  EXPECT_EQ(city.loadedMaps, 1);
}

TEST_F(NewAccount, ConfirmGivesAFirstFloorWithoutTargetsItsThreeShops) {
  // A new profile holds no target shops; a floor that still has some keeps them.
  ASSERT_EQ(GameData::targetShopCount(), 0);
  GameController& city = City();
  // A count below one becomes three; counts of 1 and 2 stay.
  const std::pair<int32_t, int32_t> cases[] = {{0, 3}, {-1, 3}, {2, 2}, {1, 1}};
  for (auto [before, after] : cases) {
    // The previous pass cleared this mark, so each pass sets it again before confirming.
    StaticHelper::GetUserProfile()->setUserNewPlayer(true);
    GameData::setTargetShopCount(before);
    screen->nameInputField->SetText("Rider");
    screen->ConfirmButton();
    EXPECT_FALSE(StaticHelper::GetUserProfile()->getUserNewPlayer()) << before;
    EXPECT_EQ(GameData::targetShopCount(), after) << before;
    Seconds(1.0f);  // the city's start, which keeps these targets
  }
  // One load for each of the four confirms.
  EXPECT_EQ(city.loadedMaps, 4);
}

TEST_F(NewAccount, AnInvalidNameWritesNothing) {
  GameController& city = City();
  screen->nameInputField->SetText("a,b;c");
  screen->ConfirmButton();
  EXPECT_EQ(Toasted(), "t5019");
  EXPECT_TRUE(StaticHelper::GetUserProfile()->getUserNewPlayer());
  EXPECT_EQ(GameData::targetShopCount(), 0);
  Seconds(1.0f);
  EXPECT_EQ(city.loadedMaps, 0);
}

// The screen as the city scene holds it: its buttons take taps, the rig's
// mask slot follows the steps and the choices dress the model.
TEST_F(NewAccount, TheSceneScreenDressesItsCharacterAndShowsTheNameOnTheHud) {
  content::RegisterCharacterTemplates();
  auto& canvas = platform::UiCanvas::Create("canvas");
  auto& real = platform::SceneObject::Create("SetupNewAccount", &canvas.object()).Add<SetupNewAccountHandler>();
  content::BuildSetupNewAccountParts(real);
  auto& hud = platform::SceneObject::Create("hud").Add<InterfaceManager>();
  auto& info = platform::SceneObject::Create("playerInfo").Add<InterfaceInfoData>();
  info.nameText = platform::SceneObject::Create("name").Add<platform::Label>();
  hud.playerInfo = info;
  real.StartButton();
  ASSERT_TRUE(real.character);
  platform::MeshRenderer* mask = real.character->slot(HumanEquipmentType::Mask);
  ASSERT_NE(mask, nullptr);
  // The screen uses the rig's own mask object as its slot, so hiding the slot at step 0 hides the
  // mask on the model.
  EXPECT_EQ(real.maskSlot.get(), &mask->object());
  EXPECT_FALSE(mask->object().activeSelf());
  Seconds(1.1f);
  real.nameInputField->SetText("Ali");
  ASSERT_TRUE(content::PlayerInput::PressButton(real.nextButton->object()));
  Seconds(1.1f);
  EXPECT_EQ(real.currentStep, 1);
  EXPECT_TRUE(real.preButton->object().activeSelf());
  EXPECT_TRUE(real.tapArrows[1]->activeSelf());
  EXPECT_FALSE(real.tapArrows[0]->activeSelf());
  // One choice button serves both steps: at step 1 it changes the skin and at step 2, found once
  // and pressed again, the mask.
  platform::SceneObject* choice = content::PlayerInput::FindByPath("nextChoice");
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*choice));
  Seconds(0.1f);
  EXPECT_EQ(real.skinIndex, 1);
  // Fatal checks here, as the next lines dereference the body, its material and the texture.
  ASSERT_TRUE(real.character->body && real.character->body->material());
  const auto skin = real.character->body->material()->mainTexture();
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->name, "Skin_1");
  ASSERT_TRUE(content::PlayerInput::PressButton(real.nextButton->object()));
  Seconds(1.1f);
  EXPECT_EQ(real.currentStep, 2);
  EXPECT_TRUE(mask->object().activeSelf());
  ASSERT_TRUE(content::PlayerInput::PressButton(*choice));
  Seconds(0.1f);
  EXPECT_EQ(real.maskIndex, 1);
  ASSERT_TRUE(mask->material() && mask->material()->mainTexture());
  EXPECT_EQ(mask->material()->mainTexture()->name, "Mask_1");
  // Confirms without the question box and must also refresh the name label of the HUD, linked
  // through playerInfo.
  real.ConfirmButton();
  EXPECT_FALSE(real.group->activeSelf());
  EXPECT_EQ(info.nameText->text(), "Ali");
}

}  // namespace
}  // namespace game::testing
