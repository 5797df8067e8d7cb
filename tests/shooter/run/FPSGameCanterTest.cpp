// The stage run: set-up texts, start, progress, countdown, reward, exit with
// its tutorial gates and video counter, and the actor registries.
#include <cmath>
#include <functional>

#include "RunFixture.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/run/TheCoinScript.h"
#include "tables/shooter/StageReward.h"

namespace game {
namespace {

using K = UserKey::StageProgressType;

// Adds nothing to RunTest, which supplies run, hud, scenario, profile and the other partners.
// Unless a test changes them, the scenario wants five Enemy reports, which is why AddProgress(5)
// wins a stage in one call throughout.
class Run : public testing::RunTest {};

TEST_F(Run, StageCoversShowTitleAndGoalByScenarioKind) {
  struct Case {
    // The first two rows put the stage number on a line above the title. The third has
    // scenarioStage 0 and shows the title alone, without its number.
    int32_t stage, scenarioStage, repeatType;
    const char* title;
    const char* goal;
  } cases[] = {
      {4, 1, -1, "Stage 4\nThe docks", "Beat the gang"},
      {5, 2, 2, "Stage 5\nStreet fight", "Clear the road"},
      {2, 0, 2, "Street fight", "Clear the road"},
  };
  // The same run is set up three times without being cleared, so each pass also shows that a new
  // set-up replaces the old texts. The speech list keeps growing, hence the look at its last
  // entry.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    scenario->scenarioStage = c.scenarioStage;
    scenario->repeatType = c.repeatType;
    run->Setup(c.stage, 1, false);
    EXPECT_TRUE(hud->Stage_UI->activeSelf());
    EXPECT_EQ(hud->Stage_word->text(), c.title);
    EXPECT_EQ(hud->WinCond_text->text(), c.goal);
    EXPECT_EQ(scenario->inputStage, c.stage);
    EXPECT_EQ(scenario->speeches.back(), 5);  // the target line from AddProgress(0)
    EXPECT_FALSE(run->IsGameStarted());
  }
}

// A story stage past the last one the texts name (a run set up beyond the
// map's end) logs one error and shows its bare number: the run goes on.
TEST_F(Run, AStoryStageWithoutTextsShowsItsNumberAndLogsAnError) {
  scenario->scenarioStage = 55;
  scenario->repeatType = -1;
  // An ASSERT, because after a throw the cover would be half filled and the checks below would
  // only add noise.
  ASSERT_NO_THROW(run->Setup(163, 1, false));
  EXPECT_TRUE(hud->Stage_UI->activeSelf());
  EXPECT_EQ(hud->Stage_word->text(), "163");
  EXPECT_EQ(hud->WinCond_text->text(), "");
  // Both the title and the goal lack a text, yet the error is logged once for the whole set-up.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_EQ(scenario->inputStage, 163);
}

TEST_F(Run, ChallengeArenaAndTutorialStageCovers) {
  scenario->challengeId = 4;
  run->Setup(9, 1, true);
  EXPECT_EQ(hud->Stage_word->text(), "Challenge");
  EXPECT_EQ(hud->WinCond_text->text(), "Hold the line");

  // Puts a text in the progress label first, so that finding it empty afterwards proves the arena
  // set-up cleared it.
  hud->Progress->SetText("something");
  size_t speeches = scenario->speeches.size();
  run->Setup_Arena(2);
  EXPECT_EQ(hud->Stage_word->text(), "Arena");
  EXPECT_EQ(hud->WinCond_text->text(), "Survive");
  EXPECT_EQ(hud->Progress->text(), "");
  EXPECT_EQ(scenario->speeches.size(), speeches);  // the arena shows no target
  // The 2 handed to Setup_Arena does not become the stage number, which reads 1.
  EXPECT_EQ(run->stage, 1);
  EXPECT_TRUE(run->isArena);

  // The arena set-up left the cover open. It is closed by hand so that finding it closed later
  // means the tutorial stage did not open it, although its target line is still spoken.
  hud->Stage_UI->SetActive(false);
  run->Setup(FPSGameCanter::kTutorStage, 1, false);
  EXPECT_TRUE(run->isTutorStage);
  EXPECT_FALSE(hud->Stage_UI->activeSelf());
  EXPECT_EQ(scenario->speeches.back(), 5);
}

TEST_F(Run, ATargetOfZeroCompletesDuringSetup) {
  // Setup ends with AddProgress(0), which compares 0 with the target of 0 and wins on the spot.
  // The reward is paid and the complete cover opens although StartGame was never called, so code
  // after Setup can't assume a running or unfinished stage.
  scenario->target = 0;
  int64_t coinsBefore = profile->getUserCoins();
  run->Setup(4, 1, false);
  EXPECT_TRUE(run->isWin);
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_GT(profile->getUserCoins(), coinsBefore);
  EXPECT_TRUE(hud->Close_UI->activeSelf());
}

TEST_F(Run, StartRunsActorsAndReportsReachTheTarget) {
  run->Setup(4, 1, false);
  // Created before StartGame, because the start has to reach actors that are already registered.
  int32_t npc = run->CreateNPC();
  run->StartGame();
  EXPECT_TRUE(run->IsGameStarted());
  EXPECT_TRUE(spawner->isSpawning);
  EXPECT_EQ(scenario->starts, 1);
  EXPECT_TRUE(run->GetNPC(npc)->isStartGame);
  // The cover does not vanish with the start but closes after a short delay, so some time has to
  // pass before the check.
  Seconds(0.7f);
  EXPECT_FALSE(hud->Stage_UI->activeSelf());

  // Any reported kind earns score, here 10 for a car, but only the kind the scenario asks for
  // moves the progress.
  run->ReportActorProgress(K::Car);  // not the stage's kind: score only
  EXPECT_EQ(run->CurrentProgress, 0);
  EXPECT_EQ(run->found_score, 10);
  for (int i = 0; i < 4; ++i) run->ReportActorProgress(K::Enemy);
  EXPECT_EQ(run->CurrentProgress, 4);
  EXPECT_EQ(scenario->speeches.back(), 1);
  EXPECT_FALSE(run->isWin);
  // The fifth report ends the stage inside this very call: no frame runs before the checks, so the
  // spawner, the NPC, the scenario and the map must all have been told synchronously.
  run->ReportActorProgress(K::Enemy);
  EXPECT_TRUE(run->isWin);
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_FALSE(spawner->isSpawning);
  EXPECT_EQ(run->GetNPC(npc)->npcStatue, NpcStatue::Idling);
  EXPECT_EQ(scenario->ends, 1);
  EXPECT_EQ(map->refreshCount, 1);
  EXPECT_EQ(map->autoNextCount, 1);
  // Progress staying at 5 shows that late reports, such as an enemy falling after the win, can't
  // trigger the ending or its reward twice.
  run->ReportActorProgress(K::Enemy);  // after the end: ignored
  EXPECT_EQ(run->CurrentProgress, 5);
}

TEST_F(Run, TimerStagesGainOneProgressPerStartedSecond) {
  scenario->kind = K::Timer;
  scenario->target = 3;
  run->Setup(4, 1, false);
  // Two seconds before the start must count for nothing. Otherwise a cover left open would play
  // part of the stage by itself.
  Seconds(2);
  EXPECT_EQ(run->CurrentProgress, 0);
  run->StartGame();
  // Progress comes at 1 s and 2 s, and the extra 0.05 s keeps frame rounding from deciding the
  // result. One more second gives 3, the target, and wins the stage.
  Seconds(2.05f);
  EXPECT_EQ(run->CurrentProgress, 2);
  Seconds(1);
  EXPECT_TRUE(run->isWin);
}

TEST_F(Run, CountdownRunsOnlyWhileStartedAndBelongsToItsRun) {
  run->Setup(4, 1, false);
  // The time limit is set after Setup and borrows the boss bar: its name label shows the given
  // text and its fill shows the share of time left.
  run->SetTimeLimit(2, "Time");
  EXPECT_TRUE(hud->Boss_UI->activeSelf());
  EXPECT_EQ(hud->Boss_Name->text(), "Time");
  // Longer than the 2 s limit, so a countdown that ran before the start would already have lost
  // the stage.
  Seconds(3);
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_EQ(run->TimeLeft, 2);
  run->StartGame();
  Seconds(1);
  // One of two seconds left is a fill of 0.5. The tolerance of 0.02 stands for 0.04 s, a little
  // over two frames at 60 per second.
  EXPECT_NEAR(hud->Boss_Hp->fillAmount(), 0.5f, 0.02f);
  // Brings the running time to 2.1 s, just past the limit. Running out is a loss, so the death
  // cover opens and isWin stays false.
  Seconds(1.1f);
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_FALSE(run->isWin);
  EXPECT_TRUE(hud->Die_UI->activeSelf());

  // A stage won with time left, then a run without a limit: no countdown.
  run->Setup(4, 1, false);
  run->SetTimeLimit(100, "Time");
  run->StartGame();
  run->AddProgress(5);
  EXPECT_TRUE(run->isWin);
  // Winning has to switch the limit off. A flag left on would carry the remaining seconds into the
  // next run and end it by surprise.
  EXPECT_FALSE(run->isTimeLimit);
  run->ExitGame();
  Frames(2);
  // The death cover may still be open from the lost run above. Closing it makes the last check
  // speak about the new run alone.
  hud->Die_UI->SetActive(false);
  run->Setup(7, 1, false);
  run->StartGame();
  Seconds(3);
  EXPECT_TRUE(run->IsGameStarted());
  EXPECT_FALSE(hud->Die_UI->activeSelf());
}

// ---- reward --------------------------------------------------------------------------

TEST_F(Run, RewardPaysCoinsExperienceAndRaisesTheFloorByTheRules) {
  GameLanguageManager::languageMap[11900003] = "Hold the line";
  // The floor rises by one only when the stage played is the floor itself, is no challenge or
  // arena, and is not above 160. Stage 10 at floor 10 gives 11, at floor 20 it changes nothing,
  // and 161 stays 161.
  struct Case {
    const char* name;
    int32_t stage, floor;
    bool challenge, arena;
    int32_t gunType;
    bool boost;
    float score;
    int32_t floorAfter;
  } cases[] = {
      {"at the floor", 10, 10, false, false, 0, false, 5, 11},
      {"below the floor", 10, 20, false, false, 0, false, 5, 20},
      {"challenge at the floor", 10, 10, true, false, 0, false, 5, 10},
      {"stage 160", 160, 160, false, false, 0, false, 0, 161},
      {"stage 161", 161, 161, false, false, 0, false, 0, 161},
      {"arena", 1, 1, false, true, 7, false, 7, 1},
      {"car 2 raises the score", 10, 30, false, false, 2, false, 20, 30},
      {"car 4 raises the stage coins", 10, 30, false, false, 4, false, 20, 30},
      {"boost", 10, 30, false, false, 0, true, 20, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Car, boost, floor, level and experience live in the profile and outlast a pass, so each case
    // sets them all again. From level 1 and 0 experience the later reading is the gain itself.
    UseCar(c.gunType);
    MoneyBoost(c.boost);
    profile->setUserCurrentFloor(c.floor);
    profile->setUserLevel(1);
    profile->setUserExp(0);
    if (c.arena)
      run->Setup_Arena(1);
    else
      run->Setup(c.stage, 1, c.challenge);
    run->AddScore(c.score);
    // Read after set-up and scoring, so the difference below is what GetReward paid and nothing
    // else.
    int64_t coins = profile->getUserCoins();
    auto r = run->GetReward();
    // Mirrors the rule under test: car 2 raises the score, car 4 the stage coins, and the boost
    // then multiplies their sum. The arena case pays a flat 10 plus its score of 7, which makes
    // 17.
    float stageCoins = c.arena ? 10.0f : StaticHelper::GetStageCoin(c.stage, map->GetDiff());
    float score = c.gunType == 2 ? c.score * 1.1f : c.score;
    float paid = score + (c.gunType == 4 ? stageCoins * 1.1f : stageCoins);
    if (c.boost) paid *= 1.3f;
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 0);
    EXPECT_FLOAT_EQ(r[2], score);
    EXPECT_FLOAT_EQ(r[4], paid);
    // The balance holds whole coins, so the fraction of the payment is dropped and not rounded.
    EXPECT_EQ(profile->getUserCoins() - coins, static_cast<int64_t>(paid));
    EXPECT_EQ(profile->getUserCurrentFloor(), c.floorAfter);
    EXPECT_EQ(profile->getUserExp(), c.arena ? 0 : StaticHelper::GetStageExp(c.stage));
  }
}

TEST_F(Run, TheWorkedRewardExampleInSinglePrecision) {
  // Integer division puts three stages on one reward row: 9, 10 and 11 all give 3, plus one is row
  // 4.
  auto& row = *VelkDatabase::GetStageReward(10 / 3 + 1);
  row.setBaseCoin(150);
  row.setDiffEasy(1);
  UseCar(4);
  MoneyBoost(true);
  // A floor far above stage 10 keeps this payment from raising it.
  profile->setUserCurrentFloor(50);
  run->Setup(10, 1, false);
  run->AddScore(20);
  int64_t coins = profile->getUserCoins();
  auto r = run->GetReward();
  EXPECT_EQ(r[2], 20.0f);
  EXPECT_EQ(r[3], 165.0f);
  // 150 * 1 * 1.1 = 165, plus 20 is 185, times 1.3 is 240.5 on paper but 240.49998 in float. The
  // exact comparison pins the precision and the order of the steps: doubles or regrouped factors
  // could change the last digits.
  EXPECT_EQ(r[4], 240.49998f);
  EXPECT_EQ(profile->getUserCoins() - coins, 240);
}

TEST_F(Run, ExperienceComesFromTheStageGroupRowAndCarOneRaisesIt) {
  profile->setUserCurrentFloor(200);
  // Stage 100 uses row 100 / 3 + 1 = 34. With 10 as its base, car 1's raise gives 10 * 1.1 = 11.
  auto& row = *VelkDatabase::GetStageReward(34);
  row.setBaseExp(10);
  for (int32_t gunType : {0, 1}) {
    SCOPED_TRACE(gunType);
    UseCar(gunType);
    profile->setUserLevel(1);
    profile->setUserExp(0);
    run->Setup(100, 1, false);
    run->GetReward();
    EXPECT_EQ(profile->getUserExp(), gunType == 1 ? 11 : 10);
  }
}

TEST_F(Run, CompleteCoverCountsTheRewardAndOffersNext) {
  // No car bonus and no boost, so the three totals are plain sums that can be checked by hand.
  UseCar(0);
  MoneyBoost(false);
  run->Setup(4, 1, false);
  run->StartGame();
  run->AddScore(3);
  run->AddProgress(5);
  EXPECT_TRUE(hud->Close_UI->activeSelf());
  // The next button has to wait until the numbers have finished counting, which is why it is
  // checked once before and once after the 4.5 s.
  EXPECT_FALSE(hud->Close_NextStage->activeSelf());
  Seconds(4.5f);
  float stageCoins = StaticHelper::GetStageCoin(4, 1);
  // The cover shows stage coins in slot 2 and the score in slot 3, the other way round from the
  // reward array, where index 2 is the score and index 3 the stage coins.
  EXPECT_EQ(hud->Close_Score_total[2]->targetText->text(), std::to_string(static_cast<int>(stageCoins)));
  EXPECT_EQ(hud->Close_Score_total[3]->targetText->text(), "3");
  EXPECT_EQ(hud->Close_Score_total[4]->targetText->text(), std::to_string(static_cast<int>(stageCoins + 3)));
  EXPECT_TRUE(hud->Close_NextStage->activeSelf());
}

// Each cover's word waits 2 s in the middle, rises in 0.4 s (to 225 on the
// complete cover, 161 on the death cover), and only then the backdrop fades in.
TEST_F(Run, CoverWordsRiseBeforeTheBackdropFadesIn) {
  UseCar(0);
  // Makes the word switched off, so that finding it active later proves the cover turned it on.
  auto word = [&](platform::SceneObject& cover) -> platform::UiRect& {
    auto& w = platform::SceneObject::Create("Word", &cover).Add<platform::UiRect>();
    w.object().SetActive(false);
    return w;
  };
  hud->Close_bg = hud->Close_UI->Add<platform::UiGroup>();
  hud->Die_bg = hud->Die_UI->Add<platform::UiGroup>();
  hud->Complete_Word = word(*hud->Close_UI);
  hud->Die_Word = word(*hud->Die_UI);
  struct Case {
    const char* name;
    platform::Ref<platform::UiRect> word;
    platform::Ref<platform::UiGroup> backdrop;
    float top;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"complete", hud->Complete_Word, hud->Close_bg, 225.0f,
       [&] { hud->OpenCompleteCover({0, 0, 3, 10, 13}); }},
      {"dying", hud->Die_Word, hud->Die_bg, 161.0f, [&] { hud->OpenDyingCover(); }},
  };
  for (const Case& c : cases) {
    // Starts the word away from the middle. Reading 0 later shows that opening the cover put it
    // there, and that it did not merely stay where it was.
    c.word->SetAnchoredPosition({0, 80});
    c.open();
    EXPECT_TRUE(c.word->object().activeSelf()) << c.name;
    // Still inside the 2 s wait, so neither the rise nor the fade may have begun.
    Seconds(1.9f);
    EXPECT_EQ(c.word->anchoredPosition().y, 0.0f) << c.name;
    EXPECT_EQ(c.backdrop->alpha(), 0.0f) << c.name;
    // At 2.45 s the rise, due to end at 2.4 s, is complete and the fade has barely begun. An alpha
    // of 0.5 or more would mean that the two overlapped.
    Seconds(0.55f);
    EXPECT_NEAR(c.word->anchoredPosition().y, c.top, 1e-3) << c.name;
    EXPECT_LT(c.backdrop->alpha(), 0.5f) << c.name;
    Seconds(0.7f);
    EXPECT_EQ(c.backdrop->alpha(), 1.0f) << c.name;
  }
}

