// Talents: what each cast hits, heals or pays, and the HUD buttons'
// cooldowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityWorldFixture.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/world/AimHandler.h"
#include "city/world/GameController.h"
#include "city/world/TalentButtonData.h"
#include "city/world/TalentLaunchManager.h"
#include "data/UserSetting.h"
#include "fx/VisualEffectManager.h"
#include "platform/base/TextFormat.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/GameData.h"

namespace game::testing {
namespace {

constexpr double kEnemyHp = 10000;
constexpr double kTalentDamage = 10;  // D of every cast below

class Talents : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    content::RegisterCityFxContent();
    fx = &content::BuildVisualEffectManager(platform::SceneObject::Create("fxRoot"));
    battle = &Battle(3);
    battle->status = BattleManager::Status::StartBattle;
    player().InitPlayer(1000, 10, 0, static_cast<int32_t>(kTalentDamage), 0, 0, 0, 0);
    player()._currentHp = 500;
    // The fighters' own frame loops stay off: only talents deal damage here.
    player().SetEnabled(false);
    float x = 0;
    for (const auto& e : battle->enemys) {
      e->TestingInitCustomSetting(EnemyType::Staff, 0, StrengthType::None, kEnemyHp, 1, 0, 0, 0);
      e->object().SetActive(true);
      e->SetEnabled(false);
      e->object().transform().SetPosition({x += 3, 0, 10});
    }
  }
  HumanController& player() { return *battle->players[0]; }
  HumanController& enemy(size_t i) { return *battle->enemys[i]; }
  double Lost(size_t i) { return kEnemyHp - enemy(i).currentHp(); }
  void Cast(int32_t id) { player().talentManager()->Launching(id); }
  int ShownEffects(const std::string& name) const {
    int n = 0;
    for (const auto& e : fx->talentEffectDatabase) n += e && e->name() == name && e->activeSelf();
    return n;
  }

  VisualEffectManager* fx = nullptr;
  BattleManager* battle = nullptr;
};

TEST_F(Talents, DamageOfEveryOpponentTalent) {
  struct Case {
    int32_t id;
    double each;  // damage to every enemy
  };
  // ceil(D x value) per hit and the number of hits as the talent pulses.
  for (const Case& c : {Case{0, 12}, Case{2, 3 * 8}, Case{6, 5 * 12}, Case{7, 45}, Case{10, 12 * 5}, Case{11, 3 * 20},
                        Case{12, 75 + 5 * 8}, Case{13, 80}}) {
    for (size_t i = 0; i < 3; ++i) enemy(i).ResetCurrentHp();
    Cast(c.id);
    Frames(300);
    for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(Lost(i), c.each) << "talent " << c.id << " enemy " << i;
  }
}

TEST_F(Talents, SingleTargetTalentsHitTheAimTargetOnly) {
  auto& aim = platform::SceneObject::Create("aim").Add<AimHandler>();
  aim.target = battle->enemys[1];
  for (auto [id, damage] : {std::pair{4, 3 * 15.0}, std::pair{5, 60.0}}) {
    for (size_t i = 0; i < 3; ++i) enemy(i).ResetCurrentHp();
    Cast(id);
    Frames(300);
    EXPECT_DOUBLE_EQ(Lost(0), 0) << id;
    EXPECT_DOUBLE_EQ(Lost(1), damage) << id;
    EXPECT_DOUBLE_EQ(Lost(2), 0) << id;
  }
}

TEST_F(Talents, WithoutAnAimTheBlastFallsOnTheFirstFighterButHitsOnlyTheLiving) {
  Kill(enemy(0));
  Cast(7);
  Frames(5);
  ASSERT_EQ(ShownEffects("Talent_SmokeBoom"), 1);
  for (const auto& e : fx->talentEffectDatabase) {
    if (e->name() == "Talent_SmokeBoom") {
      EXPECT_EQ(e->transform().position(), enemy(0).object().transform().position());
    }
  }
  Frames(60);
  EXPECT_DOUBLE_EQ(enemy(0).currentHp(), 0);
  EXPECT_DOUBLE_EQ(Lost(1), 45);
  EXPECT_DOUBLE_EQ(Lost(2), 45);
}

