/*
 * Follows a reward from its notice to the balance. AddNoticeList queues a notice, later frames
 * place it in a free slot of the bar, and a tap with StartButton clears the slot and opens the
 * matching screen, which reveals the amount before it can be collected. At login the offline
 * reward runs first, and closing its popup pays out and opens the daily reward, which starts the
 * run when no day is left. Screens are reached through static instance references, so tests empty
 * those references to act as a scene that lacks a screen.
 */
#include <set>
#include <string>

#include "HeldCity.h"
#include "ScreensFixture.h"
#include "city/screens/ScreensContent.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "platform/base/Log.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"

namespace game::testing {
namespace {

// Fade 0.3 s, punch 0.3 s, count 0.2 s.
constexpr int kRevealFrames = 60;

// The short money text popups show after their prefix.
std::string M(int64_t v) { return UnitValue(v).value(); }

// Builds the bar, the reward popup and the daily screen with hidden groups, so an active group
// proves that a call opened it. The held city is optional so that it can be constructed at the end
// of SetUp, after the base fixture and the screens.
class Notices : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    bar = &Make<NoticeManager>("notices");
    for (int i = 0; i < NoticeManager::kSlots; ++i) {
      bar->noticeButtons[static_cast<size_t>(i)] = Make<platform::Image>("button");
      bar->noticeButtons[static_cast<size_t>(i)]->object().SetActive(false);
      bar->effectFrames[static_cast<size_t>(i)] = &platform::SceneObject::Create("frame");
    }
    popup = &Make<TreasureBoxRewardHandler>("popup");
    popup->group = &platform::SceneObject::Create("group");
    popup->group->SetActive(false);
    popup->titleText = Make<platform::Label>("title");
    popup->discriptionText = Make<platform::Label>("description");
    popup->itemValueText = Make<platform::Label>("amount");
    popup->itemIcon = Make<platform::Image>("icon");
    popup->offlineGroup = &platform::SceneObject::Create("offline");
    popup->offlineValueTexts = {Make<platform::Label>("coins"), Make<platform::Label>("exp")};
    daily = &Make<DailyRewardViewHandler>("daily");
    daily->group = &platform::SceneObject::Create("dailyGroup");
    daily->group->SetActive(false);
    held.emplace();
  }
  NoticeType Slot(int i) const { return bar->currentNotices[static_cast<size_t>(i)].type; }
  bool Shown(int i) const { return bar->noticeButtons[static_cast<size_t>(i)]->object().activeSelf(); }

  NoticeManager* bar = nullptr;
  TreasureBoxRewardHandler* popup = nullptr;
  DailyRewardViewHandler* daily = nullptr;
  std::optional<HeldCity> held;
};

TEST_F(Notices, OnePlacementPerFrameAndTheFourthWaitsForATap) {
  bar->AddNoticeList(NoticeType::NewCar, 4001);
  bar->AddNoticeList(NoticeType::None);
  bar->AddNoticeList(NoticeType::OfflineReward);
  bar->AddNoticeList(NoticeType::TravelChip, 3);
  bar->AddNoticeList(NoticeType::RatingOurApps);
  // Adding fills the queue and no slot, so the first free slot is still 0; -1 further down means
  // that none is free.
  EXPECT_EQ(bar->getDisableNotice(), 0);
  Frames(1);
  EXPECT_EQ(Slot(0), NoticeType::NewCar);
  EXPECT_EQ(bar->currentNotices[0].value, 4001);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  Frames(1);  // the None entry is dropped, nothing placed
  EXPECT_EQ(Slot(1), NoticeType::None);
  Frames(2);
  EXPECT_EQ(Slot(1), NoticeType::OfflineReward);
  EXPECT_EQ(Slot(2), NoticeType::TravelChip);
  EXPECT_EQ(bar->getDisableNotice(), -1);
  // Three more frames with a full bar place nothing: the four earlier frames went to NewCar, the
  // dropped None, OfflineReward and TravelChip.
  Frames(3);
  ASSERT_EQ(bar->notices.size(), 1u);  // the rating notice waits
  EXPECT_TRUE(bar->HasNotice());

  // The middle slot only clears; the third moves down and its button hides.
  bar->StartButton(1);
  EXPECT_EQ(Slot(0), NoticeType::NewCar);
  EXPECT_EQ(Slot(1), NoticeType::TravelChip);
  // The value travels with the type when a slot moves down.
  EXPECT_EQ(bar->currentNotices[1].value, 3);
  EXPECT_EQ(Slot(2), NoticeType::None);
  EXPECT_FALSE(Shown(2));
  EXPECT_FALSE(popup->group->activeSelf());
  Frames(1);
  EXPECT_EQ(Slot(2), NoticeType::RatingOurApps);
  EXPECT_TRUE(bar->notices.empty());
  EXPECT_TRUE(bar->HasNotice());  // every slot taken
  bar->StartButton(2);            // no confirm box in this scene: still cleared
  // Slots 0 and 1 are still filled, so filled slots alone do not count as a notice here: the queue
  // is empty and one slot is free.
  EXPECT_FALSE(bar->HasNotice());
  bar->StartButton(2);  // a free slot does nothing
  EXPECT_EQ(Slot(0), NoticeType::NewCar);
}