// ---- exit ---------------------------------------------------------------------------------

TEST_F(Run, NextStageLeavesForTheBaseRoomUnderBlack) {
  auto black = &platform::SceneObject::Create("Black", &hud->object()).Add<platform::Image>();
  hud->Black = *black;
  black->object().SetActive(false);
  run->Setup(4, 1, false);
  run->CreateNPC();
  run->CreateVehicle();
  // The failed city must not stop the run: the clean-up further down works on whatever was
  // created.
  run->CreateCity(1);  // no template registered here: logged, no ground
  auto& coinPf = platform::SceneObject::Create("CoinTemplate");
  coinPf.Add<TheCoinScript>();  // the first coin: the template, hidden
  coins->Coin_pf = coinPf;
  // The coin comes back switched off, so the test turns it on before giving it a value. It lies
  // uncollected until the exit has to remove it.
  TheCoinScript* coin = coins->MakeACoin();
  coin->object().SetActive(true);
  coin->Setup(5, false);
  run->StartGame();
  run->AddProgress(5);
  run->NextStage();
  // At 1.1 s the screen is black, and by then the whole change-over has happened: actors and coins
  // gone, HUD and camera off, base and room shown.
  Seconds(1.1f);
  EXPECT_FALSE(hud->object().activeSelf());
  EXPECT_TRUE(run->NPC.empty());
  EXPECT_TRUE(run->vehicle.empty());
  EXPECT_TRUE(coins->coin_list.empty());
  EXPECT_TRUE(base->isShown);
  EXPECT_TRUE(room->isShown);
  EXPECT_EQ(room->tutorChecks, 1);
  // Reads as false both when no camera is set and when the camera is off, so the test holds
  // without building one.
  EXPECT_FALSE(player->CameraObject.get() && player->CameraObject->activeSelf());
  EXPECT_FALSE(run->isWin);
  EXPECT_FALSE(hud->Close_UI->activeSelf());
  EXPECT_EQ(scenario->clears, 1);
  // The second half of the fade lifts the black image. It must end inactive, or it would go on
  // covering the room.
  Seconds(1.1f);
  EXPECT_FALSE(black->object().activeSelf());
}