TEST_F(Talents, MissilesSpreadOverTheLivingOpponents) {
  // One living opponent takes all five missiles.
  Kill(enemy(1));
  enemy(2).object().SetActive(false);
  Cast(14);
  Frames(300);
  EXPECT_DOUBLE_EQ(Lost(0), 5 * 90);
  // Dead A, living B and C: no missile 0, then B, C, B, C.
  Kill(enemy(0));
  enemy(1).ResetCurrentHp();
  enemy(1).status = HumanController::Status::Idle;
  enemy(2).object().SetActive(true);
  Cast(14);
  Frames(300);
  EXPECT_DOUBLE_EQ(Lost(1), 2 * 90);
  EXPECT_DOUBLE_EQ(Lost(2), 2 * 90);
}

TEST_F(Talents, HealsStopAtMaxHpAndSkipTheDead) {
  Cast(1);  // 0.1 x 1000 + D
  EXPECT_DOUBLE_EQ(player().currentHp(), 610);
  Cast(8);  // 0.3 x 1000 + D
  EXPECT_DOUBLE_EQ(player().currentHp(), 920);
  Cast(1);
  EXPECT_DOUBLE_EQ(player().currentHp(), 1000);
  player()._currentHp = 1;
  Cast(15);
  EXPECT_DOUBLE_EQ(player().currentHp(), 1000);
  Kill(player());
  Cast(1);
  EXPECT_DOUBLE_EQ(player().currentHp(), 0);
}

TEST_F(Talents, CoinTalentsPayOutsideBattlesAndSurviveTheSwitchOff) {
  battle->status = BattleManager::Status::NonBattle;
  const int64_t before = GameData::coin();
  Cast(3);
  battle->DisableBattle();  // in the 2 s wait: the coin effect is left alone
  Frames(110);
  EXPECT_EQ(GameData::coin(), before);
  Frames(20);
  // Killed-human coins on floor 1 are 1; 1 x 2.5 rounds half to even.
  EXPECT_EQ(GameData::coin(), before + 2);
  EXPECT_EQ(ShownEffects("Talent_Coin"), 0);
  Cast(9);  // finished-shop coins (1 + 7) x 6, paid at once
  EXPECT_EQ(GameData::coin(), before + 2 + 48);
}

TEST_F(Talents, OpponentTalentsFindNobodyOutsideAFight) {
  battle->status = BattleManager::Status::NonBattle;
  Cast(0);
  Frames(2);
  EXPECT_EQ(ShownEffects("Talent_FireBall(Small)"), 0);
  battle->status = BattleManager::Status::StartBattle;
  Cast(0);
  Frames(2);
  EXPECT_EQ(ShownEffects("Talent_FireBall(Small)"), 1);
}

TEST_F(Talents, SwitchingTheBattleOffDropsACastInFlight) {
  Cast(0);
  Frames(30);  // the fireball is halfway
  battle->DisableBattle();
  for (const auto& e : battle->enemys) e->object().SetActive(true);
  Frames(50);
  EXPECT_EQ(ShownEffects("Talent_FireBall(Small)"), 1);  // hidden only after 1 s
  Frames(20);
  EXPECT_EQ(ShownEffects("Talent_FireBall(Small)"), 0);
  Frames(120);
  for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(Lost(i), 0);
}

TEST_F(Talents, ThePoisonPulsesThreeTimesAtSixtyFrames) {
  Cast(2);
  std::vector<double> seen;
  for (int f = 0; f < 150; ++f) {
    Frames(1);
    if (seen.empty() || seen.back() != Lost(0)) seen.push_back(Lost(0));
  }
  EXPECT_EQ(seen, (std::vector<double>{8, 16, 24}));
}

// The shown effect of that name (null when none).
platform::SceneObject* ShownEffect(VisualEffectManager& fx, const std::string& name) {
  for (const auto& e : fx.talentEffectDatabase)
    if (e && e->name() == name && e->activeSelf()) return e.get();
  return nullptr;
}