TEST_F(Notices, VideoOfferIsSeenInTheSlots) {
  bar->AddNoticeList(NoticeType::VideoOffer);
  // A queued offer is not counted until a frame has placed it.
  EXPECT_FALSE(bar->HasVideoOffer());
  Frames(1);
  EXPECT_TRUE(bar->HasVideoOffer());
}

TEST_F(Notices, LevelUpNoticeShowsItsOwnLevelAndGrantsTwoDiamonds) {
  // The 7 is the level the notice was raised for; the popup shows this value and does not read the
  // current level.
  bar->AddNoticeList(NoticeType::Levelup, 7);
  Frames(1);
  GameData::AddLevel(1);  // a later level-up does not change the shown one
  const int32_t diamonds = GameData::diamond();
  bar->StartButton(0);
  EXPECT_TRUE(popup->group->activeSelf());
  EXPECT_EQ(popup->discriptionText->text(), "Lv. 7");
  popup->GetButton();  // the count-up is not done: ignored
  EXPECT_EQ(GameData::diamond(), diamonds);
  EXPECT_TRUE(popup->group->activeSelf());
  // The reveal takes 0.3 + 0.3 + 0.2 = 0.8 s, or 48 frames, so 60 leave 12 to spare.
  Frames(kRevealFrames);
  ASSERT_TRUE(popup->isDone());
  EXPECT_EQ(popup->itemValueText->text(), "x " + M(2));
  popup->GetButton();
  EXPECT_EQ(GameData::diamond(), diamonds + 2);
  // The displayed total is kept apart from the balance and must catch up with it when the reward
  // is taken.
  EXPECT_EQ(GameData::displayDiamond, diamonds + 2);
  EXPECT_FALSE(popup->group->activeSelf());
  popup->GetReward();  // the closed popup grants nothing more
  EXPECT_EQ(GameData::diamond(), diamonds + 2);
}

TEST_F(Notices, UnlockAndTravelNoticesGrantNothingMore) {
  const int32_t chips = GameData::specialPoint();
  const int32_t shown = GameData::displaySpecialPoint;
  // Taking this reward moves the displayed points up by 7 and leaves the balance alone, so the
  // popup cannot be relied on to pay the chips.
  popup->TravelReward(7);
  Frames(kRevealFrames);
  EXPECT_EQ(popup->itemValueText->text(), "x " + M(7));
  popup->GetReward();
  EXPECT_EQ(GameData::specialPoint(), chips);
  EXPECT_EQ(GameData::displaySpecialPoint, shown + 7);

  NoticeData talent;
  talent.type = NoticeType::NewTalent;
  talent.value = GameDatabase::talentMap.begin()->first;
  const int64_t coins = GameData::coin();
  const int32_t diamonds = GameData::diamond();
  popup->NoticeButton(talent);
  Frames(kRevealFrames);
  EXPECT_EQ(popup->itemValueText->text(), "");
  popup->GetReward();
  EXPECT_EQ(GameData::coin(), coins);
  EXPECT_EQ(GameData::diamond(), diamonds);
}

