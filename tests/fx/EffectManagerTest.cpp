/*
 * Plays rewards, bubbles, bursts, bullets and casings through simulated frames and checks what
 * they pay, show and reuse. A coin, diamond or special point reward changes the profile at once if
 * its flag is set, while the displayed counter rises only when the icon lands on its HUD target,
 * so the tests read both around timed waits. Landing also calls the punch hooks that the fixture
 * hands to the manager through hudLinks. A pooled element counts as free while its object is
 * inactive, so tests switch objects on and off to steer which one comes back next.
 */
#include <gtest/gtest.h>

#include "FxFixture.h"
#include "city/fx/CityFxContent.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "platform/core/BuildScope.h"
#include "platform/sound/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/SoundOutput.h"
#include "platform/ui/Label.h"
#include "profile/GameData.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::SoundOutput;
using platform::Vec3;

// The effect manager from content with a stand-in HUD: four counters, the
// notice bar's first button, punch and notice journals.
class EffectManager : public FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    GameData::LoadSave();
    // The content has to be registered before BuildVisualEffectManager below can build from it.
    content::RegisterCityFxContent();
    {
      platform::BuildScope scope;
      auto& o = SceneObject::Create("SoundHandler");
      auto& music = o.Add<platform::SoundSource>();
      music.playOnCreate = false;
      o.Add<SoundHandler>().audioBgm = music;
    }
    fx = &content::BuildVisualEffectManager(SceneObject::Create("scene"));
    auto& hud = SceneObject::Create("hud");
    coin = &SceneObject::Create("coinText", &hud);
    // The counters that tests measure against sit at different places, so an icon's final position
    // tells which one it flew to.
    coin->transform().SetPosition({10, 5, 0});
    diamond = &SceneObject::Create("diamondText", &hud);
    diamond->transform().SetPosition({12, 5, 0});
    special = &SceneObject::Create("specialPointText", &hud);
    exp = &SceneObject::Create("expText", &hud);
    exp->transform().SetPosition({-10, 5, 0});
    notice = &SceneObject::Create("notice", &hud);
    notice->transform().SetPosition({0, -5, 0});
    // The manager gets its targets and hooks by having this handler fill in the struct. The
    // handler captures the fixture, so it may run only while the fixture lives.
    VisualEffectManager::hudLinks.Subscribe(hud, [this](VisualEffectManager::HudLinks& l) {
      l.coinText = coin;
      l.diamondText = diamond;
      l.specialPointText = special;
      l.expText = exp;
      l.noticeButton = notice;
      l.punchCoin = [this] { ++coinPunches; };
      l.punchDiamond = [this] { ++diamondPunches; };
      l.punchSpecialPoint = [this] { ++specialPunches; };
      l.punchExp = [this] { ++expPunches; };
      l.addNotice = [this](int32_t t) { notices.push_back(t); };
    });
    // Starting the displayed counters level with the profile means that a later difference comes
    // from a landing in the test itself.
    GameData::displayCoin = GameData::coin();
    GameData::displayDiamond = GameData::diamond();
    GameData::displaySpecialPoint = GameData::specialPoint();
    // Drops what the setup may have played, so that PlayedCount starts from zero.
    SoundOutput::Clear();
  }
  // Turns seconds into frames of one sixtieth. Adding 0.5 rounds to the nearest frame instead of
  // cutting off, so 0.15 s gives 9 frames even if the product falls just below 9.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  int ActiveBoxes() const {
    int n = 0;
    for (const auto& b : fx->boxes) n += b->object().activeSelf();
    return n;
  }

  VisualEffectManager* fx = nullptr;
  SceneObject *coin = nullptr, *diamond = nullptr, *special = nullptr, *exp = nullptr, *notice = nullptr;
  int coinPunches = 0, diamondPunches = 0, specialPunches = 0, expPunches = 0;
  std::vector<int32_t> notices;
};