TEST_F(Run, AStageSetUpRightAfterNextKeepsItsHudAndOffersNextAgain) {
  auto black = &platform::SceneObject::Create("Black", &hud->object()).Add<platform::Image>();
  hud->Black = *black;
  black->object().SetActive(false);
  auto& camera = platform::SceneObject::Create("PlayerCamera");
  player->CameraObject = camera;
  // From the second pass on, set-up happens while the previous exit is still fading. If that fade
  // finished its old job regardless, it would switch off the HUD and camera of the stage now being
  // played.
  for (int stage = 4; stage <= 6; ++stage) {
    SCOPED_TRACE(stage);
    // The next stage comes up 1.5 s after next, while the exit's fade still runs.
    hud->SwitchOn();
    player->SwitchCamera(true);
    run->Setup(stage, 1, false);
    run->StartGame();
    run->AddProgress(5);
    Seconds(4.5f);
    ASSERT_TRUE(hud->object().activeSelf());
    // Checked through the hierarchy: the button's own flag could be on while the HUD above it is
    // off, and the player would see nothing.
    EXPECT_TRUE(hud->Close_NextStage->activeInHierarchy());
    EXPECT_TRUE(camera.activeSelf());
    run->NextStage();
    Seconds(1.5f);
  }
  // Left alone, the exit's fade still ends with the HUD and camera off.
  Seconds(1.0f);
  // 2.5 s after the last exit nothing has claimed the HUD again, so this time the fade is right to
  // leave it off.
  EXPECT_FALSE(hud->object().activeSelf());
  EXPECT_FALSE(hud->isClosing());
  EXPECT_FALSE(camera.activeSelf());
}

