// The runner's city scene as content builds it, behind the cover with a new
// profile: the HUD's info bars, floor panel, stars, broken glass, notice bar
// and loading overlays are placed and work; the login's screens lead on to
// each other.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "PlayerInput.h"
#include "CitySceneFixture.h"
#include "ScriptedPlayer.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceInfoData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/BattleManager.h"
#include "shooter/run/CarController.h"
#include "city/world/FollowingTarget.h"
#include "city/world/GameController.h"
#include "city/world/MapWayPointNodeManager.h"
#include "city/world/SmoothCamera.h"
#include "city/world/WeatherManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "fx/TextureLoader.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "city/world/PoliceCarLink.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiGroup.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"

namespace {

class CitySceneWiring : public testrun::CitySceneFixture {
 protected:
  // The new account confirmed, the city loaded past the tutorials and the
  // login's daily reward closed on its own button.
};

// The player's bar shows his name, slides to his hp after a hit, prints the
// percentage and his numbers, and warns at low hp; the boss's bar is there
// for the boss's hp and strength.
TEST_F(CitySceneWiring, TheInfoBarsShowAndFollowThePlayersHp) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->playerInfo);
  ASSERT_TRUE(hud->bossInfo);
  game::InterfaceInfoData& bar = *hud->playerInfo;
  EXPECT_TRUE(bar.object().activeInHierarchy());
  EXPECT_EQ(bar.roleType, game::RoleType::Player);
  EXPECT_EQ(hud->bossInfo->roleType, game::RoleType::Boss);
  EXPECT_TRUE(hud->bossInfo->strengthTypeText);
  EXPECT_FALSE(hud->bossInfo->hpTotalValue);
  ASSERT_TRUE(bar.nameText && bar.hpBar && bar.hpValue && bar.hpTotalValue && bar.animator);
  EXPECT_EQ(bar.nameText->text(), game::StaticHelper::GetUserProfile()->getUserDisplayName());

  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->player.get(), nullptr);
  game::HumanController& me = *battle->player;
  me.InitPlayer(100, 10, 0, 0, 0, 0, 0, 0);
  me.ResetCurrentHp();
  me.status = game::HumanController::Status::Idle;
  me.actionType = game::HumanController::ActionType::Idle;
  battle->status = game::BattleManager::Status::StartBattle;
  const double max = me.maxHp();
  ASSERT_GT(max, 0);
  me.GetHit(nullptr, game::AttackTextColor::Normal, max * 0.75);
  Frames(30);  // the bar's slide
  EXPECT_NEAR(bar.hpBar->fillAmount(), 0.25f, 0.001f);
  EXPECT_EQ(bar.hpValue->text(), "25 %");
  EXPECT_EQ(bar.hpTotalValue->text(),
            platform::TextFormat::ToText(std::floor(me.currentHp())) + " / " + platform::TextFormat::ToText(max));
  EXPECT_TRUE(bar._isAni);
  EXPECT_TRUE(bar.animator->GetCurrentAnimatorStateInfo(0).IsName("PlayerInfo"));
  me.RegenAllHp();
  Frames(30);
  EXPECT_EQ(bar.hpValue->text(), "100 %");
  EXPECT_FALSE(bar._isAni);
  battle->status = game::BattleManager::Status::NonBattle;
}

// The login's steps call each other directly: a new player's confirm starts
// the city, whose later-session login opens the daily reward; closing that
// starts the run. A given-up capture defeat shows the lost result.
TEST_F(CitySceneWiring, TheLoginStepsAndTheCaptureLossReachTheirScreens) {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  game::GameController* city = game::GameController::instance.get();
  game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(setup && city && daily && battle);
  ASSERT_TRUE(game::StaticHelper::GetUserProfile()->getUserNewPlayer());
  EXPECT_TRUE(setup->group->activeSelf());
  EXPECT_EQ(city->loadedMaps, 0);
  // Past the tutorial's opening, so the login goes on to the daily reward.
  game::GameData::setLocalTutorialIndex(19);
  setup->nameInputField->SetText("Rider");
  setup->ConfirmButton();
  Frames(120);
  EXPECT_FALSE(setup->group->activeSelf());
  EXPECT_EQ(city->loadedMaps, 1);
  ASSERT_TRUE(daily->group->activeSelf());  // a new profile's first day to claim
  battle->status = game::BattleManager::Status::Waiting;
  daily->CloseButton();
  Frames(2);
  EXPECT_FALSE(daily->group->activeSelf());
  EXPECT_EQ(battle->status, game::BattleManager::Status::NonBattle);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);

  // (The capture screens refuse the made-up attack, logged; no part is missing.)
  game::CapturePvpResultHandler* result = game::CapturePvpResultHandler::instance.get();
  ASSERT_NE(result, nullptr);
  battle->gameMode = game::GameModeStatus::CaptureMap_PvpEmemy;
  battle->RespwaningCloseButton();
  Frames(60);
  ASSERT_TRUE(result->group && result->loseGroup);
  EXPECT_TRUE(result->group->activeInHierarchy());
  EXPECT_TRUE(result->loseGroup->activeSelf());
  EXPECT_FALSE(platform::Log::Contains("wiring:"));
}

}  // namespace