TEST_F(Notices, TreasureBoxAmountsByFloorAndPrefix) {
  // Each ten floors add a chip: (floor - 1) / 10 + 1 in whole numbers gives 9 / 10 + 1 = 1 at
  // floor 10 and 10 / 10 + 1 = 2 at floor 11.
  const std::pair<int32_t, int32_t> chipCases[] = {{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
  popup->rewardType = TreasureBoxRewardHandler::RewardType::SpecialPoint;
  for (auto [floor, chips] : chipCases) {
    Floor(floor);
    EXPECT_EQ(popup->getRewardValue(), chips) << floor;
  }
  popup->rewardType = TreasureBoxRewardHandler::RewardType::Coin;
  EXPECT_EQ(popup->getRewardValue(), 3 * static_cast<int32_t>(Formula::getFinishedShopTargetCoin()));

  bool sawCoin = false, sawChip = false;
  // StartButton picks coins or chips anew each time, so the box is opened up to 40 times until
  // both kinds have been seen. The floor is still 21 from the cases above, which makes the chip
  // reward 3.
  for (int i = 0; i < 40 && !(sawCoin && sawChip); ++i) {
    const int64_t coins = GameData::coin();
    const int32_t chips = GameData::specialPoint();
    popup->StartButton();
    Frames(kRevealFrames);
    // Copied before the reward is taken, so that closing the popup cannot change the text under
    // test.
    const std::string text = popup->itemValueText->text();
    popup->GetReward();
    if (popup->rewardValue == 0 && GameData::coin() > coins) {
      sawCoin = true;
      EXPECT_EQ(text.rfind("$ ", 0), 0u) << text;
      EXPECT_EQ(GameData::coin() - coins, 3 * Formula::getFinishedShopTargetCoin());
    } else if (GameData::specialPoint() > chips) {
      sawChip = true;
      EXPECT_EQ(text, "x " + M(3));
      EXPECT_EQ(GameData::specialPoint() - chips, 3);
    }
  }
  EXPECT_TRUE(sawCoin);
  EXPECT_TRUE(sawChip);
}

// ---- offline reward ----------------------------------------------------------------------

// Each tapped notice opens its screen; a scene without that screen is a
// wiring fault: logged by name, and the slot is still cleared.
TEST_F(Notices, ATapWhoseScreenTheSceneLacksIsLoggedAndStillClearsTheSlot) {
  // The fixture registered a popup, so the reference is emptied here to stand for a scene without
  // one.
  TreasureBoxRewardHandler::instance = {};
  VideoOfferHandler::instance = {};
  SpinDrawHandler::instance = {};
  PopupMessageHandler::instance = {};
  const std::pair<NoticeType, const char*> cases[] = {
      {NoticeType::VideoOffer, "VideoOfferHandler"},
      {NoticeType::SpinWheel, "SpinDrawHandler"},
      {NoticeType::StaffTreasure, "TreasureBoxRewardHandler"},
      {NoticeType::Levelup, "TreasureBoxRewardHandler"},
      {NoticeType::TravelChip, "TreasureBoxRewardHandler"},
      {NoticeType::RatingOurApps, "PopupMessageHandler"},
  };
  for (const auto& [type, part] : cases) {
    // Cleared on each pass, so the count of one error below belongs to this tap. The slot was
    // freed as well, so every type lands in slot 0.
    platform::Log::Clear();
    bar->AddNoticeList(type, 2);
    Frames(1);
    ASSERT_EQ(Slot(0), type);
    bar->StartButton(0);
    EXPECT_TRUE(platform::Log::Contains(std::string("wiring: the scene holds no ") + part)) << part;
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1) << part;
    EXPECT_EQ(Slot(0), NoticeType::None) << part;
    EXPECT_FALSE(Shown(0)) << part;
  }
  // The offline notice opens nothing, so nothing is missing.
  platform::Log::Clear();
  bar->AddNoticeList(NoticeType::OfflineReward);
  Frames(1);
  bar->StartButton(0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(Slot(0), NoticeType::None);
}

class Offline : public Notices {
 protected:
  void SetUp() override {
    Notices::SetUp();
    reward = &Make<OfflineRewardHandler>("offline");
    Floor(3);
  }
  OfflineRewardHandler* reward = nullptr;
};

TEST_F(Offline, ThresholdsCapAndWholeMinutes) {
  // The expected sums leave no room for a coin bonus, so a profile with one would fail them.
  ASSERT_EQ(GameData::localOfflineCoinBonus(), 0.0f);
  const int64_t k = Formula::getKilledHumanTargetCoin();
  struct Case {
    int32_t sec;
    int32_t minutes;  // 0: no reward
  };
  // Seconds become whole minutes: 359 / 60 = 5 and 479 / 60 = 7. Below 300 nothing is paid, 18000
  // is 300 minutes but is capped at 240, and a negative time pays nothing.
  const Case cases[] = {{299, 0}, {300, 5}, {359, 5}, {479, 7}, {14400, 240}, {18000, 240}, {-5, 0}};
  for (const auto& c : cases) {
    const int64_t coins = GameData::coin();
    // Level and experience are folded into one number so that a level-up, which may reset the
    // experience, cannot hide a grant.
    const int32_t exp = GameData::exp() + GameData::level() * 100000;
    reward->GetRewardDirectly(c.sec);
    const int64_t paid = GameData::coin() - coins;
    EXPECT_EQ(paid, k * c.minutes) << c.sec;
    if (c.minutes > 0) {
      // Every four full minutes earn 3 experience: 7 minutes give 7 / 4 = 1, so 3, and 240 give 60
      // * 3 = 180.
      EXPECT_EQ(reward->exp(), 3 * (c.minutes / 4)) << c.sec;
      EXPECT_EQ(reward->coins(), k * c.minutes) << c.sec;
    } else {
      EXPECT_EQ(GameData::exp() + GameData::level() * 100000, exp) << c.sec;
    }
  }
}

TEST_F(Offline, CityLoadBelowTheMinimumOpensTheDailyRewardAtOnce) {
  reward->StartButton(299);
  EXPECT_FALSE(popup->group->activeSelf());
  EXPECT_TRUE(daily->group->activeSelf());
}

TEST_F(Offline, PopupClosedDuringItsCountStillGrantsAndOpensTheDay) {
  const int64_t coins = GameData::coin();
  Effects();
  reward->StartButton(5 * 3600);
  ASSERT_TRUE(popup->group->activeSelf());
  EXPECT_FALSE(held->Started());
  // Opening the popup pays nothing yet; the grant waits for the close.
  EXPECT_EQ(GameData::coin(), coins);
  EXPECT_FALSE(daily->group->activeSelf());
  const std::string guards = popup->discriptionText->text();
  // The number after the last space is the guard count: one for each of the 240 minutes plus an
  // extra from 0 to 3 * level - 1, so 240 to 242 at level 1.
  const int32_t killed = std::stoi(guards.substr(guards.rfind(' ') + 1));
  EXPECT_GE(killed, 240);
  EXPECT_LE(killed, 240 + 3 * GameData::level() - 1);
  Frames(2);
  GameData::setLocalDailyRewardDay(static_cast<int32_t>(GameDatabase::dailyRewardMap.size()));  // no day left
  // Two frames into the reveal, the close still pays in full: 5 hours are capped at 240 minutes.
  popup->CloseButton();
  EXPECT_EQ(GameData::coin() - coins, Formula::getKilledHumanTargetCoin() * 240);
  EXPECT_EQ(ExpPiecesShown(), 8);  // the experience flies in as eight pieces
  EXPECT_TRUE(held->Started());  // no day left: it closed at once and started the run
  // The grant is spent with the close, so a further call adds nothing.
  popup->GetReward();
  EXPECT_EQ(GameData::coin() - coins, Formula::getKilledHumanTargetCoin() * 240);
}

// A scene missing the popup and the daily screen is a wiring fault: logged,
// and the reward still lands and the day still starts.
TEST_F(Offline, WithoutItsScreensTheRewardStillLandsAndTheFaultIsLogged) {
  Effects();
  platform::Log::Clear();
  TreasureBoxRewardHandler::instance = {};
  DailyRewardViewHandler::instance = {};
  ASSERT_FALSE(held->Started());
  const int64_t coins = GameData::coin();
  reward->StartButton(600);
  EXPECT_EQ(GameData::coin() - coins, Formula::getKilledHumanTargetCoin() * 10);
  EXPECT_EQ(ExpPiecesShown(), 8);
  EXPECT_TRUE(held->Started());  // the day starts without its screen
  EXPECT_TRUE(platform::Log::Contains("wiring: the scene holds no TreasureBoxRewardHandler"));
  EXPECT_TRUE(platform::Log::Contains("wiring: the scene holds no DailyRewardViewHandler"));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 2);
}

// The popup's close hands the login on to the daily reward screen; a scene
// without that screen is logged and the day starts from the close.
TEST_F(Offline, APopupClosedWithoutTheDailyScreenLogsItAndStartsTheDay) {
  Effects();
  reward->StartButton(600);
  Frames(kRevealFrames);
  // Cleared after the popup has opened, so the one error counted below comes from the close.
  platform::Log::Clear();
  DailyRewardViewHandler::instance = {};
  const int64_t coins = GameData::coin();
  popup->CloseButton();
  EXPECT_EQ(GameData::coin() - coins, Formula::getKilledHumanTargetCoin() * 10);
  EXPECT_TRUE(platform::Log::Contains("wiring: the scene holds no DailyRewardViewHandler"));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(held->Started());
}

TEST_F(Offline, PopupCountsCoinsAndExperience) {
  reward->StartButton(600);
  Frames(kRevealFrames);
  EXPECT_TRUE(popup->isDone());
  EXPECT_EQ(popup->offlineValueTexts[0]->text(), "$ " + UnitValue(reward->coins()).value());
  // Ten minutes give 3 * (10 / 4) = 6 experience.
  EXPECT_EQ(popup->offlineValueTexts[1]->text(), "Exp: " + M(6));
}

// ---- video offer -------------------------------------------------------------------------

TEST_F(Notices, VideoOfferKindsAndAmounts) {
  auto& offer = Make<VideoOfferHandler>("video");
  offer.itemValueText = Make<platform::Label>("amount");
  // At 13 special points are not among the offers; the next test sets 14, where they can appear.
  GameData::setLocalTutorialIndex(13);
  for (int i = 0; i < 60; ++i) {
    offer.StartButton();
    EXPECT_NE(offer.rewardType, VideoOfferHandler::RewardType::SpecialPoint);
    if (offer.rewardType == VideoOfferHandler::RewardType::Diamond) {
      EXPECT_GE(offer.rewardValue, 2);
      EXPECT_LE(offer.rewardValue, 3);
    } else {
      EXPECT_EQ(offer.rewardValue, Formula::getVideoOfferCoin());
    }
  }
  Frames(60);
  const std::string prefix = offer.rewardType == VideoOfferHandler::RewardType::Coin ? "$ " : "x ";
  EXPECT_EQ(offer.itemValueText->text(), prefix + std::to_string(offer.rewardValue));

  // Adds the difference, which brings the level to 10 whatever it was; special-point offers then
  // range from 10 to 14.
  GameData::AddLevel(10 - GameData::level());
  offer.rewardType = VideoOfferHandler::RewardType::SpecialPoint;
  for (int i = 0; i < 40; ++i) {
    const int32_t v = offer.getRewardValue();
    EXPECT_GE(v, 10);
    EXPECT_LE(v, 14);
  }
  // No video ready: the offer stays.
  offer.group = &platform::SceneObject::Create("offer");
  offer.StartButton();
  const int32_t diamonds = GameData::diamond();
  offer.VideoButton();
  EXPECT_TRUE(offer.group->activeSelf());
  EXPECT_EQ(GameData::diamond(), diamonds);
}

TEST_F(Notices, TheSceneOfferShowsTheIconOfItsRewardKind) {
  content::RegisterCityFxContent();
  auto& offer = content::BuildVideoOffer(platform::SceneObject::Create("canvas"));
  GameData::setLocalTutorialIndex(14);  // special points can be offered
  std::set<std::string> seen;
  // The kind is rolled on each start, and the set must hold all three kinds by the end; if one
  // could not be offered, the count would stay at 2.
  for (int i = 0; i < 80; ++i) {
    offer.StartButton();
    const char* expected = offer.rewardType == VideoOfferHandler::RewardType::Coin      ? "Coin"
                           : offer.rewardType == VideoOfferHandler::RewardType::Diamond ? "Diamond"
                                                                                        : "SpecialPoint";
    ASSERT_TRUE(offer.itemIcon->sprite());
    EXPECT_EQ(offer.itemIcon->sprite()->name, expected);
    seen.insert(expected);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Notices, AWatchedCoinOfferPaysOnceWithTheShopBurst) {
  Effects();
  auto& offer = Make<VideoOfferHandler>("video");
  offer.group = &platform::SceneObject::Create("offer");
  offer.rewardType = VideoOfferHandler::RewardType::Coin;
  offer.rewardValue = 800;
  const int64_t coins = GameData::coin();
  const int64_t shown = GameData::displayCoin;
  // Called directly, in place of a finished video. The balance rises by 800 at once, while
  // displayCoin follows as the burst runs.
  offer.GetReward();
  EXPECT_FALSE(offer.group->activeSelf());
  EXPECT_EQ(GameData::coin(), coins + 800);  // paid at once
  // The shop's burst: eight pieces with effects on, one without.
  EXPECT_EQ(PiecesShown("Coin"), GameData::localOnEffect() ? 8 : 1);
  Frames(120);
  EXPECT_EQ(GameData::coin(), coins + 800);  // the burst adds nothing more
  EXPECT_EQ(GameData::displayCoin, shown + 800);
}

}  // namespace
}  // namespace game::testing