// A projectile's bow: launched at the caster, halfway it stands at the
// middle of the way lifted by the whole bend (0, 8, 0), and it ends on its
// target even when the target moves during the flight.
TEST_F(Talents, AFireballFliesABowThatEndsOnItsMovingTarget) {
  const platform::Vec3 from = player().object().transform().position();
  Cast(0);
  platform::SceneObject* ball = ShownEffect(*fx, "Talent_FireBall(Small)");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->transform().position(), from);
  Frames(30);
  const platform::Vec3 to = enemy(0).object().transform().position();
  const platform::Vec3 half = from + (to - from) * 0.5f + platform::Vec3{0, 8, 0};
  EXPECT_NEAR(ball->transform().position().x, half.x, 0.3f);
  EXPECT_NEAR(ball->transform().position().y, half.y, 0.3f);
  EXPECT_NEAR(ball->transform().position().z, half.z, 0.3f);
  const platform::Vec3 moved = to + platform::Vec3{0, 0, 6};
  enemy(0).object().transform().SetPosition(moved);
  Frames(29);
  EXPECT_NEAR(ball->transform().position().x, moved.x, 0.5f);
  EXPECT_NEAR(ball->transform().position().z, moved.z, 0.5f);
  EXPECT_LT(ball->transform().position().y, moved.y + 1.0f);
  Frames(3);
  EXPECT_FALSE(ball->activeSelf());
  platform::SceneObject* blast = ShownEffect(*fx, "Talent_Explode");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().position(), moved);  // the aim target: the first of the list
}

// Where each sequence puts its first effect: above or on the first target,
// above or on the caster, on the car, or at the aim target.
TEST_F(Talents, EachSequencePlacesItsEffect) {
  auto& aim = platform::SceneObject::Create("aim").Add<AimHandler>();
  aim.target = battle->enemys[2];
  const platform::Vec3 first = enemy(0).object().transform().position();
  const platform::Vec3 aimed = enemy(2).object().transform().position();
  const platform::Vec3 caster = player().object().transform().position();
  struct Case {
    int32_t id;
    const char* effect;
    platform::Vec3 at;
    const platform::SceneObject* parent;  // attached to it, else free
  };
  const Case cases[] = {
      {2, "Talent_Poison", first, nullptr},
      {11, "Talent_SuperPoison", first, nullptr},
      {4, "Talent_Punchx5", aimed + platform::Vec3{0, 5, 0}, nullptr},  // the aim target is its only target
      {6, "Talent_Swordx5", first + platform::Vec3{0, 5, 0}, nullptr},
      {7, "Talent_SmokeBoom", aimed, nullptr},
      {10, "Talent_ShockSpark", caster + platform::Vec3{0, 2, 0}, nullptr},
      {12, "Talent_Molotov", caster, nullptr},
      {13, "Talent_FireBall", caster, nullptr},
      {1, "Talent_RegenHp", caster, &player().object()},
      {8, "Talent_TeamRegenHp", caster, &player().object()},
      {15, "Talent_SuperTeamRegenHp", caster, &player().object()},
      {3, "Talent_Coin", car->object().transform().position() + platform::Vec3{0, 10, 0}, &car->object()},
  };
  for (const Case& c : cases) {
    Cast(c.id);
    platform::SceneObject* e = ShownEffect(*fx, c.effect);
    ASSERT_NE(e, nullptr) << c.id;
    EXPECT_NEAR(e->transform().position().x, c.at.x, 1e-3f) << c.id;
    EXPECT_NEAR(e->transform().position().y, c.at.y, 1e-3f) << c.id;
    EXPECT_NEAR(e->transform().position().z, c.at.z, 1e-3f) << c.id;
    if (c.parent) EXPECT_EQ(e->transform().parent(), &c.parent->transform()) << c.id;
    else EXPECT_NE(e->transform().parent(), &player().object().transform()) << c.id;
    Frames(400);  // the sequence has ended: its effects are hidden again
    EXPECT_FALSE(e->activeSelf()) << c.id;
  }
}

class TalentButtons : public Talents {
 protected:
  void SetUp() override {
    Talents::SetUp();
    auto& hudObject = platform::SceneObject::Create("hud");
    hud = &hudObject.Add<InterfaceManager>();
    for (int32_t i = 0; i < 3; ++i) {
      auto& o = platform::SceneObject::Create("talent" + std::to_string(i));
      auto& b = o.Add<TalentButtonData>();
      b.index = i;
      b.talentButton = o.Add<platform::Button>();
      b.timeText = platform::SceneObject::Create("time", &o).Add<platform::Label>();
      b.nameText = platform::SceneObject::Create("name", &o).Add<platform::Label>();
      b.blockImage = platform::SceneObject::Create("block", &o).Add<platform::Image>();
      b.frameEffect = platform::SceneObject::Create("flash", &o).Add<platform::Image>();
      b.frameEffect->SetColor({1, 1, 1, 0});
      hud->talentButtons[static_cast<size_t>(i)] = b;
    }
    Frames(1);
  }
  TalentButtonData& button(size_t i) { return *hud->talentButtons[i]; }
  static void PutInSlot(int32_t slot, int32_t talent) {
    GameData::localCurrentTalentIndexMap->at(slot)->setIntValue(talent);
  }
  InterfaceManager* hud = nullptr;
};