namespace {

std::string SpriteName(const platform::Image* image) {
  return image && image->sprite() ? image->sprite()->name : "none";
}

// The floor panel of the placed HUD: five floor boxes around the current
// floor with flags and numbers, the title with the country and the city, the
// three progress marks, the auto-call switch with its frame.
TEST_F(CitySceneWiring, TheFloorPanelIsPlacedAndDrawnForTheCurrentFloor) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->floorGroups.size(), 5u);
  // The HUD knows the canvas it sits in, and the layers the rewards fly under.
  EXPECT_TRUE(game::InterfaceManager::uiCanvas);
  EXPECT_TRUE(hud->uiLayer5 && hud->uiLayer6 && hud->uiBase && hud->uiBattle && hud->uiTower);
  EXPECT_EQ(hud->strengthTypeColors.size(), 5u);
  game::GameData::SetCurrentFloor(2);
  game::GameData::setTargetShopCount(2);
  hud->RefreshTargetShopInterface();
  Frames(30);
  const game::BaseBoxData& passed = *hud->floorGroups[0];
  const game::BaseBoxData& current = *hud->floorGroups[1];
  const game::BaseBoxData& boss = *hud->floorGroups[2];
  EXPECT_TRUE(passed.object().activeInHierarchy());
  EXPECT_EQ(passed.baseText->text(), "1");
  EXPECT_EQ(current.baseText->text(), "2");
  EXPECT_TRUE(boss.baseImage_2->object().activeInHierarchy());  // floor 3
  EXPECT_EQ(SpriteName(current.baseImage.get()), "flag_1");
  const std::string title = hud->floorCountryName->text();
  const std::string city = game::CityNameAnimationHandler::getCityName();
  EXPECT_FALSE(city.empty());
  EXPECT_EQ(title.substr(title.size() - city.size() - 3), " - " + city);
  // One of three shops beaten: the first mark lit.
  int lit = 0;
  for (const auto& mark : hud->prgressImages) lit += mark && mark->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(lit, 1);
  EXPECT_NEAR(hud->progressBar->sizeDelta().x, 190.0f / 3, 0.01f);
  // The switch flips through its own press, frame and marks following.
  const bool before = game::GameData::isAutoCallBoss;
  hud->autoCallBossGroup->Get<platform::Button>()->Press();
  EXPECT_EQ(game::GameData::isAutoCallBoss, !before);
  EXPECT_EQ(SpriteName(hud->autoCallBossFrame.get()), before ? "AutoFrame_Off" : "AutoFrame_On");
  EXPECT_EQ(hud->autoCallBossOn->activeSelf(), !before);
}

// The star row lights its five stars, and the broken glass flashes over the
// HUD and is gone after its fade; neither blocks a tap.
TEST_F(CitySceneWiring, TheStarsAndTheBrokenGlassShowOnTheHud) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->policeStars.size(), 5u);
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_NE(battle, nullptr);
  ASSERT_TRUE(battle->policeCar);
  battle->policeCar->hasPolice = false;
  game::GameData::policeAttentionValue = 15;
  hud->RefreshPoliceStars();
  Frames(120);  // the second's tick may start the blink again; it ends within the next second
  int shown = 0;
  for (const auto& star : hud->policeStars) shown += star->object().activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(hud->_currentStars, 3);

  ASSERT_TRUE(hud->brokenGlassCanvasGroup);
  platform::UiGroup& glass = *hud->brokenGlassCanvasGroup;
  hud->BrokenGlassEffect();
  EXPECT_TRUE(glass.object().activeInHierarchy());
  EXPECT_EQ(glass.alpha(), 1.0f);
  EXPECT_FALSE(platform::UiGroup::AllowsPointer(glass));
  Frames(66);  // the second before the fade
  EXPECT_TRUE(glass.object().activeInHierarchy());
  EXPECT_LT(glass.alpha(), 1.0f);
  Frames(40);
  EXPECT_FALSE(glass.object().activeSelf());
}

