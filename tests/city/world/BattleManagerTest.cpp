/*
 * Drives the battle manager through whole fights: start, polling, win or defeat, pause, city stop
 * and respawn. StartBattle is a routine that reads the current status to choose between a shop,
 * boss or police fight, then polls the fighters and writes the outcome back to the status and to
 * the car. Tests therefore set the status first, start the routine on the car or on the manager,
 * and let frames pass before they read the result. Routines have to be stopped on the object that
 * started them. Tutorial, police and diamond values live in shared GameData, and the last test
 * follows a fighter's navigation agent outside a fight.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "city/screens/TutorialContent.h"
#include "city/screens/TutorialManager.h"
#include "platform/base/Log.h"
#include "platform/nav/NavAgent.h"
#include "tables/ConsumeItemType.h"

namespace game::testing {
namespace {

using Status = BattleManager::Status;

class Fight : public CityWorld {
 protected:
  // Starts a shop fight on the car's object, as the car's routine does.
  void Start(BattleManager& b) {
    // True marks a new attempt, which resets the defeat count. The routine belongs to the car
    // here, so stopping the manager's routines does not end it.
    car->StartRoutine(b.StartBattle(true));
    Frames(1);
  }
};

TEST_F(Fight, AllEnemiesDownWinsAtTheNextPoll) {
  auto& b = Battle(3);
  Start(b);
  EXPECT_EQ(b.status, Status::StartBattle);
  EXPECT_EQ(car->status, AIStatus::Attack);
  // Six frames are 0.1 s, about two polls, and show that the fight does not end while enemies
  // stand.
  Frames(6);
  EXPECT_EQ(b.status, Status::StartBattle);
  for (auto& e : b.enemys) Kill(*e);
  // A poll interval is three frames at 60 per second, so the fourth leaves a margin.
  Frames(4);  // 0.05 s poll
  EXPECT_EQ(b.status, Status::EndBattle);
}

// Hidden enemies are not opponents. With none shown, the win comes within the first frame and no
// poll interval has to pass.
TEST_F(Fight, InactiveRosterIsWonAtOnce) {
  auto& b = Battle(2);
  for (auto& e : b.enemys) e->object().SetActive(false);
  Start(b);
  EXPECT_EQ(b.status, Status::EndBattle);
}

TEST_F(Fight, DefeatTestComesFirstAndBuddiesDoNotCount) {
  auto& b = Battle(1);
  auto& buddy = Fighter("buddy", RoleType::Buddy);
  buddy.InitEnemy(10, 1, 1, 0, 0, 0, 0);
  b.players.emplace_back(buddy);
  int defeats = 0;
  b.onDefeat = [&] { ++defeats; };
  Start(b);
  // Both sides fall between two polls, so one poll sees a win and a defeat together. The defeat
  // must be the one reported, even though the buddy still stands.
  Kill(*b.player);
  Kill(*b.enemys[0]);
  Frames(4);
  EXPECT_EQ(b.status, Status::StopBattle);
  EXPECT_EQ(car->status, AIStatus::Waiting);
  // The callback fires once although the frames cover more than one poll interval.
  EXPECT_EQ(defeats, 1);
}

TEST_F(Fight, WaitingHoldsTheFightAndAStatusLeftMeansDefeat) {
  auto& b = Battle(1);
  Start(b);
  b.status = Status::Waiting;
  // Half a second, or about ten polls, in which a waiting fight must neither end nor change its
  // status.
  Frames(30);
  EXPECT_EQ(b.status, Status::Waiting);
  b.status = Status::StartBattle;
  Frames(3);
  EXPECT_EQ(b.status, Status::StartBattle);
  // The poll accepts the running status and Waiting. A status outside these ends the fight as a
  // defeat, so code that moves the status away has to stop the routine first.
  b.status = Status::NonBattle;  // moved away without stopping the routine
  Frames(4);
  EXPECT_EQ(b.status, Status::StopBattle);
}

TEST_F(Fight, TutorialHookHoldsOnlyWhenItsStepStarts) {
  // The hook depends on three values: the floor, the shops left and the tutorial index. Here the
  // floor is 1 and one shop is left, and only the index varies below.
  GameData::SetCurrentFloor(1);
  GameData::setTargetShopCount(1);
  ASSERT_LE(GameData::localTutorialIndex(), 3);
  auto& b = Battle(1);
  // Without the tutorial the fight goes on, and the scene's gap is logged.
  platform::Log::Clear();
  Start(b);
  EXPECT_EQ(b.status, Status::StartBattle);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  // The fight was started on the car, so stopping the manager's routines alone would leave it
  // polling while the next case sets a new status.
  b.StopAllRoutines();
  car->StopAllRoutines();

  TutorialManager& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
  // -1 serves as a marker for no step started, so a change of this value shows that the tutorial
  // took the step.
  tutorial.status = static_cast<TutorialType>(-1);
  GameData::setLocalTutorialIndex(2);  // the floor's step is not the tutorial's next one: declined
  b.status = Status::NonBattle;
  Start(b);
  EXPECT_EQ(b.status, Status::StartBattle);  // never frozen by a declined step
  EXPECT_EQ(tutorial.status, static_cast<TutorialType>(-1));
  b.StopAllRoutines();
  car->StopAllRoutines();

  // With index 3 the step is accepted: the tutorial changes its status and the fight is put on
  // hold until something else releases it.
  GameData::setLocalTutorialIndex(3);
  b.status = Status::NonBattle;
  Start(b);
  EXPECT_EQ(tutorial.status, TutorialType::OpenUICityLevel);
  EXPECT_EQ(b.status, Status::Waiting);
  Frames(20);
  EXPECT_EQ(b.status, Status::Waiting);
}

TEST_F(Fight, TwoShopsLeftOrLaterFloorsStartNoHook) {
  GameData::SetCurrentFloor(1);
  // The index of 3 set below would start the step with one shop left, so the second shop is what
  // keeps the hook away.
  GameData::setTargetShopCount(2);
  auto& b = Battle(1);
  TutorialManager& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
  tutorial.status = static_cast<TutorialType>(-1);
  GameData::setLocalTutorialIndex(3);
  Start(b);
  EXPECT_EQ(tutorial.status, static_cast<TutorialType>(-1));
  EXPECT_EQ(b.status, Status::StartBattle);
}

TEST_F(Fight, BossDefeatsRaiseTheRespawnPrice) {
  auto& b = Battle(1);
  int bossDefeats = 0;
  b.onBossDefeat = [&] { ++bossDefeats; };
  // The first defeat costs 10 and each further one 5 more, so three defeats give 10, 15 and 20.
  const int32_t expected[] = {10, 15, 20};
  // NonBossBattle makes the routine open a boss fight. The status has to be set before the routine
  // starts, because it is read there.
  b.status = Status::NonBossBattle;
  car->StartRoutine(b.StartBattle(true));
  for (int32_t price : expected) {
    Frames(1);
    EXPECT_EQ(b.status, Status::StartBossBattle);
    // Killing the player in each round adds one to the defeat count, from which the price is
    // worked out.
    Kill(*b.player);
    Frames(4);
    EXPECT_EQ(b.status, Status::StopBossBattle);
    EXPECT_EQ(b.getRespwaningDiamondCost(), price);
    // a paid respawn fights the same enemies again without resetting the count
    b.player->RegenAllHp();
    b.status = Status::NonBossBattle;
    // False keeps the count, so the next round of the loop sees the higher price.
    b.StartRoutine(b.StartBattle(false));
  }
  EXPECT_EQ(bossDefeats, 3);
  // The last round left a fight running on the manager with the player healed. It has to end
  // before the new attempt, or two routines would poll the same status.
  b.StopAllRoutines();
  b.status = Status::NonBossBattle;
  car->StartRoutine(b.StartBattle(true));  // a new attempt starts from 0
  Frames(1);
  Kill(*b.player);
  Frames(4);
  EXPECT_EQ(b.getRespwaningDiamondCost(), 10);
}

TEST_F(Fight, PoliceFightUsesThePoliceRoster) {
  auto& b = Battle(1);
  auto& cop = Fighter("cop", RoleType::Emeny);
  // Sets the fighter up as police, and the next line puts it in the separate police list, beside
  // the one ordinary enemy.
  cop.TestingInitPolice(0, StrengthType::None);
  b.polices.emplace_back(cop);
  b.status = Status::NonPoliceBattle;
  b.StartRoutine(b.StartBattle(true));
  Frames(1);
  EXPECT_EQ(b.status, Status::StartPoliceBattle);
  EXPECT_EQ(car->status, AIStatus::AttackPolice);
  // Targets depend on the side that asks. During a police fight the player's side gets the
  // policeman alone, although an ordinary enemy also stands.
  auto targets = b.getTargets(RoleType::Player);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], &cop);
  EXPECT_EQ(b.getTargets(RoleType::Emeny).size(), 1u);
  // The fight is won once the police are down, and the enemy that still stands does not hold it
  // up.
  Kill(cop);
  Frames(4);
  EXPECT_EQ(b.status, Status::EndPoliceBattle);
}

// Every fight opens with the standing enemies and police showing the
// Founded bubble and turning to the player within 0.15 s.
TEST_F(Fight, EveryFightOpensWithTheEnemiesTurningToThePlayer) {
  content::RegisterCityFxContent();
  VisualEffectManager& fx = content::BuildVisualEffectManager(platform::SceneObject::Create("fxRoot"));
  auto& b = Battle(2);
  auto& cop = Fighter("cop", RoleType::Emeny);
  cop.TestingInitPolice(0, StrengthType::None);
  b.polices.emplace_back(cop);
  b.enemys[1]->object().SetActive(false);  // a slot not in this fight
  // The two stand in different directions, so one shared rotation could not satisfy both checks.
  const platform::Vec3 at[] = {{0, 0, 10}, {10, 0, 0}};
  b.enemys[0]->object().transform().SetPosition(at[0]);
  cop.object().transform().SetPosition(at[1]);
  for (HumanController* f : {b.enemys[0].get(), &cop}) f->SetEnabled(false);  // no moving or firing
  b.player->SetEnabled(false);
  Start(b);
  // Counts the shown message cells by the name of their sprite, skipping cells that are empty,
  // hidden or without an image.
  int founded = 0;
  for (const auto& cell : fx.msgDialogs)
    if (cell && cell->object().activeSelf() && cell->baseImage && cell->baseImage->sprite() &&
        cell->baseImage->sprite()->name == "Founded")
      ++founded;
  EXPECT_EQ(founded, 2);  // the shown enemy and the policeman, not the hidden slot
  // Twelve frames are 0.2 s, enough for the turn of 0.15 s to finish.
  Frames(12);
  for (HumanController* f : {b.enemys[0].get(), &cop}) {
    const platform::Vec3 back = f->object().transform().forward();
    // The unit vector from the fighter to the player, which its forward axis has to match on x and
    // z.
    const platform::Vec3 want = (b.player->object().transform().position() - f->object().transform().position()).normalized();
    EXPECT_NEAR(back.x, want.x, 1e-3f) << f->object().name();
    EXPECT_NEAR(back.z, want.z, 1e-3f) << f->object().name();
  }
}

// Calling the police hides the boss challenge; giving up a respawn centres
// the camera again.
TEST_F(Fight, ThePoliceCallHidesTheChallengeAndGivingUpCentresTheCamera) {
  auto& b = Battle(1);
  auto& hud = platform::SceneObject::Create("hud").Add<InterfaceManager>();
  hud.challengeButton = platform::SceneObject::Create("challenge");
  b.PoliceBattleButton();
  EXPECT_EQ(b.status, Status::WaitForPolice);
  EXPECT_FALSE(hud.challengeButton->activeSelf());

  auto& cameraObject = platform::SceneObject::Create("camera");
  cameraObject.Add<platform::Camera>();
  auto& camera = cameraObject.Add<SmoothCamera>();
  // A raised offset stands for a camera moved during the fight, so that the return to zero can be
  // seen.
  camera.offset = {0, 8, 0};
  b.status = Status::StopBossBattle;
  b.RespwaningCloseButton();
  EXPECT_EQ(camera.offset, (platform::Vec3{0, 0, 0}));
}

TEST_F(Fight, HpSumsAndTargetsSkipTheFallen) {
  auto& b = Battle(3);
  // A fallen enemy still counts for the number and the maximum hp, but not for the current hp or
  // as a target. A hidden one counts for none of them.
  b.enemys[1]->status = HumanController::Status::DeadAnimation;
  b.enemys[2]->object().SetActive(false);
  const double one = b.enemys[0]->maxHp();
  EXPECT_EQ(b.countEnemy(), 2);
  // Of three enemies one is hidden, so the maximum is twice one enemy's hp while the current sum
  // is that of the first alone.
  EXPECT_DOUBLE_EQ(b.enemyMaxHp(), 2 * one);
  EXPECT_DOUBLE_EQ(b.enemyHp(), one);
  EXPECT_TRUE(b.getTargets(RoleType::Player).empty());  // no fight running
  b.status = Status::StartBattle;
  EXPECT_EQ(b.getTargets(RoleType::Player).size(), 1u);
}

TEST_F(Fight, PauseOnlyWhileDriving) {
  auto& b = Battle(1);
  car->status = AIStatus::Attack;
  // The car's status decides this: while it attacks the button is refused, and while it moves the
  // button is accepted.
  EXPECT_FALSE(b.PauseButton());
  car->status = AIStatus::Move;
  ASSERT_TRUE(b.PauseButton());
  EXPECT_EQ(b.status, Status::Waiting);
  EXPECT_TRUE(car->agentStopped);
  // A second press is refused, so a pause is not stacked and one resume is enough.
  EXPECT_FALSE(b.PauseButton());
  b.ResumeButton();
  EXPECT_EQ(b.status, Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Move);
  EXPECT_FALSE(car->agentStopped);
  Start(b);
  EXPECT_FALSE(b.PauseButton());  // never during a fight
}

TEST_F(Fight, CityStopFreezesAndContinueResumes) {
  auto& b = Battle(2);
  b.status = Status::NonPoliceBattle;
  // Started on the manager this time, the object whose StopCity is called below.
  b.StartRoutine(b.StartBattle(true));
  Frames(1);
  b.StopCity();
  // StopCity leaves the plain StopBattle status even though a police fight was running.
  EXPECT_EQ(b.status, Status::StopBattle);
  EXPECT_EQ(car->stops, 1);
  EXPECT_FALSE(b.player->object().activeSelf());
  EXPECT_FALSE(b.enemys[0]->object().activeSelf());
  // Ten frames cover about three polls. A routine still alive would meet the changed status and
  // report a defeat.
  Frames(10);
  EXPECT_EQ(b.status, Status::StopBattle);  // the stopped routine reports nothing
  b.ContinueBattleButton();
  EXPECT_EQ(b.status, Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Idle);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

using Status = BattleManager::Status;

// Puts the manager straight into the state after a defeat, without running a fight, so each test
// can choose the defeat count and the way out.
class Respawn : public CityWorld {
 protected:
  // A lost boss fight with the given number of earlier defeats.
  BattleManager& LostBoss(int32_t deaths) {
    auto& b = Battle(1);
    b._deadCount = deaths;
    b.status = Status::StopBossBattle;
    car->status = AIStatus::Waiting;
    Kill(*b.player);
    return b;
  }
};

TEST_F(Respawn, DiamondsPayTheRisingPriceOrNothingHappens) {
  auto& b = LostBoss(1);
  ASSERT_EQ(b.getRespwaningDiamondCost(), 10);
  // Adding the difference brings the balance to exactly 9, whatever it was before, one short of
  // the price of 10.
  GameData::AddDiamond(9 - GameData::diamond());
  // The shown amount is kept apart from the real balance, so the test sets both and later checks
  // that payment brings both to zero.
  GameData::displayDiamond = 9;
  b.RespwaningButtonByDiamond();
  EXPECT_EQ(b.status, Status::StopBossBattle);
  EXPECT_EQ(GameData::diamond(), 9);
  GameData::AddDiamond(1);
  GameData::displayDiamond = 10;
  int closed = 0;
  b.onCloseDefeat = [&] { ++closed; };
  // Paying takes the 10 diamonds, closes the defeat screen through the callback and starts the
  // same fight again.
  b.RespwaningButtonByDiamond();
  EXPECT_EQ(GameData::diamond(), 0);
  EXPECT_EQ(GameData::displayDiamond, 0);
  EXPECT_EQ(closed, 1);
  Frames(1);
  EXPECT_EQ(b.status, Status::StartBossBattle);  // the same boss again
  EXPECT_EQ(b._deadCount, 1);                    // a restart keeps the count
  EXPECT_EQ(b.player->status, HumanController::Status::Idle);
}

TEST_F(Respawn, APotionIsUsedOnlyWhenOneIsHeld) {
  auto& b = LostBoss(0);
  // Adding the negative of the held amount empties the stock, so the first press finds no potion
  // and must change nothing.
  GameData::AddConsumeItemValue(ConsumeItemType::RespawningPotion,
                                -GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion));
  b.RespwaningButtonByPotion();
  EXPECT_EQ(b.status, Status::StopBossBattle);
  GameData::AddConsumeItemValue(ConsumeItemType::RespawningPotion, 2);
  b.RespwaningButtonByPotion();
  EXPECT_EQ(GameData::getConsumeItemValue(ConsumeItemType::RespawningPotion), 1);
  // The status is already that of a running boss fight without a frame in between, and one of the
  // two potions is gone.
  EXPECT_EQ(b.status, Status::StartBossBattle);
}

TEST_F(Respawn, GivingUpSendsTheCarOnAndResetsThePolice) {
  auto& b = LostBoss(2);
  // Values that differ from their reset state, so that clearing them can be noticed.
  GameData::policeAttentionValue = 17;
  GameData::isAutoCallBoss = true;
  // Giving up does more than close the screen: the car respawns and goes idle, the player is
  // healed, and the police attention and the automatic boss call are cleared.
  b.RespwaningCloseButton();
  EXPECT_EQ(car->respawns, 1);
  EXPECT_EQ(b.status, Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Idle);
  EXPECT_EQ(GameData::policeAttentionValue, 0);
  EXPECT_FALSE(GameData::isAutoCallBoss);
  EXPECT_EQ(b.player->currentHp(), b.player->maxHp());
}

// The lost status alone tells which fight comes back: StopBattle leads to a defender fight and
// StopBossBattle to the boss fight.
TEST_F(Respawn, CaptureRespawnsReturnToTheFightThatWasLost) {
  auto& b = Battle(1);
  b.gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  b.status = Status::StopBattle;
  b.RespwaningAction();
  Frames(1);
  EXPECT_EQ(b.status, Status::StartBattle);
  // Ends the first fight before the status is changed by hand, since its poll would take the
  // foreign status for a defeat.
  b.StopAllRoutines();
  b.status = Status::StopBossBattle;
  b.RespwaningAction();
  Frames(1);
  EXPECT_EQ(b.status, Status::StartBossBattle);
}

// Out of a fight a fighter hands turning back to its agent every frame: an
// agent added later, or the next one once the first is gone, is the one it
// reaches.
TEST_F(CityWorld, OutOfAFightTheFightersCurrentAgentTurnsIt) {
  auto& f = Fighter("walker", RoleType::Emeny);
  f.TestingInitEmeny(0, StrengthType::None);
  Frames(2);  // no agent yet
  auto& first = f.object().Add<platform::NavAgent>();
  // Turned off by hand each time, so that a true value one frame later can only have come from the
  // fighter.
  first.SetUpdateRotation(false);
  Frames(1);
  EXPECT_TRUE(first.updateRotation());
  first.SetUpdateRotation(false);
  Frames(1);
  EXPECT_TRUE(first.updateRotation());

  auto& second = f.object().Add<platform::NavAgent>();
  second.SetUpdateRotation(false);
  Frames(1);
  EXPECT_TRUE(first.updateRotation());
  EXPECT_FALSE(second.updateRotation());  // the first one found is the agent
  platform::Destroy(first);  // gone at the end of the next frame
  // In the first frame the old agent is still found and is then removed. The second frame is the
  // first in which the fighter can reach the other agent.
  Frames(2);
  EXPECT_TRUE(second.updateRotation());
  // Done once more to show that the new agent is served on later frames too, not just when it is
  // first found.
  second.SetUpdateRotation(false);
  Frames(1);
  EXPECT_TRUE(second.updateRotation());
}

}  // namespace
}  // namespace game::testing
