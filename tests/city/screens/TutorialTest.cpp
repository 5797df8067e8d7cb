/*
 * Runs the tutorial layer and checks which step shows what, when the saved index moves on and when
 * the layer closes. The index in GameData decides which tutorial may start; the manager's status
 * and _currentStep then track the running one. Step 0 runs at the start, and an accepted press,
 * the player's or the tutorial's own timed one, runs the next step. Presses are dropped until the
 * message box or focus frame has finished growing, so tests let frames pass before they press.
 * Battle, menus, garage and notices are added just in the tests that need them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "city/screens/TutorialContent.h"
#include "app/GameStartUpManager.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/CharacterContent.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/CatalogueScreensContent.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/MenuViewDetailBoxData.h"
#include "tables/CarDatabase.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/TutorialManager.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "rules/Formula.h"
#include "shooter/run/CarController.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using Status = BattleManager::Status;

// A car that records what the director and the tutorial asked of it.
class HeldCar : public CityCarLink {
 public:
  // Stop and continue move the status as well as the counter, so a test can read both the car's
  // state and how often it was asked.
  void StopGame() override { status = AIStatus::Waiting; ++stops; }
  void ContinueGame() override { status = AIStatus::Idle; ++continues; }
  void InitBossStage() override { status = AIStatus::WaitingForInitBoss; }
  void InitPoliceStage() override {}
  void InitResetFloor() override {}
  void SetAgentStopped(bool) override {}
  void WarpToRandomRespawnPoint() override {}
  int stops = 0, continues = 0;
};

// Holds a freshly built tutorial layer. car stays null until Battle has run, and each further
// Battle call points it at a new car.
class Tutorial : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // Each text is its own id, so a test that expects t8012 names the message shown.
    for (int32_t id = 8000; id < 8230; ++id) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    tutorial = &content::BuildTutorial(SceneObject::Create("ui"));
    Frames(1);
  }
  // Frames are 1/60 s. The added half rounds to the nearest frame: 0.25 s gives 15 and 1.05 s
  // gives 63.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // A player's press once the message and the frame have grown.
  void Press() {
    // Waits up to 240 frames, 4 s, for the manager to accept a press. A timeout fails and returns
    // from Press without pressing, but the calling test goes on.
    for (int i = 0; i < 240 && !tutorial->_canSkipTutorMsg; ++i) Frames(1);
    ASSERT_TRUE(tutorial->_canSkipTutorMsg);
    tutorial->NextButton();
  }
  void PressTimes(int n) {
    for (int i = 0; i < n; ++i) Press();
  }
  std::string Text() const { return tutorial->tutorMsgText->text(); }
  // A null Ref counts as hidden. activeSelf ignores parents, so an object inside a hidden parent
  // can still count as shown.
  bool Shown(const platform::Ref<SceneObject>& o) const { return o && o->activeSelf(); }
  template <typename T>
  bool Shown(const platform::Ref<T>& c) const {
    return c && c->object().activeSelf();
  }
  // Builds the smallest fight: a recording car, one player and one staff enemy. The player's
  // current hp is reset after InitPlayer, once its values are in.
  BattleManager& Battle() {
    auto& b = SceneObject::Create("BattleManager").Add<BattleManager>();
    car = &SceneObject::Create("car").Add<HeldCar>();
    b.car = platform::Ref<CityCarLink>(car);
    auto& p = SceneObject::Create("player").Add<HumanController>();
    p.roleType = RoleType::Player;
    p.InitPlayer(100, 10, 0, 0, 0, 0, 0, 0);
    p.ResetCurrentHp();
    b.players = {platform::Ref<HumanController>(p)};
    auto& e = SceneObject::Create("staff").Add<HumanController>();
    e.roleType = RoleType::Emeny;
    e.TestingInitEmeny(0, StrengthType::None);
    b.enemys.emplace_back(e);
    return b;
  }

  TutorialManager* tutorial = nullptr;
  HeldCar* car = nullptr;
};

TEST_F(Tutorial, StartsOnlyTheTutorialTheIndexNames) {
  struct Case {
    int32_t index;
    TutorialType type;
    bool skip;
    bool starts;
  };
  const Case cases[] = {
      {5, TutorialType::HowToUseAndLevelUpWeapon, false, false},  // floor 4 with the index still at 5
      {6, TutorialType::HowToUseAndLevelUpWeapon, false, true},
      {6, TutorialType::HowToUseAndLevelUpWeapon, true, false},  // the developer skip setting
      {18, TutorialType::Done, false, false},                    // above 17: only the layer is reset
  };
  auto& startUp = SceneObject::Create("startUp").Add<GameStartUpManager>();
  for (const Case& c : cases) {
    GameData::setLocalTutorialIndex(c.index);
    startUp.isSkipTutor = c.skip;
    // Closes what the last case left and plants Introduction and step 7. A refused start must
    // leave the status as it is; a value that a start would set itself could not show that.
    tutorial->CloseTutorialButton();
    tutorial->status = TutorialType::Introduction;
    tutorial->_currentStep = 7;
    EXPECT_EQ(tutorial->StartTutorial(c.type), c.starts) << c.index;
    EXPECT_EQ(Shown(tutorial->group), c.starts) << c.index;
    EXPECT_EQ(tutorial->status, c.starts ? c.type : TutorialType::Introduction) << c.index;
    // A start runs step 0 and leaves the counter at 1. A refusal keeps the planted 7, as with
    // index 5, except above 17, where index 18 brings the counter to 0 while the status stays.
    const int32_t step = c.starts ? 1 : (c.index > 17 ? 0 : 7);
    EXPECT_EQ(tutorial->_currentStep, step) << c.index;
    EXPECT_EQ(GameData::localTutorialIndex(), c.index);
  }
  startUp.isSkipTutor = false;

  // The capture tutorials have their own bounds and never compare the type.
  GameData::setLocalTutorialIndex(17);
  // 17 is too low for the button tutorial, which starts at 18; 18 is in turn too low for the
  // capture tutorial, which starts at 19.
  tutorial->InitOpenUIPvpTutorial();
  EXPECT_NE(tutorial->status, TutorialType::OpenUIPvpButton);
  GameData::setLocalTutorialIndex(18);
  tutorial->InitCapturePvpTutorial();
  EXPECT_NE(tutorial->status, TutorialType::HowToPvp);
  GameData::setLocalTutorialIndex(19);
  tutorial->InitCapturePvpTutorial();
  EXPECT_EQ(tutorial->status, TutorialType::HowToPvp);
  EXPECT_EQ(Text(), "t8100");
}

TEST_F(Tutorial, MasksOfTheIndexHideShowDimAndRestore) {
  auto& hidden = SceneObject::Create("hidden");
  auto& revealed = SceneObject::Create("revealed");
  revealed.SetActive(false);
  auto box = [](const char* name, float alpha, bool interactable) -> BaseBoxData& {
    auto& b = SceneObject::Create(name).Add<BaseBoxData>();
    b.canavsGroup = b.object().Add<platform::UiGroup>();
    b.canavsGroup->SetAlpha(alpha);
    b.canavsGroup->interactable = interactable;
    b.baseBetterOutline = b.object().Add<platform::Image>();
    b.baseBetterOutline->SetEnabled(interactable);
    return b;
  };
  // Both boxes begin in the state opposite to the expected one, so a mask that is not applied
  // fails every check on it.
  BaseBoxData& dimmed = box("dimmed", 1.0f, true);
  BaseBoxData& restored = box("restored", 0.3f, false);
  TutorialInterfaceData& data = tutorial->dataBoxes[4];
  data.inactiveUIs = {hidden};
  data.activeUIs = {revealed};
  data.inactiveUIBoxes = {dimmed};
  data.activeUIBoxes = {restored};

  GameData::setLocalTutorialIndex(4);
  tutorial->LoginInitTutorialUI();  // a login restores the masks without starting tutorial 4
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_TRUE(revealed.activeSelf());
  EXPECT_FLOAT_EQ(dimmed.canavsGroup->alpha(), 0.3f);
  EXPECT_FALSE(dimmed.canavsGroup->interactable);
  EXPECT_FALSE(dimmed.baseBetterOutline->enabled());
  EXPECT_FLOAT_EQ(restored.canavsGroup->alpha(), 1.0f);
  EXPECT_TRUE(restored.canavsGroup->interactable);
  EXPECT_TRUE(restored.baseBetterOutline->enabled());
  EXPECT_FALSE(Shown(tutorial->group));
}

TEST_F(Tutorial, IntroductionWaitsForTheStoryCameraAndHandsOverToTheCharacter) {
  GameData::setLocalTutorialIndex(0);
  tutorial->LoginInitTutorialUI();
  EXPECT_EQ(tutorial->status, TutorialType::Introduction);
  EXPECT_TRUE(Shown(tutorial->storyCamera));
  EXPECT_EQ(tutorial->storyCamera->object().transform().position(), TutorialManager::kStoryCameraStart);
  // The two waits bracket the camera's 4 s: nothing at 3.9 s, the box at 4.1 s.
  Seconds(3.9f);
  EXPECT_FALSE(Shown(tutorial->uiMsgBoxGroup));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(tutorial->uiMsgBoxGroup));
  EXPECT_EQ(Text(), "t8001");
  // The counter names the next step: step 0 ran at the login and step 1 brought this message, so
  // the next press runs step 2.
  EXPECT_EQ(tutorial->_currentStep, 2);

  // A press while the box still grows is dropped.
  tutorial->NextButton();
  EXPECT_EQ(tutorial->_currentStep, 2);
  EXPECT_EQ(Text(), "t8001");
  Press();
  EXPECT_EQ(Text(), "t8002");
  Press();  // step 3: the character opening starts at once
  EXPECT_EQ(GameData::localTutorialIndex(), 1);
  EXPECT_EQ(tutorial->status, TutorialType::CharacterOpening);
  EXPECT_FALSE(Shown(tutorial->storyCamera));
  EXPECT_TRUE(Shown(tutorial->characterAnimatior));
  // Stops 0.1 s short of the opening's length and then goes 0.1 s past it, so the index must move
  // to 2 inside that gap.
  Seconds(content::kCharacterOpeningLength - 0.1f);
  EXPECT_EQ(GameData::localTutorialIndex(), 1);
  Seconds(0.2f);
  EXPECT_EQ(GameData::localTutorialIndex(), 2);
  EXPECT_FALSE(Shown(tutorial->characterAnimatior));
  EXPECT_FALSE(Shown(tutorial->group));
}

TEST_F(Tutorial, FocusFrameShrinksOntoThePointAndOnlyAHeldFocusShowsTheArrow) {
  const platform::Vec3 at{120, -40, 0};
  // Both rounds begin from a disabled focus, so the second does not inherit the first one's frame
  // or arrow. The 0.6 s lets the disabling finish before the frame is read.
  for (bool hold : {true, false}) {
    tutorial->DisableTutorFocus();
    Seconds(0.6f);
    EXPECT_FALSE(Shown(tutorial->uiFocusFrame));
    EXPECT_TRUE(Shown(tutorial->msgBoxNextButton));
    tutorial->EnableTutorFocus(hold, at, 2.0f);
    SceneObject& frame = *tutorial->uiFocusFrame;
    EXPECT_TRUE(frame.activeSelf());
    EXPECT_EQ(TutorialManager::HudPosition(frame), at);
    EXPECT_FLOAT_EQ(frame.transform().localScale().x, TutorialManager::kFocusFarScale);
    // A held focus takes the message box's button away, so the press has to come through the
    // frame; a loose one leaves it.
    EXPECT_EQ(Shown(tutorial->msgBoxNextButton), !hold);
    EXPECT_FALSE(tutorial->_canSkipTutorMsg);
    Seconds(1.05f);
    EXPECT_TRUE(tutorial->_canSkipTutorMsg);
    EXPECT_FLOAT_EQ(frame.transform().localScale().x, 2.0f);
    platform::Transform& arrow = tutorial->arrowImage->object().transform();
    EXPECT_EQ(Shown(tutorial->arrowImage), hold) << hold;
    if (hold) {
      EXPECT_FLOAT_EQ(arrow.localScale().x, 0.5f);  // keeps its size inside the scaled frame
      auto& rect = *tutorial->arrowImage->object().Get<platform::UiRect>();
      EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0.0f);
      // The arrow swings between 30 and 10 with a second each way. The tolerance of 1.5 covers a
      // sample taken a few frames off the turning point.
      EXPECT_NEAR(rect.anchoredPosition().y, 30.0f, 1.5f);
      Seconds(1.0f);
      EXPECT_NEAR(rect.anchoredPosition().y, 10.0f, 1.5f);
      Seconds(1.0f);
      EXPECT_NEAR(rect.anchoredPosition().y, 30.0f, 1.5f);
    }
  }
}

// The layer is honest to a finger: while a tutorial runs its backdrop takes
// every touch, both next buttons catch a tap at their centre, and the focus
// frame lies over the message box, so the box never covers the frame's button.
TEST_F(Tutorial, ARealTapReachesOnlyTheNextButtonsWhileATutorialRuns) {
  // This test builds a second tutorial inside a real canvas, since taps are resolved by screen
  // position. The shop button joins the canvas before the layer does.
  auto& canvas = platform::UiCanvas::Create("CityCanvas");
  SceneObject& shop = SceneObject::Create("shopButton", &canvas.object());
  shop.Add<platform::UiRect>().SetSize({100, 60});
  shop.Get<platform::UiRect>()->SetAnchoredPosition({-200, 300});
  shop.Add<platform::Image>();
  int shopTaps = 0;
  shop.Add<platform::Button>().onClick.Subscribe([&] { ++shopTaps; });
  TutorialManager& t = content::BuildTutorial(canvas.object());
  auto centre = [](const SceneObject& o) {
    const platform::Rect r = o.Get<platform::UiRect>()->screenRect();
    return platform::Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  };
  auto tap = [](platform::Vec2 at) {
    platform::Input::PressTouch(0, at);
    platform::Input::ReleaseTouch(0);
    Frames(2);
  };
  t.status = TutorialType::Done;  // steps without actions: each press only counts
  t._currentStep = 0;
  t.group->SetActive(true);
  t.TutorMessage("hello", RectPoint::Middle);
  Seconds(1.1f);
  tap(centre(shop));  // the backdrop takes it
  EXPECT_EQ(shopTaps, 0);
  EXPECT_EQ(t._currentStep, 0);
  tap(centre(t.msgBoxNextButton->object()));
  EXPECT_EQ(t._currentStep, 1);

  // The frame on the shop's button: its own button takes the tap there.
  t.EnableTutorFocus(true, TutorialManager::HudPosition(shop), 2.0f);
  Seconds(1.1f);
  EXPECT_FALSE(t.msgBoxNextButton->object().activeInHierarchy());
  tap(centre(shop));
  EXPECT_EQ(shopTaps, 0);
  EXPECT_EQ(t._currentStep, 2);
  // On the middle of the message box, the frame's button is still on top.
  t.EnableTutorFocus(true, TutorialManager::HudPosition(*t.uiMsgBoxGroup), 2.0f);
  Seconds(1.1f);
  tap(centre(t.focusNextButton->object()));
  EXPECT_EQ(t._currentStep, 3);
  // The panel, the portrait and the arrow take no touch of their own.
  for (const platform::Image* picture : {t.tutorMsgBox.get(), t.tutorIcon.get(), t.arrowImage.get()})
    EXPECT_FALSE(picture->pointerTarget) << picture->object().name();

  t.CloseTutorialButton();
  // The same tap now gets through, which shows that the earlier zeros came from the layer and not
  // from a badly aimed touch.
  tap(centre(shop));
  EXPECT_EQ(shopTaps, 1);
}

TEST_F(Tutorial, MessageBoxStandsAtItsHeightAndAnOtherValueLeavesIt) {
  const std::pair<RectPoint, platform::Ref<SceneObject>> heights[] = {
      {RectPoint::Top, tutorial->topPoint},
      {RectPoint::Bottom, tutorial->bottomPoint},
      {RectPoint::Middle, tutorial->middlePoint}};
  SceneObject& box = *tutorial->uiMsgBoxGroup;
  for (const auto& [point, where] : heights) {
    tutorial->TutorMessage("hello", point);
    EXPECT_EQ(TutorialManager::HudPosition(box), TutorialManager::HudPosition(*where));
  }
  // The loop ended at Middle, so the box is moved to Top first. The value 5 matches none of the
  // three heights: the text changes and the place does not.
  tutorial->TutorMessage("top", RectPoint::Top);
  tutorial->TutorMessage("still", static_cast<RectPoint>(5));
  EXPECT_EQ(TutorialManager::HudPosition(box), TutorialManager::HudPosition(*tutorial->topPoint));
  EXPECT_EQ(Text(), "still");
}

TEST_F(Tutorial, WeaponTutorialSavesItsCheckpointAtStepFourAndIsNotShownAgain) {
  for (int32_t id = 900000; id < 920000; ++id) GameLanguageManager::languageMap[id] = "t";
  for (int32_t id = 1000; id < 8000; ++id) GameLanguageManager::languageMap.try_emplace(id, "t");
  // With the map emptied first, the menu lists exactly the two guns added below, so boxes[1] is
  // gun 502. Gun 501 is equipped, which makes the later switch visible.
  GameData::localGunMap->clear();
  for (int32_t id : {501, 502}) {  // ids no mask or bag holds
    auto gun = std::make_shared<UserItemEquipment>();
    gun->setId(id);
    gun->setLevel(1);
    gun->setIsNewItem(false);
    (*GameData::localGunMap)[id] = gun;
  }
  GameData::setLocalEquipmentId(EquipmentType::Gun, 501);
  MenuManager& menu = content::BuildEquipmentMenu(SceneObject::Create("hud"));
  const int64_t coins = GameData::coin();

  Floor(4);
  GameData::setLocalTutorialIndex(6);
  tutorial->InitTutorial(static_cast<TutorialType>(6));  // the floor's banner
  EXPECT_EQ(tutorial->status, TutorialType::HowToUseAndLevelUpWeapon);
  EXPECT_EQ(Text(), "t8005");
  Press();  // opens the menu, then presses itself
  EXPECT_TRUE(menu.isOpen());
  Seconds(0.25f);
  EXPECT_EQ(Text(), "t8012");
  EXPECT_EQ(TutorialManager::HudPosition(*tutorial->uiFocusFrame),
            TutorialManager::HudPosition(*menu.boxes[1]->centerPoint));
  Press();  // step 3: the detail box opens on the second gun
  EXPECT_TRUE(menu.detailBox->isOpen());
  EXPECT_EQ(TutorialManager::HudPosition(*tutorial->uiFocusFrame),
            TutorialManager::HudPosition(menu.detailBox->equipButton->object()));
  EXPECT_EQ(GameData::localTutorialIndex(), 6);
  Press();  // step 4: equip, and the checkpoint
  EXPECT_EQ(GameData::localCurrentGun()->getId(), 502);
  EXPECT_EQ(GameData::localTutorialIndex(), 7);

  // Then the second gun is levelled three times for free and the menu closes.
  const int32_t level = menu.boxes[1]->data->getLevel();
  // Two presses give two levels and the third gives the last one along with the next message, so
  // the checks are split there.
  PressTimes(2);
  EXPECT_EQ(menu.boxes[1]->data->getLevel(), level + 2);
  Press();
  EXPECT_EQ(menu.boxes[1]->data->getLevel(), level + 3);
  EXPECT_EQ(Text(), "t8014");
  Press();
  Seconds(0.2f);  // the menu's closing slide
  EXPECT_FALSE(menu.isOpen());
  EXPECT_FALSE(Shown(tutorial->group));
  EXPECT_EQ(GameData::coin(), coins);

  // The index went to the profile: after a restart the weapon tutorial is not shown again.
  SceneObject::Create("SaveDataManager").Add<SaveDataManager>();
  // Order matters: the write runs in the background and must be finished before the load, and the
  // cached data is cleared so that the load has to read what was stored. LoadSave then carries the
  // index back into GameData.
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  StaticHelper::staticDataDictionary.clear();
  ASSERT_TRUE(StaticHelper::LoadUserProfile_Locally());
  GameData::LoadSave();
  EXPECT_EQ(GameData::localTutorialIndex(), 7);
  EXPECT_FALSE(tutorial->StartTutorial(TutorialType::HowToUseAndLevelUpWeapon));
  EXPECT_FALSE(Shown(tutorial->group));
}

TEST_F(Tutorial, FightStartHookHoldsTheFightOnlyForAStartedStep) {
  GameData::SetCurrentFloor(1);
  GameData::setTargetShopCount(1);
  BattleManager& b = Battle();
  auto& startUp = SceneObject::Create("startUp").Add<GameStartUpManager>();
  struct Case {
    int32_t index;
    bool skip;
  };
  for (const Case c : {Case{2, false}, Case{3, true}}) {  // not the index's step; the skip setting
    GameData::setLocalTutorialIndex(c.index);
    startUp.isSkipTutor = c.skip;
    b.status = Status::NonBattle;
    // The routine runs on the car and would outlive the round, so StopAllRoutines ends it before
    // the next case starts a fight of its own.
    car->StartRoutine(b.StartBattle(true));
    Frames(1);
    EXPECT_EQ(b.status, Status::StartBattle) << c.index;
    EXPECT_FALSE(Shown(tutorial->group));
    car->StopAllRoutines();
  }
  startUp.isSkipTutor = false;

  // The frame points at the middle of the first enemy's body.
  SceneObject& staff = b.enemys[0]->object();
  auto& rig = staff.Add<HumanBodyNode>();
  auto& body = SceneObject::Create("Body", &staff.transform()).Add<platform::SkinnedMeshRenderer>();
  // The bounds' centre (0, 2, 0) moved by the body's x of 10 gives (10, 2, 0), the point the frame
  // must take below. Aiming at the staff object's own origin would miss it.
  body.object().transform().SetLocalPosition({10, 0, 0});
  body.SetLocalBounds(platform::Bounds({0, 2, 0}, {1, 2, 1}));
  rig.body = body;

  GameData::setLocalTutorialIndex(3);
  b.status = Status::NonBattle;
  car->StartRoutine(b.StartBattle(true));
  Frames(1);
  EXPECT_EQ(b.status, Status::Waiting);
  EXPECT_EQ(tutorial->status, TutorialType::OpenUICityLevel);
  EXPECT_FALSE(Shown(tutorial->msgBoxNextButton));
  Seconds(1.1f);  // its own press after 1 s
  EXPECT_EQ(Text(), "t8216");
  EXPECT_TRUE(Shown(tutorial->uiFocusFrame));
  const platform::Vec3 focus = TutorialManager::HudPosition(*tutorial->uiFocusFrame);
  EXPECT_NEAR(focus.x, 10.0f, 1e-4f);
  EXPECT_NEAR(focus.y, 2.0f, 1e-4f);
  Seconds(2.0f);
  EXPECT_EQ(b.status, Status::Waiting);
  Press();
  EXPECT_EQ(Text(), "t8217");
  Press();
  EXPECT_EQ(b.status, Status::StartBattle);
  EXPECT_EQ(GameData::localTutorialIndex(), 4);
  EXPECT_FALSE(Shown(tutorial->group));
  Frames(6);
  EXPECT_EQ(b.status, Status::StartBattle);  // the fight goes on
}

TEST_F(Tutorial, BossButtonTutorialStopsTheCityThenCallsTheBoss) {
  BattleManager& b = Battle();
  auto& hud = Make<InterfaceManager>("hud");
  hud.uiBossButton = &SceneObject::Create("boss");
  hud.uiBossButton->transform().SetPosition({40, 60, 0});
  for (const auto& [id, row] : GameDatabase::cityMap) Name(row->getBossName());
  Floor(3);
  GameData::setTargetShopCount(0);
  GameData::setLocalTutorialIndex(5);
  tutorial->InitTutorial(static_cast<TutorialType>(5));  // the car's route after the floor's last shop
  EXPECT_EQ(b.status, Status::StopBattle);
  // One stop here and one continue at the end: the tutorial has to release the car exactly as
  // often as it holds it.
  EXPECT_EQ(car->stops, 1);
  EXPECT_EQ(Text(), "t8031");
  Press();
  EXPECT_EQ(Text(), "t8032");
  EXPECT_EQ(TutorialManager::HudPosition(*tutorial->uiFocusFrame), TutorialManager::HudPosition(*hud.uiBossButton));
  Press();
  EXPECT_EQ(GameData::localTutorialIndex(), 6);
  EXPECT_EQ(car->continues, 1);
  // Without a boss banner in the scene the boss stage follows at once.
  EXPECT_EQ(b.status, Status::NonBossBattle);
  EXPECT_EQ(car->status, AIStatus::IdleBoss);
  EXPECT_FALSE(Shown(tutorial->group));
}

TEST_F(Tutorial, RoomTutorialGiftsThePricesAndGreetsThePlayerInRed) {
  Battle();
  Floor(1);
  GameData::setLocalTutorialIndex(14);
  const int64_t coins = GameData::coin();
  const int32_t points = GameData::specialPoint();
  const int64_t shown = GameData::displayCoin;
  tutorial->InitTutorial(static_cast<TutorialType>(14));
  EXPECT_EQ(Text(), "t8054");
  PressTimes(3);  // step 3: the first floor's price is a gift
  EXPECT_EQ(GameData::localTutorialIndex(), 15);
  EXPECT_EQ(GameData::specialPoint(), points + Formula::getTowerPurchaseFloorBySpecialPoint(1));
  EXPECT_EQ(GameData::coin(), coins + Formula::getTowerPurchaseFloorByCoin(1));
  EXPECT_EQ(GameData::displayCoin, shown + 100);
  Press();  // step 4: confirms, then waits 4 s for the building
  EXPECT_FALSE(Shown(tutorial->focusNextButton));
  EXPECT_FALSE(Shown(tutorial->msgBoxNextButton));
  Seconds(4.1f);
  EXPECT_TRUE(Shown(tutorial->focusNextButton));
  EXPECT_EQ(Text(), "t8059");
  PressTimes(2);  // step 6: the room's price
  EXPECT_EQ(GameData::specialPoint(), points + 5 + Formula::getTowerCreateRoomBySpecialPoint(1));
  PressTimes(2);
  EXPECT_EQ(Text(), "t8063");
  Press();  // step 9 changes nothing
  EXPECT_EQ(Text(), "t8063");
  Press();
  // The greeting is put together from the display name in a red colour tag and text 8069, so the
  // name has to come from the profile.
  EXPECT_EQ(Text(), "<color=red>" + StaticHelper::GetUserProfile()->getUserDisplayName() + "</color> t8069");
  Press();
  EXPECT_FALSE(Shown(tutorial->group));
  EXPECT_EQ(GameData::localTutorialIndex(), 15);
}

TEST_F(Tutorial, VehicleTutorialBuysAndUsesTheNextCarAndQueuesTheSpinWheelOnlyWhenFree) {
  for (int32_t id = 1000; id < 8000; ++id) GameLanguageManager::languageMap.try_emplace(id, "t");
  content::RegisterCharacterTemplates();
  // 0 means the free spin is ready, and the tutorial's end queues one notice; with 60 left it
  // queues none.
  for (int32_t spinTime : {0, 60}) {
    BattleManager& b = Battle();
    auto& notices = Make<NoticeManager>("notices");
    SceneObject& hud = SceneObject::Create("hud");
    CarViewHandler& cars = content::BuildCarView(hud);
    const int32_t first = GameData::localCurrentCar();
    const CarDatabase& next = *GameDatabase::carMap.at(first + 1);
    // Lifts the level to the one the next car unlocks at and gives its price in coins and in
    // diamonds, so the purchase succeeds whichever currency the car asks for. The shown totals
    // move by the same amounts.
    GameData::AddLevel(next.getUnlockLevel() - GameData::level());
    GameData::displayCoin = GameData::coin();
    GameData::AddCoin(next.getCostValue());
    GameData::displayCoin += next.getCostValue();
    GameData::AddDiamond(next.getCostValue());
    GameData::displayDiamond += next.getCostValue();
    GameData::setLocalFreeSpinWheelTime(spinTime);
    GameData::setLocalTutorialIndex(15);
    Floor(3);
    tutorial->InitTutorial(static_cast<TutorialType>(15));
    PressTimes(2);  // step 2: the garage opens on the next car
    EXPECT_TRUE(cars.group->activeSelf());
    EXPECT_EQ(cars.currentIndex(), first + 1);
    Press();  // step 3: bought
    EXPECT_TRUE(GameData::localCarMap->at(first + 1)->getHasUnlocked());
    EXPECT_EQ(GameData::localTutorialIndex(), 16);
    Press();  // step 4: used
    EXPECT_EQ(GameData::localCurrentCar(), first + 1);
    // Twelve presses in all, 2 + 1 + 1 + 8, run steps 1 to 12 after step 0 ran at the start.
    PressTimes(8);
    EXPECT_FALSE(Shown(tutorial->group)) << spinTime;
    EXPECT_EQ(b.status, Status::NonBattle);
    const auto spins = std::count_if(notices.notices.begin(), notices.notices.end(),
                                     [](const NoticeData& n) { return n.type == NoticeType::SpinWheel; });
    EXPECT_EQ(spins, spinTime <= 0 ? 1 : 0) << spinTime;
    // Puts the garage back, so the second round starts from the same car and finds the next one
    // unbought. The managers are destroyed too, with a frame for it to take effect, or the second
    // round would meet two of each.
    GameData::localCarMap->at(first + 1)->setHasUnlocked(false);
    GameData::setLocalCurrentCar(first);
    for (SceneObject* o : {&b.object(), &notices.object(), &hud}) platform::Destroy(*o);
    Frames(1);
  }
}

TEST_F(Tutorial, CaptureTutorialMarksThePlayerAtItsFirstStep) {
  // info is a reference into the map, so filling a null entry here also gives the tutorial its
  // player record. The flag starts false and must be true before the first press.
  auto& info = (*GameData::localPlayerInfoMap)[0];
  if (!info) info = std::make_shared<UserPlayerInfo>();
  info->setUserPvpTutorial(false);
  GameData::setLocalTutorialIndex(19);
  tutorial->InitCapturePvpTutorial();
  EXPECT_TRUE(info->getUserPvpTutorial());
  PressTimes(11);
  EXPECT_FALSE(Shown(tutorial->group));
  EXPECT_EQ(GameData::localTutorialIndex(), 19);  // no index moves
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every tutorial of the chain run through its table, by presses of its next
// buttons as a player gets them and by its own delayed presses: the index
// moves on by one exactly at the table's checkpoint step, and the last step
// closes the layer. The screens are absent, so the steps that point at them
// keep the message box's next button.
TEST_F(Tutorial, EveryTutorialMovesTheIndexOnAtItsCheckpointStepAndClosesAtItsLast) {
  for (int32_t id = 1000; id < 100000; ++id) GameLanguageManager::languageMap.try_emplace(id, "t");
  Hud();
  Battle();
  // checkpointAt is the step after which the index is one higher; steps counts step 0 too, so the
  // last step is steps - 1.
  struct Case {
    TutorialType type;
    int32_t checkpointAt;
    int32_t steps;
  };
  using T = TutorialType;
  // For OpenUICityLevel, {3, 4}, the index stays 3 after steps 0 to 2 and reads 4 after step 3,
  // which also closes the layer. A row of {0, 1} has moved the index and closed by the time its
  // start returns.
  const Case cases[] = {
      {T::OpenUIPlayerValue, 0, 1},
      {T::OpenUICityLevel, 3, 4},
      {T::OpenTalent_1, 1, 2},
      {T::OpenBossButton, 2, 3},
      {T::HowToUseAndLevelUpWeapon, 4, 9},
      {T::HowToLevelUpMask, 3, 9},
      {T::HowToUseMask, 4, 6},
      {T::OpenTalent_2, 1, 2},
      {T::HowToUseAndLevelUpBag, 5, 10},
      {T::OpenTalent_3, 1, 2},
      {T::OpenUIShop, 3, 4},
      {T::OpenUITowerAndTravel, 8, 9},
      {T::HowToBuildAndBuyRoom, 3, 12},
      {T::HowToUseAndBuyVehicleBuddyTeam, 3, 13},
      {T::OpenUITalentMenu, 3, 4},
      {T::OpenUIAutoAttackBossButton, 0, 1},
      {T::OpenUIPvpButton, 0, 3},
  };
  // Shown sees just the object's own flag, so a button counts as pressable when the box or frame
  // that carries it is shown as well.
  auto pressable = [this] {
    return (Shown(tutorial->msgBoxNextButton) && Shown(tutorial->uiMsgBoxGroup)) ||
           (Shown(tutorial->focusNextButton) && Shown(tutorial->uiFocusFrame));
  };
  for (const Case& c : cases) {
    const auto type = static_cast<int32_t>(c.type);
    // A type's number is the index it starts at, apart from the capture button tutorial, which
    // needs 18 and has its own entry method.
    const int32_t start = c.type == T::OpenUIPvpButton ? 18 : type;
    tutorial->CloseTutorialButton();
    // A second lets the last case's animations and delayed presses run out, so none of them lands
    // in this one.
    Seconds(1.0f);
    GameData::setLocalTutorialIndex(start);
    if (c.type == T::OpenUIPvpButton)
      tutorial->InitOpenUIPvpTutorial();
    else
      ASSERT_TRUE(tutorial->StartTutorial(c.type)) << type;
    EXPECT_EQ(tutorial->status, c.type) << type;
    int32_t step = 0;  // step 0 ran at the start
    for (;;) {
      EXPECT_EQ(GameData::localTutorialIndex(), step >= c.checkpointAt ? start + 1 : start)
          << "tutorial " << type << " after step " << step;
      if (step == c.steps - 1) break;
      // The counter from before the wait tells who pressed: if it has changed, the tutorial did it
      // itself and a second press would skip a step.
      const int32_t before = tutorial->_currentStep;
      // The tutorial's own press, or the player's once a next button shows.
      for (int i = 0; i < 600 && tutorial->_currentStep == before && !(tutorial->_canSkipTutorMsg && pressable()); ++i)
        Frames(1);
      // Unchanged after the wait means a next button is ready or 600 frames have passed; the
      // assert tells a stalled step from one that waits for the player.
      if (tutorial->_currentStep == before) {
        ASSERT_TRUE(tutorial->_canSkipTutorMsg && pressable()) << "tutorial " << type << " stalls after step " << step;
        tutorial->NextButton();
      }
      ++step;
    }
    EXPECT_FALSE(Shown(tutorial->group)) << "tutorial " << type << " stays open";
    EXPECT_EQ(GameData::localTutorialIndex(), start + 1) << type;
  }
}

}  // namespace
}  // namespace game::testing