TEST_F(EffectManager, ACountedCoinFlyInPaysAtOnceAndRaisesTheCounterWhenItLands) {
  const int64_t coins = GameData::coin(), shown = GameData::displayCoin;
  // The int64_t picks the form with a single box. A plain int followed by an int64_t, as in the
  // shares test, picks the form with a number of boxes.
  fx->BigCoinReward(true, {0, 0, 0}, int64_t{1234});
  EXPECT_EQ(GameData::coin(), coins + 1234);
  ASSERT_EQ(fx->boxes.size(), 1u);
  auto& box = *fx->boxes[0];
  Seconds(0.5f);
  EXPECT_EQ(box.text->text(), "1234");  // counted up in 0.5 s
  Seconds(0.6f);
  EXPECT_EQ(GameData::displayCoin, shown);  // still flying at 1.1 s
  // Together the waits make 1.25 s, and the landing falls between 1.1 s and here.
  Seconds(0.15f);
  EXPECT_EQ(GameData::displayCoin, shown + 1234);
  EXPECT_FALSE(box.object().activeSelf());
  EXPECT_NEAR(box.transform().position().x, 10, 1e-4f);
  EXPECT_EQ(coinPunches, 1);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 1);

  // Flag clear: the profile stays, the counter still rises on landing.
  fx->BigCoinReward(false, {0, 0, 0}, int64_t{1234});
  EXPECT_EQ(fx->boxes.size(), 1u);  // the landed box is reused
  Seconds(1.3f);
  EXPECT_EQ(GameData::coin(), coins + 1234);
  // Both calls raise the displayed counter, 1234 twice, though only the first one paid the
  // profile.
  EXPECT_EQ(GameData::displayCoin, shown + 2468);
}

TEST_F(EffectManager, SharesAlwaysSumToTheAmount) {
  const int64_t shown = GameData::displayCoin;
  // Ten coins over three boxes give 10 / 3 = 3 each, and the last box also takes the remainder, so
  // it shows 4.
  fx->BigCoinReward(false, {0, 0, 0}, 3, int64_t{10});
  ASSERT_EQ(fx->boxes.size(), 3u);
  Seconds(0.5f);
  EXPECT_EQ(fx->boxes[0]->text->text(), "3");
  EXPECT_EQ(fx->boxes[1]->text->text(), "3");
  EXPECT_EQ(fx->boxes[2]->text->text(), "4");
  Seconds(0.8f);
  EXPECT_EQ(GameData::displayCoin, shown + 10);
  EXPECT_EQ(SoundOutput::PlayedCount("GetCoin"), 0);  // the boxes form lands silently
}

TEST_F(EffectManager, ScatteredCoinsLandOneByOneWithTheirOwnShares) {
  // With local effects on, a shop reward scatters over eight boxes. With them off it uses a single
  // box, as the end of this test checks.
  GameData::setLocalOnEffect(true);
  const int64_t shown = GameData::displayCoin;
  fx->BigCoinShopReward(false, {0, 0, 0}, int64_t{100});
  EXPECT_EQ(ActiveBoxes(), 8);
  EXPECT_EQ(SoundOutput::PlayedCount("DropCoin"), 1);
  Seconds(0.75f);
  EXPECT_EQ(GameData::displayCoin, shown);  // nothing lands before 0.8 s
  bool floating = false;
  // Looks through the whole pool, so the test does not depend on which text element carries the
  // floating amount.
  for (const auto& t : fx->texts) floating |= t->object().activeSelf() && t->baseText->text() == "$100";
  EXPECT_TRUE(floating);
  Seconds(0.6f);  // all landed by 1.3 s
  EXPECT_EQ(GameData::displayCoin, shown + 100);
  EXPECT_EQ(coinPunches, 8);

  // Seven coins over eight boxes: the last carries all of them.
  fx->BigCoinShopReward(false, {0, 0, 0}, int64_t{7});
  Seconds(1.4f);
  // An even share is 7 / 8 = 0, so the first seven boxes add nothing and the total still comes to
  // 100 + 7.
  EXPECT_EQ(GameData::displayCoin, shown + 107);

  GameData::setLocalOnEffect(false);
  fx->BigCoinShopReward(false, {0, 0, 0}, int64_t{50});
  // The eight boxes from before have landed and are inactive, so the one counted here belongs to
  // the new reward.
  EXPECT_EQ(ActiveBoxes(), 1);
  Seconds(1.4f);
  EXPECT_EQ(GameData::displayCoin, shown + 157);
}

