// The small effect components as the runner's scenes carry them: each runs
// on its object once the game shows that object (a tip bobs, a ring pulses,
// a button sinks under a finger, an effect's light flickers and its sounds
// play, a label takes its text from the text table).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "ShooterPlayer.h"
#include "app/CoverViewHandler.h"
#include "city/screens/ComboHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TopUIViewType.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/GameController.h"
#include "profile/GameData.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sound/SoundOutput.h"
#include "platform/sound/SoundSource.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRect.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/run/TheCoinScript.h"

namespace {

using platform::SceneObject;

SceneObject* Child(SceneObject* parent, std::string_view name) {
  platform::Transform* t = parent ? parent->transform().Find(name) : nullptr;
  return t ? &t->object() : nullptr;
}

platform::Vec2 Centre(const SceneObject& o) {
  const platform::Rect r = o.Get<platform::UiRect>()->screenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

class CitySceneEffects : public testrun::GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    game::GameData::setLocalTutorialIndex(19);
    if (game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get(); setup && setup->group)
      setup->group->SetActive(false);
    game::GameController::instance->InitGame();
    Frames(90);
    hud = game::InterfaceManager::instance.get();
    ASSERT_NE(hud, nullptr);
  }
  game::InterfaceManager* hud = nullptr;
};

// The HUD: a raised tip bobs on its button, the boss challenge's ring pulses
// while the challenge shows and goes with it, and a top button sinks while a
// finger holds it and comes back when the finger lifts.
TEST_F(CitySceneEffects, TheHudsTipBobsTheChallengeRingPulsesAndATopButtonSinksUnderAFinger) {
  // The teammate screen raises its tip on the HUD's team button.
  auto* team = game::TeammateViewHandler::instance.get();
  ASSERT_NE(team, nullptr);
  SceneObject* tip = team->levelUpTip.get();
  ASSERT_NE(tip, nullptr);
  ASSERT_EQ(tip->transform().parent(), &hud->teamButton->transform());
  tip->SetActive(true);
  Frames(1);
  const float restY = tip->Get<platform::UiRect>()->anchoredPosition().y;
  float lowest = restY;
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    lowest = std::min(lowest, tip->Get<platform::UiRect>()->anchoredPosition().y);
  }
  EXPECT_LT(lowest, restY - 3.0f);

  SceneObject* challenge = hud->challengeButton.get();
  SceneObject* ring = Child(challenge, "challengeRing");
  ASSERT_NE(ring, nullptr);
  challenge->SetActive(true);
  Frames(30);
  EXPECT_TRUE(ring->activeInHierarchy());
  EXPECT_GT(ring->transform().localScale().x, 1.05f);
  challenge->SetActive(false);
  EXPECT_FALSE(ring->activeSelf());

  SceneObject& shop = hud->shopButton->object();
  ASSERT_TRUE(content::PlayerInput::IsOnTop(shop));
  platform::Input::PressTouch(0, Centre(shop));
  Frames(2);
  EXPECT_NEAR(shop.transform().localScale().x, 0.9f, 1e-4f);
  platform::Input::ReleaseTouch(0);
  Frames(2);
  EXPECT_NEAR(shop.transform().localScale().x, 1.0f, 1e-4f);
}