TEST_F(TalentButtons, ACastLocksTheButtonForTheCooldown) {
  TalentButtonData& b = button(2);  // talent 2: 6 s
  b.SelectButton();
  EXPECT_FALSE(b.talentButton->interactable);
  EXPECT_FLOAT_EQ(b._totalTime, 6);
  Frames(1);
  EXPECT_EQ(b.timeText->text(), "6.0");
  EXPECT_NEAR(b.blockImage->fillAmount(), (6 - 1.0f / 60) / 6, 1e-4);
  b.SelectButton();  // during the cooldown: nothing
  Frames(200);
  EXPECT_DOUBLE_EQ(Lost(0), 24);  // the three pulses of the first cast only
  int frames = 201;
  while (!b._hasCDDone && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 361, 1);
  Frames(2);
  EXPECT_TRUE(b.talentButton->interactable);
  EXPECT_EQ(b.timeText->text(), "");
  EXPECT_FLOAT_EQ(b.blockImage->fillAmount(), 0);
  EXPECT_GT(b.frameEffect->color().a, 0);  // the ready flash
}

// The counter is formatted only when its tenth changes, yet every frame of a
// whole cooldown shows what formatting the frame's value would show.
TEST_F(TalentButtons, TheCounterShowsTheFormattedValueOnEveryFrameOfTheCooldown) {
  TalentButtonData& b = button(2);  // talent 2: 6 s
  b.SelectButton();
  std::vector<std::string> shown;
  while (b._currentCDTime > 0) {
    const float before = b._currentCDTime;
    Frames(1);
    ASSERT_EQ(b.timeText->text(), platform::TextFormat::Format("{0:F1}", {before})) << before;
    if (shown.empty() || shown.back() != b.timeText->text()) shown.push_back(b.timeText->text());
  }
  EXPECT_EQ(shown.front(), "6.0");
  EXPECT_EQ(shown.size(), 61u);  // 6.0 down to 0.0
  Frames(1);
  EXPECT_EQ(b.timeText->text(), "");
  // A second cast shows its counter from the start again.
  battle->status = BattleManager::Status::NonBattle;
  PutInSlot(2, 3);
  b.SelectButton();
  Frames(1);
  EXPECT_EQ(b.timeText->text(), "8.0");
}

// The shown tenths and their text are the formatter's, next to a rounding
// half too, and none outside the counter's range.
TEST(TalentButtonCounter, TheShownTenthsAreTheFormatters) {
  struct Case {
    float seconds;
    int64_t tenths;
  };
  constexpr int64_t kNone = TalentButtonData::kNoShownTenths;
  // 0.35f is 0.3499999940...: "0.4" after the 7-digit rounding.
  for (const Case& c : {Case{6.0f, 60}, Case{5.96f, 60}, Case{0.04f, 0}, Case{0.35f, 4}, Case{0.25f, 3},
                        Case{0.9999995f, 10}, Case{1e-7f, 0}, Case{99.96f, 1000}, Case{150.0f, kNone},
                        Case{-1.0f, kNone}, Case{1e30f, kNone}})
    EXPECT_EQ(TalentButtonData::ShownTenths(c.seconds), c.tenths) << c.seconds;
  // The counter writes the tenths itself; the formatter is the reference.
  const auto shown = [](int64_t t) { return TalentButtonData::TenthsText(t); };
  EXPECT_EQ(TalentButtonData::TenthsText(0), "0.0");
  EXPECT_EQ(TalentButtonData::TenthsText(1000), "100.0");
  // A countdown by frames lands on halves every sixth frame.
  for (float v = 8.0f; v > 0; v -= 1.0f / 60) {
    ASSERT_EQ(platform::TextFormat::Format("{0:F1}", {v}), shown(TalentButtonData::ShownTenths(v))) << v;
  }
  for (float v = 1e-6f; v < 100.0f; v += 0.00137f) {
    ASSERT_EQ(platform::TextFormat::Format("{0:F1}", {v}), shown(TalentButtonData::ShownTenths(v))) << v;
  }
}