TEST_F(EffectManager, DiamondsPlayTheDropBeforePayingAndSpecialPointsAreSilent) {
  const int32_t diamonds = GameData::diamond(), sp = GameData::specialPoint();
  fx->BigDiamondReward(true, {0, 0, 0}, 5);
  EXPECT_EQ(SoundOutput::PlayedCount("DropDiamond"), 1);
  EXPECT_EQ(GameData::diamond(), diamonds + 5);
  fx->BigSpecialPointReward(true, {0, 0, 0}, 35);
  EXPECT_EQ(GameData::specialPoint(), sp + 35);
  // The diamond box is still in flight, so the special points had to take a second box.
  EXPECT_EQ(fx->boxes[1]->text->text(), "35");  // shows the amount until the count starts
  Seconds(1.25f);
  EXPECT_EQ(GameData::displayDiamond, diamonds + 5);
  EXPECT_EQ(GameData::displaySpecialPoint, sp + 35);
  EXPECT_EQ(SoundOutput::PlayedCount("GetDiamond"), 1);
  EXPECT_EQ(diamondPunches, 1);
  EXPECT_EQ(specialPunches, 1);
}

TEST_F(EffectManager, ScatteredExperienceArrivesWithTheFirstIcon) {
  GameData::setLocalOnEffect(true);
  const int32_t before = GameData::exp();
  // The arguments after the position are the experience and the number of icons.
  fx->BigExpMoreReward({0, 0, 0}, 0, 0);  // no icons: nothing at all
  EXPECT_TRUE(fx->boxes.empty());
  fx->BigExpMoreReward({0, 0, 0}, 2, 4);
  EXPECT_EQ(ActiveBoxes(), 4);
  Seconds(0.75f);
  // Unlike coins, experience is not paid into the profile at the call but only on arrival, so an
  // early read gives the old value.
  EXPECT_EQ(GameData::exp(), before);
  Seconds(0.6f);
  EXPECT_EQ(GameData::exp(), before + 2);
  // Four icons fly but there is one punch: the first to land brings the full 2 points and the
  // others bring nothing.
  EXPECT_EQ(expPunches, 1);
  GameData::setLocalOnEffect(false);
  fx->BigExpMoreReward({0, 0, 0}, 1, 0);  // effects off: one icon even for 0
  EXPECT_EQ(ActiveBoxes(), 1);
  Seconds(1.4f);
  EXPECT_EQ(GameData::exp(), before + 3);
}

TEST_F(EffectManager, TheTreasureBoxFilesItsNoticeOnArrival) {
  // The 3 comes back unchanged through addNotice once the image reaches the notice button, between
  // 1.7 s and 1.85 s after the call.
  fx->TreasureBoxReward({0, 0, 0}, 3);
  Seconds(1.7f);
  EXPECT_TRUE(notices.empty());
  Seconds(0.15f);
  ASSERT_EQ(notices, std::vector<int32_t>{3});
  EXPECT_FALSE(fx->images[0]->object().activeSelf());
  EXPECT_NEAR(fx->images[0]->transform().position().y, -5, 1e-4f);
}

TEST_F(EffectManager, BusyElementsAreNeverHandedOutAndPoolsGrowByOne) {
  TextEffectBoxData* a = fx->CreateBox();
  TextEffectBoxData* b = fx->CreateBox();
  EXPECT_EQ(a, b);  // left inactive by its caller: handed out again
  // Being active is what marks an element as taken. The manager does not do this in CreateBox, so
  // a caller that leaves the box inactive may see it handed out again.
  a->object().SetActive(true);
  auto& layer = SceneObject::Create("layer");
  TextEffectBoxData* c = fx->CreateBox(layer);
  EXPECT_NE(a, c);
  EXPECT_EQ(fx->boxes.size(), 2u);
  EXPECT_EQ(&c->transform().parent()->object(), &layer);
  c->object().SetActive(false);
  // The first box is still active, so the hidden one is the only free element and the pool does
  // not grow.
  EXPECT_EQ(fx->CreateBox(), c);  // the same pool, moved back under boxGroup
  EXPECT_EQ(&c->transform().parent()->object(), fx->boxGroup.get());
}