TEST_F(Run, EveryFourthWonExitOffersTheVideoAndItOpensTheAllysPopup) {
  // 300 lies beyond the statuses used by the tutorial gate cases below, so these exits reach the
  // video counter.
  Tutor().setDoubleValue(300);
  for (int exit = 1; exit <= 8; ++exit) {
    SCOPED_TRACE(exit);
    run->Setup(10, 1, false);
    run->StartGame();
    run->AddProgress(5);
    run->ExitGame();
    Frames(3);
    // Integer division gives the expected count: 0 for exits 1 to 3, 1 for 4 to 7, and 2 at the
    // eighth. The popup follows each video, so both share the number.
    EXPECT_EQ(ads->shown().size(), static_cast<size_t>(exit / 4));
    EXPECT_EQ(ally->openCount, exit / 4);
  }
  // A lost run's exit does not count.
  run->Setup(10, 1, false);
  run->StageLose();
  run->ExitGame();
  // The eighth exit used up the count, so a lost run that counted would leave 1 here.
  EXPECT_EQ(run->advCounter, 0);
}

TEST_F(Run, TutorialGatesRaiseTheStatusInsteadOfCountingTheVideo) {
  struct Case {
    // A gate needs both its stage and its status: stage 5 at 150 moves on to 160, while stage 3 at
    // 150 and stage 24 at 260 leave the status alone.
    int32_t stage;
    double status, after;
    bool gate;
  } cases[] = {
      {5, 150, 160, true},  {3, 150, 150, false}, {4, 159, 159, false}, {7, 180, 200, true},
      {16, 220, 240, true}, {25, 260, 280, true}, {24, 260, 260, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // The map page is switched on again in each pass because a gate closes it, and the next case
    // has to see its own effect.
    mapPage->SetActive(true);
    // Without this reset the ungated cases would add up across passes, and the check for 1 would
    // fail.
    run->advCounter = 0;
    Tutor().setDoubleValue(c.status);
    run->Setup(c.stage, 1, false);
    run->StartGame();
    run->AddProgress(5);
    run->ExitGame();
    EXPECT_EQ(Tutor().getDoubleValue(), c.after);
    EXPECT_EQ(mapPage->activeSelf(), !c.gate);
    EXPECT_EQ(run->advCounter, c.gate ? 0 : 1);
  }
}

TEST_F(Run, ReviveAllowanceReturnsAfterSixHundredSeconds) {
  EXPECT_TRUE(run->GetCanReveieNow());
  run->SetCanReveieNow(false);
  EXPECT_FALSE(run->GetCanReveieNow());
  // 599 s and then 1.1 s more bracket the 600 s mark: still refused just before it, allowed again
  // at 600.1 s.
  Seconds(599);
  EXPECT_FALSE(run->GetCanReveieNow());
  Seconds(1.1f);
  EXPECT_TRUE(run->GetCanReveieNow());
}

TEST_F(Run, TownMissionTearDownKeepsCiviliansAndTheScenario) {
  run->StartGameII();
  EXPECT_TRUE(spawner->isSpawning);
  // The lighter tear-down leaves civilians, scenario and the started state as they are, so the
  // town keeps running after a mission. ClearGame below takes down the civilians and clears the
  // scenario.
  run->ClearGameII();
  EXPECT_TRUE(spawner->hasCivilians);
  EXPECT_EQ(scenario->clears, 0);
  EXPECT_TRUE(run->IsGameStarted());
  run->ClearGame();
  EXPECT_FALSE(spawner->hasCivilians);
  EXPECT_EQ(scenario->clears, 1);
}

// ---- registries -----------------------------------------------------------------------------

TEST_F(Run, HandlesAreEachListsOwnPositions) {
  EXPECT_EQ(run->CreateVehicle(), 0);
  EXPECT_EQ(run->CreateVehicle(), 1);
  // The first trigger point gets 0 although two vehicles exist: a handle is an index into its own
  // list and means nothing without knowing which list it came from.
  int32_t t = run->CreateTriggerPoint();
  EXPECT_EQ(t, 0);
  EXPECT_EQ(run->GetTrigger(0), run->trigger[0].get());
  EXPECT_EQ(run->CreateNPC(), 0);
  EXPECT_EQ(run->GetVehicle(1)->object().name(), "Vehicle_friendly");
  EXPECT_TRUE(run->GetVehicle(1)->GetIsAlive());
  EXPECT_EQ(run->GetNPC(0)->object().transform().parent(), &run->NPC_parent->transform());
  // The template itself must stay hidden, and only its copies join the scene under their parent.
  EXPECT_FALSE(run->NPC_pf->activeSelf());
  run->LocalNPC(0, 1, 2, 3);
  EXPECT_EQ(run->GetNPC(0)->object().transform().position(), (platform::Vec3{1, 2, 3}));
}

TEST_F(Run, OneOrderCardGivesEachNpcItsOwnCopy) {
  NPCorder* card = run->MakeOrderCard();
  card->AttackMove({5, 0, 5});
  for (int i = 0; i < 3; ++i) run->OrderNPC(run->CreateNPC(), *card);
  // Changes the shared card after it was handed out. The NPCs must still hold AttackMove, which
  // they could not if OrderNPC had stored a pointer to the card.
  card->Tower();
  for (int i = 0; i < 3; ++i) {
    NPCorder* own = run->GetNPC(i)->order.get();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, card);
    EXPECT_EQ(own->OrderType, NpcAiType::AttackMove);
    EXPECT_EQ(own->MovePos, (platform::Vec3{5, 0, 5}));
    // Also compares the NPCs with each other, since one copy shared by all three would pass the
    // checks above.
    for (int j = 0; j < i; ++j) EXPECT_NE(own, run->GetNPC(j)->order.get());
  }
}