TEST_F(TalentButtons, APressWithNoStandingOpponentDoesNothing) {
  for (const auto& e : battle->enemys) Kill(*e);
  button(0).SelectButton();
  EXPECT_TRUE(button(0).talentButton->interactable);
  EXPECT_FLOAT_EQ(button(0)._currentCDTime, 0);
}

TEST_F(TalentButtons, OutsideAFightOnlyTheCoinTalentsCastEvenWhileCooling) {
  battle->status = BattleManager::Status::NonBattle;
  button(0).SelectButton();
  EXPECT_FLOAT_EQ(button(0)._currentCDTime, 0);
  PutInSlot(0, 3);
  const int64_t before = GameData::coin();
  button(0).SelectButton();
  EXPECT_FLOAT_EQ(button(0)._currentCDTime, 8);
  button(0).SelectButton();  // a direct call casts again during the cooldown
  Frames(130);
  EXPECT_EQ(GameData::coin(), before + 4);
}

TEST_F(TalentButtons, ACastWithoutTargetsStillCools) {
  PutInSlot(1, 4);  // one opponent of the police, and none of them stands
  battle->status = BattleManager::Status::StartPoliceBattle;
  auto& cop = Fighter("cop", RoleType::Emeny);
  cop.TestingInitPolice(0, StrengthType::None);
  cop.status = HumanController::Status::DeadAnimation;
  battle->polices = {platform::Ref<HumanController>(cop)};
  button(1).SelectButton();
  EXPECT_FLOAT_EQ(button(1)._currentCDTime, 6);
  EXPECT_FALSE(button(1).talentButton->interactable);
}

TEST_F(TalentButtons, AResetUnlocksOnTheNextFrameWithTheFlash) {
  button(0).SelectButton();
  Frames(10);
  hud->ResetTalentCdTime(false);
  Frames(1);
  EXPECT_FLOAT_EQ(button(0).frameEffect->color().a, 0);
  EXPECT_TRUE(button(0).talentButton->interactable);
  Frames(1);
  EXPECT_GT(button(0).frameEffect->color().a, 0);
  // A ready button shows nothing without the flash.
  Frames(60);
  hud->ResetTalentCdTime(false);
  Frames(1);
  EXPECT_FLOAT_EQ(button(1).frameEffect->color().a, 0);
}

TEST_F(TalentButtons, TheDirectorsRespawnEndsRunningCooldowns) {
  button(0).SelectButton();
  Frames(10);
  battle->RandomAutoRespwaning();
  EXPECT_FLOAT_EQ(button(0)._currentCDTime, 0);
  Frames(2);
  EXPECT_TRUE(button(0)._hasCDDone);
  EXPECT_GT(button(0).frameEffect->color().a, 0.7f);
}

TEST_F(TalentButtons, TheCityStartAndTheDayCardEndRunningCooldownsWithoutTheFlash) {
  auto cooling = [&] {
    button(0).SelectButton();
    Frames(10);
    return button(0)._currentCDTime > 0;
  };
  const auto fighting = battle->status;
  ASSERT_TRUE(cooling());
  GameController& city = platform::SceneObject::Create("GameController").Add<GameController>();
  city.GameStart();
  EXPECT_FLOAT_EQ(button(0)._currentCDTime, 0);
  Frames(2);
  EXPECT_TRUE(button(0)._hasCDDone);

  battle->status = fighting;
  ASSERT_TRUE(cooling());
  // The next day's card resets them too.
  platform::SceneObject::Create("NextDay").Add<NextDayAnimationHandler>().StartAnimation();
  EXPECT_FLOAT_EQ(button(0)._currentCDTime, 0);
}

TEST_F(TalentButtons, ThePressCastsWhatSitsInTheSlotNow) {
  PutInSlot(0, 7);
  button(0).SelectButton();
  EXPECT_FLOAT_EQ(button(0)._totalTime, 8);
  Frames(30);
  EXPECT_DOUBLE_EQ(Lost(2), 45);
}

}  // namespace
}  // namespace game::testing