TEST_F(EffectManager, BubblesFollowTheirTargetAndEndWithThePop) {
  auto& target = SceneObject::Create("enemy");
  target.transform().SetPosition({5, 0, 0});
  fx->MsgDialog(VisualEffectManager::Dialog::Founded, target);
  ASSERT_EQ(fx->msgDialogs.size(), 1u);
  auto& bubble = *fx->msgDialogs[0];
  EXPECT_EQ(bubble.baseImage->sprite()->name, "Founded");
  Seconds(0.4f);
  target.transform().SetPosition({8, 0, 0});
  // The bubble takes its place from the target during the update, so the move shows only after a
  // frame. The target at 8, 0 puts it at 7, 3.
  Frames(1);
  EXPECT_NEAR(bubble.transform().position().x, 7, 1e-4f);  // 1 left of the target
  EXPECT_NEAR(bubble.transform().position().y, 3, 1e-4f);
  Seconds(0.45f);
  EXPECT_FALSE(bubble.object().activeSelf());
}

TEST_F(EffectManager, BurstsRestartAndHideAfterTheLatestRequest) {
  fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, {1, 0, 0});
  Seconds(0.5f);
  // Asking again moves the burst and starts its time afresh. It is still shown 0.8 s after this
  // call, which is 1.3 s after the first, and gone at 1.05 s.
  fx->PSVisualEffect(UIParticleSystemType::SmallSuccess, {2, 0, 0});
  Seconds(0.8f);
  EXPECT_TRUE(fx->smallSuccess->activeSelf());
  EXPECT_NEAR(fx->smallSuccess->transform().position().x, 2, 1e-5f);
  Seconds(0.25f);
  EXPECT_FALSE(fx->smallSuccess->activeSelf());
  // A value outside the known kinds shows none of the three bursts.
  fx->PSVisualEffect(static_cast<UIParticleSystemType>(7), {0, 0, 0});
  EXPECT_FALSE(fx->smallSuccess->activeSelf() || fx->bigSuccess->activeSelf() || fx->bossChangeStage->activeSelf());

  fx->LevelUpPSEffect();
  Seconds(0.5f);
  fx->LevelUpPSEffect();
  // The second request sets the text back to full white, whatever the first run had done to its
  // colour by then.
  EXPECT_EQ(fx->psLevelUpText->color(), platform::Color::white());
  Seconds(1.1f);
  EXPECT_TRUE(fx->psLevelUp->activeSelf());
  Seconds(0.15f);
  EXPECT_FALSE(fx->psLevelUp->activeSelf());
  EXPECT_FALSE(fx->psLevelUpText->object().activeSelf());

  fx->EnablePaperFirework();
  // The paper firework does not end within this wait and stops when it is told to.
  Seconds(3);
  EXPECT_TRUE(fx->paperFirework->activeSelf());
  fx->DisablePaperFirework();
  EXPECT_FALSE(fx->paperFirework->activeSelf());
}

TEST_F(EffectManager, BulletsKeepToTheirGunType) {
  BulletBoxData* b2 = fx->ShootBullet({1, 2, 3}, 2);
  ASSERT_NE(b2, nullptr);
  EXPECT_NEAR(b2->transform().position().z, 3, 1e-5f);
  b2->object().SetActive(false);
  BulletBoxData* b3 = fx->ShootBullet({0, 0, 0}, 3);
  // The type 2 bullet is free at this point, yet a request for type 3 passes it over and makes a
  // new one.
  EXPECT_NE(b3, b2);
  EXPECT_EQ(b3->gunType, 3);
  EXPECT_EQ(fx->ShootBullet({0, 0, 0}, 2), b2);
  EXPECT_TRUE(b2->object().activeSelf());  // a reused bullet comes back shown
  // Clears earlier entries so that the error found below can only come from the unknown gun type.
  platform::Log::Clear();
  EXPECT_EQ(fx->ShootBullet({0, 0, 0}, 9), nullptr);
  EXPECT_TRUE(LoggedError());
}