// The notice bar is placed with its three buttons: a level-up notice lands on
// the first one with its icon, and a tap opens the reward popup for it.
TEST_F(CitySceneWiring, ANoticeLandsOnTheBarAndItsTapOpensTheRewardPopup) {
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  ASSERT_NE(bar, nullptr);
  game::TreasureBoxRewardHandler* popup = game::TreasureBoxRewardHandler::instance.get();
  ASSERT_NE(popup, nullptr);
  for (const auto& button : bar->noticeButtons) ASSERT_TRUE(button);
  // The treasure fly-in's goal is the first button.
  EXPECT_EQ(game::InterfaceManager::EffectHudLinks().noticeButton.get(), &bar->noticeButtons[0]->object());
  const int32_t free = bar->getDisableNotice();
  ASSERT_GE(free, 0);
  bar->AddNoticeList(game::NoticeType::Levelup, 3);
  Frames(2);
  platform::Image& button = *bar->noticeButtons[static_cast<size_t>(free)];
  EXPECT_TRUE(button.object().activeInHierarchy());
  EXPECT_EQ(SpriteName(&button), "notice_4");
  ASSERT_NE(button.object().Get<platform::Button>(), nullptr);
  button.object().Get<platform::Button>()->Press();
  EXPECT_TRUE(popup->group->activeInHierarchy());
  EXPECT_EQ(popup->discriptionText->text(), "Lv. 3");
  EXPECT_EQ(SpriteName(popup->itemIcon.get()), "Diamond");
  Frames(60);
  popup->CloseButton();
}

// The loading overlay covers the city with its character and the waiting
// text, and is gone again when the wait ends.
TEST_F(CitySceneWiring, TheLoadingOverlaysShowAndHide) {
  game::LoadingViewHandler* loading = game::LoadingViewHandler::instance.get();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->loadingGroup && loading->mainLoadingText && loading->characterLoadingImage);
  ASSERT_TRUE(loading->connectingLoadingGroup && loading->connectingLoadingText);
  loading->EnableLoading();
  Frames(10);
  EXPECT_TRUE(loading->loadingGroup->activeInHierarchy());
  EXPECT_TRUE(loading->characterLoadingImage->enabled());
  EXPECT_TRUE(loading->characterLoadingImage->GetCurrentAnimatorStateInfo(0).IsName("Loading_character"));
  EXPECT_EQ(loading->mainLoadingText->text(), game::GameText::LangMap(1051) + " .");
  loading->DisableLoading();
  EXPECT_FALSE(loading->loadingGroup->activeSelf());
  EXPECT_FALSE(loading->characterLoadingImage->enabled());
  loading->EnableConnectingLoading();
  EXPECT_TRUE(loading->connectingLoadingGroup->activeInHierarchy());
  loading->DisableConnectingLoading();
  EXPECT_FALSE(loading->connectingLoadingGroup->activeSelf());
}

}  // namespace

namespace {

// The boss of floor 18 (Boss_B, whose change words name a texture) fought
// from the HUD's challenge button: below 80 % hp it transforms, and its
// body then wears the second-stage texture its model carries.
TEST_F(CitySceneWiring, ABossWhoseChangeNamesATextureWearsItsModelsSecondLookOnceTransformed) {
  game::GameData::SetCurrentFloor(18);
  LoadCity();
  if (HasFatalFailure()) return;
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(battle && hud && hud->challengeButton);
  battle->status = game::BattleManager::Status::NonBattle;
  hud->challengeButton->SetActive(true);
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->challengeButton));
  for (int i = 0; i < 600 && battle->status != game::BattleManager::Status::StartBossBattle; ++i) Frames(1);
  ASSERT_EQ(battle->status, game::BattleManager::Status::StartBossBattle);
  ASSERT_FALSE(battle->enemys.empty());
  game::HumanController& boss = *battle->enemys[0];
  ASSERT_EQ(boss.roleType, game::RoleType::Boss);
  game::HumanBodyNode* rig = boss.bodyNode();
  ASSERT_TRUE(rig && rig->body && rig->body->material());
  auto* loader = rig->object().GetInChildren<game::TextureLoader>(true);
  ASSERT_NE(loader, nullptr) << "the boss's model carries no second look";
  ASSERT_TRUE(loader->texture);
  EXPECT_NE(rig->body->material()->mainTexture(), loader->texture);

  battle->player->_currentHp = battle->player->maxHp() * 1000;  // the player outlasts the change
  boss._currentHp = boss.maxHp() * 0.79;
  for (int i = 0; i < 600 && boss._bodyStage != game::HumanController::BodyStage::Stage_2; ++i) Frames(1);
  ASSERT_EQ(boss._bodyStage, game::HumanController::BodyStage::Stage_2);
  EXPECT_EQ(rig->body->material()->mainTexture(), loader->texture);
}

}  // namespace