// The screens: the reward popup's rays turn behind the light, the daily
// reward's item light pulses, the new account's step arrow bobs, a new
// notice pings, the video offer's halo swells, the boss's bar comes in,
// and a combo's count runs its outline through the colours.
TEST_F(CitySceneEffects, TheScreensRaysPingsLightsArrowsAndComboOutlineRunWhenShown) {
  auto* popup = game::TreasureBoxRewardHandler::instance.get();
  ASSERT_NE(popup, nullptr);
  SceneObject* rays = Child(popup->effectImage.get(), "Rays");
  ASSERT_NE(rays, nullptr);
  popup->group->SetActive(true);
  Frames(2);
  const float turn0 = rays->transform().localEulerAngles().z;
  Frames(30);
  EXPECT_GT(std::abs(rays->transform().localEulerAngles().z - turn0), 10.0f);
  popup->group->SetActive(false);

  auto* daily = game::DailyRewardViewHandler::instance.get();
  ASSERT_NE(daily, nullptr);
  ASSERT_FALSE(daily->boxes.empty());
  SceneObject* light = Child(daily->boxes[0]->uiItemGroup.get(), "itemLight");
  ASSERT_NE(light, nullptr);
  daily->group->SetActive(true);
  daily->boxes[0]->uiItemGroup->SetActive(true);
  Frames(24);
  EXPECT_GT(light->transform().localScale().x, 1.1f);
  daily->group->SetActive(false);

  auto* setup = game::SetupNewAccountHandler::instance.get();
  ASSERT_NE(setup, nullptr);
  ASSERT_FALSE(setup->tapArrows.empty());
  SceneObject& arrow = *setup->tapArrows[0];
  setup->group->SetActive(true);
  arrow.SetActive(true);
  const float arrowY = arrow.Get<platform::UiRect>()->anchoredPosition().y;
  Frames(12);
  EXPECT_LT(arrow.Get<platform::UiRect>()->anchoredPosition().y, arrowY - 3.0f);
  setup->group->SetActive(false);

  auto* notices = game::NoticeManager::instance.get();
  ASSERT_NE(notices, nullptr);
  SceneObject& notice = notices->noticeButtons[0]->object();
  SceneObject* ping = Child(&notice, "Ping");
  ASSERT_NE(ping, nullptr);
  notice.SetActive(true);
  Frames(20);
  EXPECT_GT(ping->transform().localScale().x, 1.02f);
  notice.SetActive(false);

  auto* offer = game::VideoOfferHandler::instance.get();
  ASSERT_NE(offer, nullptr);
  SceneObject* halo = Child(offer->imageEffect.get(), "Halo");
  ASSERT_NE(halo, nullptr);
  offer->group->SetActive(true);
  offer->imageEffect->SetActive(true);
  Frames(30);
  EXPECT_GT(halo->transform().localScale().x, 1.02f);
  offer->group->SetActive(false);

  // The boss's bar comes in at each showing.
  platform::SceneObject& bossBar = game::InterfaceManager::instance->bossInfo->object();
  auto* animator = bossBar.Get<platform::AnimationController>();
  ASSERT_NE(animator, nullptr);
  for (int showing = 0; showing < 2; ++showing) {
    bossBar.SetActive(true);
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("BossInfo_show")) << showing;
    animator->Play("PlayerInfo_idle");
    bossBar.SetActive(false);
  }

  auto* combo = game::ComboHandler::instance.get();
  ASSERT_NE(combo, nullptr);
  for (int i = 0; i < 3; ++i) combo->AddCombo();
  platform::TextOutline* outline = nullptr;
  for (int i = 0; i < 120 && !outline; ++i) {
    Frames(1);
    if (combo->group->activeSelf()) outline = combo->comboKillText->object().Get<platform::TextOutline>();
  }
  ASSERT_NE(outline, nullptr);
  const platform::Color first = outline->effectColor;
  bool changed = false;
  for (int i = 0; i < 20 && combo->group->activeSelf(); ++i) {
    Frames(1);
    changed = changed || outline->effectColor.g != first.g;
  }
  EXPECT_TRUE(changed);
  // The kill burst is gone a second after it showed.
  SceneObject* burst = combo->psSmallSuccess.get();
  ASSERT_NE(burst, nullptr);
  burst->SetActive(true);
  Frames(70);
  EXPECT_FALSE(burst->activeSelf());
}