TEST_F(EffectManager, TalentEffectsArePooledByName) {
  platform::SceneObject* a = fx->CreateTalentEffect("Talent_Explode");
  ASSERT_NE(a, nullptr);
  a->SetActive(true);
  platform::SceneObject* b = fx->CreateTalentEffect("Talent_Explode");
  EXPECT_NE(a, b);
  // The name is the key for reuse, so the created object must carry it without any suffix.
  EXPECT_EQ(b->name(), "Talent_Explode");
  b->SetActive(false);
  EXPECT_EQ(fx->CreateTalentEffect("Talent_Explode"), b);
  platform::DestroyNow(*a);
  fx->CreateTalentEffect("Talent_Coin");
  // Two effects existed and one was destroyed. The next request drops the dead entry and adds
  // Talent_Coin, which makes two again.
  EXPECT_EQ(fx->talentEffectDatabase.size(), 2u);  // the destroyed one left the pool
  platform::Log::Clear();
  EXPECT_EQ(fx->CreateTalentEffect("Talent_Nothing"), nullptr);
  EXPECT_TRUE(LoggedError());
  EXPECT_EQ(fx->talentEffectDatabase.size(), 2u);

  fx->DeadEffect({0, 1.5f, 0});
  fx->DeadEffect({0, 1.5f, 0});  // an active puff is not reused
  int puffs = 0;
  // The pool mixes effects of all names, so only active entries named Dead are counted.
  for (const auto& e : fx->talentEffectDatabase) puffs += e->name() == "Dead" && e->activeSelf();
  EXPECT_EQ(puffs, 2);
  Seconds(0.45f);
  for (const auto& e : fx->talentEffectDatabase) EXPECT_FALSE(e->name() == "Dead" && e->activeSelf());
}

TEST_F(EffectManager, ShellCasingsRestAtGroundHeightAndHide) {
  fx->AddBulletShell({0, 0, 0}, {1, 0, 0}, {0, 90, 0});
  ASSERT_EQ(fx->bulletShells.size(), 1u);
  auto& shell = *fx->bulletShells[0];
  const float x = shell.transform().position().x;
  // The casing starts to the side given by the direction, at a varying distance from 1.2 to 1.5.
  // The small slack allows for float rounding.
  EXPECT_GE(x, 1.2f - 1e-5f);
  EXPECT_LE(x, 1.5f + 1e-5f);
  Frames(1);
  EXPECT_TRUE(shell._isDone);  // started at ground height: rests at once
  EXPECT_NEAR(shell.transform().position().y, 0.1f, 1e-5f);
  EXPECT_TRUE(shell.rBody->isKinematic());
  // The casing stays for about 1.5 s after coming to rest: it is still shown at 1.4 s and hidden
  // at 1.55 s.
  Seconds(1.4f);
  EXPECT_TRUE(shell.object().activeSelf());
  Seconds(0.15f);
  EXPECT_FALSE(shell.object().activeSelf());

  // Resting on something higher never ends the casing.
  fx->bulletShells[0]->rBody->SetKinematic(true);
  fx->AddBulletShell({0, 2, 0}, {0, 0, 1}, {0, 0, 0});
  auto& high = *fx->bulletShells[0];
  // A kinematic body is not pulled down by gravity, so the casing stays at height 2 and never
  // meets the ground height that starts its hiding.
  high.rBody->SetKinematic(true);
  Seconds(2);
  EXPECT_FALSE(high._isDone);
  EXPECT_TRUE(high.object().activeSelf());
}

}  // namespace
}  // namespace game::testing