namespace {

// The loaded city map holds its way points; the weather's effects are
// dragged after the player's car while the camera follows, and stay put
// while it does not.
TEST_F(CitySceneWiring, TheMapHoldsItsWayPointsAndTheWeatherFollowsTheCarWhileTheCameraDoes) {
  LoadCity();
  if (HasFatalFailure()) return;
  const std::vector<game::MapWayPointNodeManager*> managers = platform::FindAll<game::MapWayPointNodeManager>();
  ASSERT_FALSE(managers.empty()) << "the loaded map holds no way points";
  for (game::MapWayPointNodeManager* m : managers) {
    ASSERT_GE(m->nodes.size(), 2u);
    for (const auto& node : m->nodes) {
      ASSERT_TRUE(node);
      EXPECT_TRUE(node->activeInHierarchy());
      EXPECT_TRUE(node->transform().IsChildOf(m->object().transform()));
    }
    EXPECT_GT((m->nodes[0]->transform().position() - m->nodes[1]->transform().position()).magnitude(), 1.0f);
  }

  game::WeatherManager* weather = game::WeatherManager::instance.get();
  game::CarController* car = game::CarController::instance.get();
  game::SmoothCamera* camera = game::SmoothCamera::instance.get();
  ASSERT_TRUE(weather && car && camera);
  auto* follow = weather->object().Get<game::FollowingTarget>();
  ASSERT_NE(follow, nullptr) << "nothing drags the weather after the car";
  ASSERT_EQ(follow->target.get(), &car->object());
  camera->isFollow = true;
  Frames(30);
  // A quarter of the way each frame: a driving car keeps it under a metre behind.
  const auto gap = [&] { return (weather->transform().position() - car->transform().position()).magnitude(); };
  EXPECT_LT(gap(), 2.0f);
  const platform::Vec3 start = car->transform().position();
  for (int i = 0; i < 1200 && (car->transform().position() - start).magnitude() < 5.0f; ++i) Frames(1);
  ASSERT_GE((car->transform().position() - start).magnitude(), 5.0f) << "the car never drove off";
  EXPECT_LT(gap(), 2.0f) << "the weather stayed behind";
  camera->isFollow = false;
  const platform::Vec3 held = weather->transform().position();
  Frames(1);
  const platform::Vec3 carAt = car->transform().position();
  for (int i = 0; i < 1200 && (car->transform().position() - carAt).magnitude() < 3.0f; ++i) {
    camera->isFollow = false;
    Frames(1);
  }
  EXPECT_LT((weather->transform().position() - held).magnitude(), 0.5f) << "the weather moved without the camera";
}

}  // namespace

namespace {

// The HUD's video offer falls due after two minutes of play: the next kill of
// the car's fights drops its box, which flies onto the notice bar; a tap on
// that notice opens the offer. Due again while one still waits, the offer is
// put off by three minutes and no second box drops.
TEST_F(CitySceneWiring, ADueVideoOfferDropsFromAKillOntoTheNoticeBar) {
  LoadCity();
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::VideoOfferHandler* offer = game::VideoOfferHandler::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(bar && hud && offer && offer->group && battle);
  ASSERT_FALSE(bar->HasVideoOffer());
  const auto kills = [] { return game::GameData::getCountingData(game::CountingDataType::TotalKilledEnemies); };
  for (int i = 0; i < 400 && !bar->HasVideoOffer(); ++i) Frames(60);
  ASSERT_TRUE(bar->HasVideoOffer());
  EXPECT_GT(kills(), 0);
  EXPECT_FALSE(hud->onVideoOffer);
  EXPECT_GT(hud->_autoVideoOffer, 180);  // restarted at 300

  // Due again with the offer still on the bar: the next kill puts it off.
  hud->onVideoOffer = true;
  const int64_t before = kills();
  for (int i = 0; i < 120 * 60 && kills() == before; ++i) Frames(1);
  ASSERT_GT(kills(), before);
  EXPECT_FALSE(hud->onVideoOffer);
  EXPECT_EQ(hud->_autoVideoOffer, 180);
  Frames(180);
  int32_t offers = 0, slot = -1;
  for (size_t i = 0; i < bar->currentNotices.size(); ++i)
    if (bar->currentNotices[i].type == game::NoticeType::VideoOffer) {
      ++offers;
      slot = static_cast<int32_t>(i);
    }
  EXPECT_EQ(offers, 1);
  ASSERT_GE(slot, 0);
  // Between fights, the notice's tap opens the offer.
  for (int i = 0; i < 120 && battle->IsBattle(); ++i) Frames(60);
  ASSERT_TRUE(content::PlayerInput::PressButton(bar->noticeButtons[static_cast<size_t>(slot)]->object()));
  Frames(60);
  EXPECT_TRUE(offer->group->activeInHierarchy());
  EXPECT_FALSE(bar->HasVideoOffer());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