TEST_F(Run, AliveListsFollowTheirTests) {
  NPCScript* hidden = run->GetNPC(run->CreateNPC());
  hidden->cannotBeTargeted = true;
  NPCScript* enemy = run->GetNPC(run->CreateNPC());
  enemy->isEnemy = true;
  NPCScript* ally = run->GetNPC(run->CreateNPC());
  VehicleScript* car = run->GetVehicle(run->CreateVehicle());
  // The same NPC is left out as a registered actor but comes in again through the car, so the
  // filter depends on the route by which an NPC is found.
  car->Driver = *hidden;  // untargetable but kept as a driver
  TriggerPointScript* tp = run->GetTrigger(run->CreateTriggerPoint());
  auto& deadTeamMate = platform::SceneObject::Create("Mate").Add<NPCScript>();
  deadTeamMate.isAlive = false;  // active object: still counted
  tp->npcTeam.emplace_back(deadTeamMate);

  auto alive = run->GetAliveNPCList();
  // Four NPCs are created or attached, and three are listed: the enemy is left out. The order is
  // the run's own NPCs, then trigger teams, then drivers.
  ASSERT_EQ(alive.size(), 3u);
  EXPECT_EQ(alive[0].get(), &ally->object());
  EXPECT_EQ(alive[1].get(), &deadTeamMate.object());
  EXPECT_EQ(alive[2].get(), &hidden->object());

  auto& missionNpc = platform::SceneObject::Create("MissionNpc").Add<NPCScript>();
  auto& missionTp = platform::SceneObject::Create("MissionTp").Add<TriggerPointScript>();
  missionTp.npcTeam.emplace_back(missionNpc);
  // The scenario keeps mission triggers of its own, outside the run's registry, and their teams
  // have to be listed as well.
  scenario->missionTriggers.emplace_back(missionTp);
  EXPECT_EQ(run->GetAliveNPCList().size(), 4u);

  // Handle 2 is the ally, now 10 units from the origin and outside the radius of 5 asked for
  // below.
  run->LocalNPC(2, 10, 0, 0);
  auto near = run->GetAliveNPCList(0, 0, 0, 5);
  for (auto& n : near) EXPECT_NE(n.get(), ally);
  EXPECT_EQ(run->GetAliveVehicleList().size(), 1u);
  // The car's driver and registration are unchanged. Turning it into an enemy is enough to drop it
  // from the list.
  car->Setup_Enemy();
  EXPECT_TRUE(run->GetAliveVehicleList().empty());
  EXPECT_EQ(run->GetAliveTriggerList().size(), 1u);

  run->ClearNPC();
  run->ClearVehicle();
  run->ClearTrigger();
  EXPECT_TRUE(run->GetNPCList().empty());
  // Clearing starts the numbering at 0 again, so a handle kept from before would now point at a
  // different actor.
  EXPECT_EQ(run->CreateNPC(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Gives the coin manager a template with a trigger sphere, which is what the touch test works
// through. Coins come from Drop, and their end is read from coin_list and the user's balance.
class Coins : public testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& pf = platform::SceneObject::Create("Coin");
    pf.Add<TheCoinScript>();
    platform::Physics::AddSphere(pf, {.radius = 0.5f, .isTrigger = true});
    coins->Coin_pf = pf;
  }
  // Places the coin before switching it on, so it is never live at the spot where it was made.
  // Setup comes last and sets its value and whether it flies.
  TheCoinScript& Drop(float value, bool fly, platform::Vec3 at = {0, 0, 0}) {
    TheCoinScript& c = *coins->MakeACoin();
    c.object().transform().SetPosition(at);
    c.object().SetActive(true);
    c.Setup(value, fly);
    return c;
  }
};

TEST_F(Coins, ALyingCoinExpiresAfterTenSecondsUnpaid) {
  int64_t before = profile->getUserCoins();
  Drop(3, false, {50, 0, 0});
  EXPECT_EQ(coins->coin_list.size(), 1u);
  // 9.9 s and then 0.2 s bracket the 10 s lifetime. The balance must not move: expiring is not
  // collecting.
  Seconds(9.9f);
  EXPECT_EQ(coins->coin_list.size(), 1u);
  Seconds(0.2f);
  EXPECT_TRUE(coins->coin_list.empty());
  EXPECT_EQ(profile->getUserCoins(), before);
}

TEST_F(Coins, AFlyingCoinIsCollectedAfterOnePointFourSecondsTruncated) {
  int64_t before = profile->getUserCoins();
  Drop(2.7f, true, {30, 0, 0});
  Seconds(1.3f);
  EXPECT_EQ(profile->getUserCoins(), before);
  // 1.3 s plus 0.15 s passes the 1.4 s flight. The 2.7 is cut to 2 when it is paid, not rounded to
  // 3.
  Seconds(0.15f);
  EXPECT_EQ(profile->getUserCoins(), before + 2);
  EXPECT_TRUE(coins->coin_list.empty());
}

TEST_F(Coins, OnlyThePlayerPicksUpByTouch) {
  int64_t before = profile->getUserCoins();
  Drop(4, false, {10, 0, 0});
  // The crate has a solid box and a body and lies right on the coin, so contact does happen. The
  // unchanged balance shows that contact alone does not collect.
  auto& other = platform::SceneObject::Create("Crate");
  platform::Physics::AddBox(other, {.size = {1, 1, 1}, .isTrigger = false});
  other.Add<platform::Body>();
  other.transform().SetPosition({10, 0, 0});
  Frames(3);
  EXPECT_EQ(profile->getUserCoins(), before);
  // Same size and same place as the crate, but under the name Player_body, and now the 4 coins are
  // paid. The few frames used are far below the coin's 10 s lifetime.
  auto& walker = platform::SceneObject::Create("Player_body");
  platform::Physics::AddBox(walker, {.size = {1, 1, 1}});
  walker.Add<platform::Body>();
  walker.transform().SetPosition({10, 0, 0});
  Frames(3);
  EXPECT_EQ(profile->getUserCoins(), before + 4);
}

}  // namespace
}  // namespace game