// The effect objects: the thunder's light flickers then fades, the
// fireball's flames run through their sheet with sparks slower than the
// flames, the smoke rolls, the molotov's fire crackles while it burns, and
// the boss's change of stage flashes.
TEST_F(CitySceneEffects, TheEffectObjectsLightsSheetsAndSoundsRun) {
  auto* fx = game::VisualEffectManager::instance.get();
  ASSERT_NE(fx, nullptr);

  SceneObject* thunder = fx->CreateTalentEffect("Talent_Thander");
  ASSERT_NE(thunder, nullptr);
  thunder->SetActive(true);
  auto* light = thunder->Get<platform::Light>();
  ASSERT_NE(light, nullptr);
  bool rose = false, fell = false;
  float last = light->intensity;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    rose = rose || light->intensity > last;
    fell = fell || light->intensity < last;
    last = light->intensity;
  }
  EXPECT_TRUE(rose && fell);
  Frames(20);  // the flicker has stopped: the light fades out
  EXPECT_LT(light->intensity, 1.0f);

  SceneObject* fireball = fx->CreateTalentEffect("Talent_FireBall");
  ASSERT_NE(fireball, nullptr);
  fireball->SetActive(true);
  SceneObject* flames = Child(fireball, "Particles");
  SceneObject* sparks = Child(flames, "Sparks");
  ASSERT_NE(sparks, nullptr);
  Frames(2);
  auto material = flames->Get<platform::MeshRenderer>()->material();
  const platform::Vec2 at = material->mainTextureOffset();
  Frames(6);
  EXPECT_NE(material->mainTextureOffset().x + 10 * material->mainTextureOffset().y, at.x + 10 * at.y);
  EXPECT_EQ(sparks->Get<platform::ParticleEmitter>()->startSpeed.max, 20.0f);

  SceneObject* smoke = fx->CreateTalentEffect("Talent_SmokeBoom");
  ASSERT_NE(smoke, nullptr);
  smoke->SetActive(true);
  Frames(2);
  auto roll = Child(smoke, "Particles")->Get<platform::MeshRenderer>()->material();
  const float rolled = roll->mainTextureOffset().y;
  Frames(6);
  EXPECT_GT(roll->mainTextureOffset().y, rolled);

  SceneObject* fire = fx->CreateTalentEffect("Talent_Molotov_Hit");
  ASSERT_NE(fire, nullptr);
  const auto crackles = [] { return platform::SoundOutput::PlayedCount("TalentFire"); };
  const auto before = crackles();
  fire->SetActive(true);
  Frames(70);  // crackles at 0, 0.5 and 1 s, then stops
  EXPECT_EQ(crackles() - before, 3);
  Frames(60);
  EXPECT_EQ(crackles() - before, 3);

  fx->PSVisualEffect(game::UIParticleSystemType::BossChangeStage, {0, 0, 0});
  SceneObject* stage = fx->bossChangeStage.get();
  ASSERT_TRUE(stage->activeSelf());
  Frames(2);
  EXPECT_FALSE(stage->Get<platform::Light>()->enabled());
  Frames(20);
  EXPECT_TRUE(stage->Get<platform::Light>()->enabled());
}

// The cover's language label takes its one text from the text table.
TEST(CoverSceneEffects, TheLanguageLabelShowsItsTextFromTheTable) {
  platform::TempFolder data{"cover-effects"};
  platform::App::SetPersistentDataPath(data.path());
  platform::Engine::Reset();
  platform::Settings::Reset();
  platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
  content::RegisterAll();
  platform::Scenes::LoadNow(content::kCoverScene);
  for (int i = 0; i < 30; ++i) platform::Engine::Step(1.0f / 60);
  auto covers = platform::FindAll<game::CoverViewHandler>();
  ASSERT_EQ(covers.size(), 1u);
  game::CoverViewHandler* cover = covers[0];
  const auto& table = game::GameLanguageManager::languageMap;
  ASSERT_TRUE(table.contains(game::CoverViewHandler::kLanguageTextId));
  EXPECT_EQ(cover->languageText->text(), table.at(game::CoverViewHandler::kLanguageTextId));
  platform::SaveWriters::JoinAll();
}

class ShooterSceneEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::App::SetPersistentDataPath(data.path());
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set(platform::Settings::kStage, "4");
    platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
    platform::Clock::UseManual();
    content::RegisterAll();
    platform::Scenes::LoadNow(platform::Scenes::FirstScene());
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Frames(1);
      auto* run = game::FPSGameCanter::GetInstance().get();
      // From here the test's own fingers play.
      if (run && run->IsGameStarted() && game::PlayerController::GetInstance().get()) {
        player = std::make_unique<content::ScriptedPlayer>(0.2, std::make_unique<IdleWorld>());
        return;
      }
    }
    FAIL() << "the stage never started";
  }
  void TearDown() override { platform::SaveWriters::JoinAll(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      player->BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      player->AfterFrame();
    }
  }
  struct IdleWorld : content::WorldPlayer {};
  platform::TempFolder data{"shooter-effects"};
  std::unique_ptr<content::ScriptedPlayer> player =
      std::make_unique<content::ScriptedPlayer>(0.2, std::make_unique<content::ShooterPlayer>());
};

// A stage: a dropped coin's face spins and glints while its touch box lies
// still, the mission point's mark bobs and turns, and the fire button sinks
// while held and pops when let go (in a sniper's seat, where it shows).
TEST_F(ShooterSceneEffects, ACoinSpinsAPointsMarkBobsAndTheFireButtonSinksAndPops) {
  auto* coins = game::CoinCenter::GetInstance().get();
  ASSERT_NE(coins, nullptr);
  game::TheCoinScript* coin = coins->MakeACoin();
  ASSERT_NE(coin, nullptr);
  coin->object().SetActive(true);
  SceneObject* face = Child(&coin->object(), "Face");
  ASSERT_NE(face, nullptr);
  Frames(2);
  const float turn = face->transform().eulerAngles().y;
  const platform::Quat box = coin->object().transform().rotation();
  Frames(30);
  EXPECT_GT(std::abs(face->transform().eulerAngles().y - turn), 20.0f);
  EXPECT_EQ(coin->object().transform().rotation(), box);
  auto glint = face->Get<platform::SpriteRenderer>()->material();
  EXPECT_GT(glint->GetFloat("_FlashAmount"), 0.0f);

  game::TriggerPointScript* point = nullptr;
  for (game::TriggerPointScript* p : platform::FindAll<game::TriggerPointScript>())
    if (p->MissionTips && p->MissionTips->activeInHierarchy()) point = p;
  ASSERT_NE(point, nullptr);
  SceneObject* mark = Child(point->MissionTips.get(), "Mark");
  ASSERT_NE(mark, nullptr);
  const float height = mark->transform().localPosition().y;
  const platform::Quat facing = mark->transform().localRotation();
  Frames(24);
  EXPECT_GT(mark->transform().localPosition().y, height + 0.1f);
  EXPECT_NE(mark->transform().localRotation(), facing);

  // The fire button shows in a sniper's or a driver's seat.
  game::BattleUIManager& hud = *game::BattleUIManager::GetInstance();
  hud.SetSniperMode(true);
  SceneObject* fire = hud.FireBtn.get();
  ASSERT_NE(fire, nullptr);
  ASSERT_EQ(platform::UiEvents::PickUi(Centre(*fire)), fire);
  platform::Input::PressTouch(3, Centre(*fire));
  Frames(2);
  EXPECT_NEAR(fire->transform().localScale().x, 0.9f, 1e-4f);
  platform::Input::ReleaseTouch(3);
  Frames(1);
  EXPECT_GT(fire->transform().localScale().x, 1.1f);
  Frames(8);
  EXPECT_NEAR(fire->transform().localScale().x, 1.0f, 1e-4f);
}

}  // namespace
