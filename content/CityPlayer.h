#pragma once
// The city world's scripted player, built on the bot framework (content/bot):
// it looks at the screens, and acts only through its hands (taps on the
// buttons a player sees). The city plays itself; the player sets up the new
// account (types a name, taps confirm), claims the daily reward, follows the
// tutorials (one tap on the next button per step once it has grown in),
// calls the boss once a boss floor's shops are done, opens the boss's
// treasure box, taps the HUD's reload button once after a fight that left
// the magazine part spent, and on a defeat taps the respawn offer's close
// (the free respawn; in a capture battle it gives up), unless the boss is
// half beaten (a respawn potion or the video) or nearly (diamonds). After a lost boss fight it goes
// back to errands and calls again once it bought an upgrade or after a
// while, drinking the attack and defence potions first (bought with
// diamonds in the shop when none is left), and against a boss whose bar
// says it resists the worn gun's kind it wears a gun of another kind; a
// boss lost again and again on its highest floor, with nothing left to buy
// (or nothing bought for a long while), sends it back to the first city
// for special points: from the map screen, whose reset pays the floors' sum
// and keeps the items' levels and the coins, or from the tower's ground
// floor while the map's button does not show.
// Between fights (car idle or driving) its planner picks errands:
// upgrades (the next car and buddy the level allows once the coins cover
// them, with the level-ups' coins saved for a car within reach, the car with
// the most seats in use, the worn item of every equipment tab the tutorials
// opened, an owned item of a higher quality worn instead (a new one looked
// at first, as its cell offers only its view), the strongest owned buddies
// in the car's seats (a weaker one removed for a stronger one sitting
// nowhere) and their levels, the latest talents its level unlocked in
// the talent slots), the tower (entered by its button and by the PvP
// button in turn; shop rooms collected at their buttons, a floor or a room, the fighting rooms' levels and a buddy in each, first
// while a boss holds it, the stock market, sic bo and the slot where their
// rooms stand, with points saved for the casino rooms, then for every
// other room kind, and coins for the floor a missing kind needs; a floor
// out of the tower camera's view is dragged into it), the first
// underground floors (their coins and points kept for them) and a room of
// each kind they open (a built one looked at, the stock market played at
// its entrance while the tower has no stock room), the notices on the notice bar, the spin
// wheel's free turn (from its notice) and paid turns the diamonds cover
// with the potions' left over, the four leaderboards, and once the
// capture map unlocks an attack on its weakest location (after two won in a
// row the strongest above its own team is tried; with every one above it
// the opponents are renewed for a video first; now and then the
// map's battle log, defender roster and leaderboards looked at, the next
// defender unlocked for spare coins). A watchdog reports
// a run that neither climbs a floor (a climb again after travelling counts)
// nor buys any power for a while.
// Goal: "floor=N" ends the run on
// reaching floor N.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "WorldPlayer.h"
#include "platform/base/Vec2.h"
#include "bot/BotHands.h"
#include "bot/BotTask.h"
#include "bot/GoalPlanner.h"
#include "bot/ScreenAdapter.h"
#include "bot/Watchdog.h"

namespace game {
class BattleManager;
class InterfaceManager;
class MenuManager;
class ScrollSnapRect;
class TowerBuildingBoxData;
class UserUnlockItem;
}  // namespace game

namespace platform {
class SceneObject;
}

namespace content {

class CityPlayer : public WorldPlayer {
 public:
  static constexpr const char* kPlayerName = "CityDriver";
  // Game seconds between two tower visits (tower, underground, wheel and
  // upgrades take turns), two leaderboard visits and two capture attacks.
  static constexpr float kErrandEvery = 15, kRankingEvery = 300, kCaptureEvery = 90;
  static constexpr float kFirstRanking = 20;
  // Capture battles won in a row after which the next attack tries the
  // strongest opponent above the player's own team.
  static constexpr int64_t kCaptureWinsBeforeTry = 2;
  // Capture visits between two looks at the map's log, roster and leaderboards.
  static constexpr int64_t kCaptureLookEvery = 5;
  // Level-ups of the capture team's boss per capture visit at most, and the
  // diamonds its cap's raise costs.
  static constexpr int32_t kCaptureBossLevelsPerVisit = 5, kCaptureBossCapDiamonds = 10;
  // Level-ups of one team defender per look at the roster at most.
  static constexpr int32_t kDefenderLevelsPerVisit = 3;
  // Below this share of its hit points the player's fighter takes a heal
  // talent before the others.
  static constexpr double kHealBelow = 0.5;
  // Game seconds between two video renewals of the capture map's opponents.
  static constexpr float kCaptureRefreshEvery = 3600;
  // Coins from which the slot's next bet up is played now and then.
  static constexpr int64_t kSlotRaiseCoins = 5000;
  // Tower visits between two looks at its panels.
  static constexpr int64_t kTowerLookEvery = 20;
  // The city level from which the capture map opens.
  static constexpr int32_t kCaptureUnlockLevel = 36;
  // Game seconds from a boss floor's last shop to the boss call: the car's
  // route starts the boss tutorials first.
  static constexpr float kBossCallDelay = 1;
  // From this city on the HUD's switch lets the car call each boss.
  static constexpr int32_t kAutoCallFromCity = 3;
  // Game seconds after a lost boss fight before the next call when no
  // upgrade was bought meanwhile (one bought calls it sooner).
  static constexpr float kBossRetryAfter = 180;
  // Game seconds without a new floor before the run is reported stalled.
  static constexpr float kStallAfter = 1200;
  // Game seconds an upgrade errand that bought and wore nothing waits before
  // the next one.
  static constexpr float kIdleUpgradesWait = 120;
  // Level-ups of one worn item per upgrade errand at most.
  static constexpr int32_t kLevelUpsPerVisit = 5;
  // Game seconds a running tutorial may offer nothing to press before one
  // warning, and before a tap that did not move its step is tried again.
  static constexpr float kTutorialStall = 60, kTutorialRetry = 1;
  // The tutorial index from which each equipment tab (gun, mask, bag) has
  // been opened by its tutorial.
  static constexpr int32_t kTabOpenedAt[3] = {7, 8, 11};
  // From this index on the buddy and teammate screens are open to the player.
  static constexpr int32_t kBuddiesOpenAt = 16;
  // From these indices on the shop (potions) and the talent screen are open,
  // and the tower's travel back to the first city has been shown.
  static constexpr int32_t kShopOpenAt = 13, kTalentsOpenAt = 17, kTravelShownAt = 14;
  // From this index on (the main tutorials over) the player calls the police
  // from the city's police box.
  static constexpr int32_t kPoliceCallAt = 19;
  // Boss fights lost on one floor, with nothing left to buy, before the
  // player travels back to the first city for special points; and the game
  // seconds since the first of them after which it travels even though its
  // worn items are below their caps.
  static constexpr int32_t kTravelAfterLosses = 4;
  static constexpr float kTravelAfter = 5400;
  // A boss that kept at least this share of its hit points in every one of
  // twice kTravelAfterLosses fights on the floor sends the player travelling
  // without waiting for its items' caps.
  static constexpr double kHopelessBossHp = 0.5;
  // Game seconds without progress (nothing bought, no floor climbed) after
  // which a player held by a boss on its highest floor travels, however
  // the fights went: within the watchdog's time.
  static constexpr float kIdleBeforeTravel = 600;
  // Game seconds before a travel that did not happen is tried again.
  static constexpr float kTravelRetryAfter = 300;
  // The potions a player drinks before a boss it lost (attack, defence) and
  // the shop items that sell them.
  static constexpr int32_t kPotionKinds[2] = {2, 3};
  static constexpr int32_t kPotionShopItems[2] = {0, 1};
  // The tower's fighting rooms (attack, defence, talent damage), whose
  // levels and assigned buddies raise every fighter of the player's side,
  // and the level-ups of one room per tower visit at most.
  static constexpr int32_t kFightingRooms[3] = {0, 1, 2};
  static constexpr int32_t kRoomLevelsPerVisit = 5;
  // The underground floors (the two a new profile has included) the player
  // buys: they add nothing to a fight, so the points go to the tower after;
  // nine open every room kind.
  static constexpr int32_t kUndergroundFloorsWanted = 9;
  // The level-ups' coins are saved for the next car once it costs
  // at most this many times the cheapest worn item's next level.
  static constexpr int64_t kSaveForLevelUps = 20;
  // Paid turns of the wheel per visit at most (after its free turn).
  static constexpr int32_t kPaidSpinsPerVisit = 3;

  // Coins enough for `price` with every saving left over.
  static bool SpareCoins(int64_t price);
  // Diamonds the potions before a boss call take (the shop's two potions).
  static int32_t PotionDiamonds();

  CityPlayer();
  void BeforeFrame() override;
  void AfterFrame() override;
  bool done() const override;
  std::vector<std::string> goals() const override { return {"floor=N"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;
  std::string ProgressLine() const override;

 private:
  void AddScreens();
  void AddGoals();
  // The new-account screen: true while it shows.
  bool SetUpAccount();
  void ClaimDailyReward();
  // Taps the running tutorial's next button; true while a tutorial runs.
  bool PlayTutorial();
  void AnswerPopups();
  void AnswerDefeat(float now);
  // Closes a screen left open while no errand runs.
  void LeaveScreens();
  // The screens an errand opens from the HUD, the top one first.
  std::array<const ScreenAdapter*, 10> LeftScreens() const {
    return {&menu_, &buddies_, &cars_, &team_, &talents_, &shop_, &underground_, &wheel_, &map_, &tower_};
  }
  bool LeftScreenOpen() const;
  // Taps the close of the top screen left open; false when none is.
  bool CloseLeftScreen();
  // In a fight, taps the first ready talent button now and then.
  void PressTalents(const game::BattleManager& battle);
  // The talent slot the next press goes to, -1 when none is ready.
  int32_t TalentSlotToPress(const game::BattleManager& battle, const game::InterfaceManager& hud) const;
  // In a boss fight, taps the boss until it is the aim target, then taps
  // the screen beside everything: each tap one shot of the player's fighter.
  void AimAndShoot(const game::BattleManager& battle);
  // After a fight that left the magazine part spent, taps the reload button
  // (once between two fights).
  void ReloadBetweenFights(const game::BattleManager& battle);
  // Taps the city's police box once it shows while the city is free (a
  // police raid pays experience).
  void CallPolice(const game::BattleManager& battle);
  void CallBoss(const game::BattleManager& battle, float now);
  void SwitchAutoCall(const game::BattleManager& battle, float now);
  bool CityIsFree() const;
  bool BossRetryDue(float now) const;

  BotTask UpgradeTask();
  BotTask BuddyTask();
  BotTask CarTask();
  BotTask TeamTask();
  BotTask TowerTask();
  BotTask UndergroundTask();
  BotTask WheelTask();
  BotTask RankingTask();
  BotTask CaptureTask();
  // The defender team's boss: a level the coins spare (`boughtThisVisit`
  // levels bought on this visit), or its cap raised for diamonds.
  bool CaptureBossLevelWanted(int32_t boughtThisVisit) const;
  bool CaptureBossCapWanted() const;
  // The team's defender the roster's next level-up goes to, -1 when none is
  // affordable; and whether the spare coins cover `defender`'s next level.
  static int32_t DefenderToLevel();
  static bool DefenderLevelAffordable(int32_t defender);
  std::deque<BotTask::Step> CaptureLook();
  BotTask PotionTask();
  BotTask VideoTask();
  // The shop's first video offer a tap takes, -1 when none.
  static int32_t VideoOffer();
  BotTask TalentTask();
  BotTask TravelTask();
  // The map screen's way back to the first city: its reward read, the reset
  // tapped. It keeps the items' levels and the coins the tower's travel takes.
  BotTask MapResetTask();
  // The map screen's button shows and takes a tap.
  bool MapUsable() const;
  // The underground's rooms: one of each kind its floors open, in the
  // first empty slot a tap reaches; a built room's info looked at.
  std::deque<BotTask::Step> UndergroundRooms();
  bool UndergroundRoomWanted() const;
  // Taps the close of a panel open over the underground; false when none is.
  bool CloseUndergroundPanel();
  // A potion the player would drink (or buy and drink) before its next boss call.
  bool PotionWanted() const;
  bool TravelWanted() const;
  // Reads the gun kind the boss of a fight resists off its bar.
  void LearnBossStrength(const game::BattleManager& battle);
  // The gun kind the coming boss resists, -1 when none or not seen yet.
  int32_t AvoidedGun() const;
  // Taps what `button` finds (looked up at each try) until `done` holds.
  BotTask::Step TapUntil(ScreenAdapter::Finder button, std::function<bool()> done, float timeout = 5);
  // Runs `act` each try until `done` holds, giving up (the task goes on)
  // after `patience` seconds: for taps a panel may not answer.
  BotTask::Step Try(std::function<void()> act, std::function<bool()> done, float patience);
  BotTask::Step TryTap(ScreenAdapter::Finder button, std::function<bool()> done, float patience = 3);
  // Taps a tower floor (or its collect button) where it shows through the tower camera.
  bool TapFloor(game::TowerBuildingBoxData& box, bool collect);
  // Drags the tower until `box`'s floor shows through its camera; false when it shows.
  bool DragToFloor(game::TowerBuildingBoxData& box);
  // Taps the unlocked floor `match` picks through the tower camera until `done` holds.
  BotTask::Step TapFloorUntil(std::function<bool(const game::UserUnlockItem&)> match, std::function<bool()> done);
  // The tower's errands that depend on what its screens show.
  std::deque<BotTask::Step> TowerFloorPurchase();
  std::deque<BotTask::Step> TowerRoomBuild(int32_t floor);
  std::deque<BotTask::Step> TowerGame(int32_t room);
  // A casino room's game on its open panel (the stock market's opens from
  // the underground too), and the panel's close.
  std::deque<BotTask::Step> CasinoGame(int32_t room);
  // The fighting rooms' info panels: a free buddy assigned, levels bought.
  std::deque<BotTask::Step> TowerRoomCare();
  std::deque<BotTask::Step> TowerRoomCare(int32_t floor);
  // On a room's open panel: its bonus caption (once a run) and its buddy
  // removed when a free one outranks it.
  std::deque<BotTask::Step> RoomBonusAndSwap(int32_t floor);
  // A boss holds the player on its highest floor: power comes first.
  bool HeldByBoss() const;
  // The watchdog's mark: floors climbed and power bought.
  int64_t Progress() const;
  // Taps `action` on `screen` until `done` holds.
  BotTask::Step PressUntil(const ScreenAdapter& screen, std::string action, std::function<bool()> done,
                           float timeout = 5);
  // Confirms the box the last tap opened (the player's own request).
  BotTask::Step Confirm();
  // In the open equipment menu on `tab`: level-ups of the worn item.
  BotTask::Step LevelWorn(int32_t tab);
  // Drags the equipment list towards a cell's button it clips; false when
  // the button is within the list's window or no drag could start.
  bool ScrollToward(const game::MenuManager& menu, platform::SceneObject* button);
  bool WornLevelAffordable(int32_t tab) const;
  // A boss holds the player on a floor below its highest (after a travel).
  bool HeldBelowTop() const;

  // The choices on screens the player passes anyway (CityPlayerScreens.cpp).
  void AddScreenActions();
  void AddScreenGoals();
  // The new account's look: the skin and mask chosen on their steps, the
  // last step's next confirmed; the name's confirm when the steps stall.
  void ChooseLook();
  // A lost boss fight the boss nearly lost too: respawned by a respawn
  // potion, a video or diamonds; true while such a respawn is under way.
  bool PaidRespawn(float now);
  static bool PlayerFell(const game::BattleManager& battle);
  // Counts a paid respawn once the defeat screen it was tapped on closed.
  void DefeatClosed();
  // The equipment menu's other buttons: the gun info panel looked at once,
  // the worn item's ten levels at a time and its effects' first re-roll
  // when the coins and diamonds spare them, and an item sold that another
  // of its tab (and gun kind) outclasses.
  BotTask EquipmentCareTask();
  std::deque<BotTask::Step> EquipmentCare(int32_t tab);
  // The capture map with nothing to attack: its opponents renewed for a
  // video (now and then), then the attack looked for again.
  bool CaptureRefreshWanted() const;
  // The tower's panels a player looks at (its first visit, then now and
  // then): the character's stats, the chip shop and a bonus's description.
  bool TowerLookWanted() const;
  // A carousel (buddies, cars) two or more places from its target is
  // dragged by a finger that many boxes; true when the drag started.
  bool TurnCarousel(game::ScrollSnapRect* carousel, int32_t steps);
  // The wheel's help, opened and closed on the first visit.
  std::deque<BotTask::Step> WheelHelp();
  std::deque<BotTask::Step> TowerLook();
  std::deque<BotTask::Step> CaptureRefresh();
  bool EquipmentCareWanted() const;
  // The map screen's first reward box, looked at once a run.
  BotTask::Step MapRewardBoxLook();
  // The HUD's locked capture button: its note read once a run.
  bool LockedPvpNoteWanted() const;
  BotTask LockedPvpNoteTask();

  BotHands hands_;
  GoalPlanner planner_;
  Watchdog watchdog_{"city player", kStallAfter};
  ScreenAdapter setup_, daily_, bossReward_, treasure_, confirm_, defeat_, hud_, menu_, buddies_, cars_, team_, selector_,
      tower_, underground_, wheel_, shop_, talents_, map_, videoOffer_;

  int32_t goalFloor_ = 0;
  int64_t setupFrames_ = 0;
  bool accountDone_ = false, typed_ = false;
  int32_t lastStatus_ = 0;
  int64_t battlesWon_ = 0, battlesLost_ = 0, deaths_ = 0, respawns_ = 0;
  int32_t highestFloor_ = 0, highestCity_ = 0;

  // The errands' figures.
  int64_t towerVisits_ = 0, shopsCollected_ = 0, towerFloorsBought_ = 0, roomsBuilt_ = 0, undergroundFloorsBought_ = 0;
  int64_t stockTrades_ = 0, sicBoRolls_ = 0, slotSpins_ = 0, wheelSpins_ = 0, paidWheelSpins_ = 0;
  int64_t casinoBalance_ = 0, casinoCoinsBefore_ = 0;
  int64_t captureWon_ = 0, captureLost_ = 0, captureDiamonds_ = 0;
  int64_t captureWinsInRow_ = 0, captureStrongerTried_ = 0;
  bool captureTryingStronger_ = false;
  int64_t rankSubmits_ = 0, noticesTaken_ = 0;
  int64_t talentPresses_ = 0, fightFrames_ = 0, aimTaps_ = 0, screenShots_ = 0, reloadPresses_ = 0;
  bool reloadPressed_ = false;
  int32_t lastBossTalentSlot_ = -1;
  platform::Vec2 shotPoint_{-1, -1};
  bool policeCalled_ = false;
  int64_t equipmentLevelUps_ = 0, carsBought_ = 0, buddiesBought_ = 0, buddiesSeated_ = 0, buddyLevelUps_ = 0;
  int64_t defendersSet_ = 0;  // the defender team's size after the last capture errand
  int64_t ranks_[4] = {0, 0, 0, 0};
  int32_t captureTarget_ = -1;
  int64_t captureVisits_ = 0, defendersUnlocked_ = 0;
  int64_t captureBossLevelUps_ = 0, captureBossCaps_ = 0, defenderLevelUps_ = 0;
  bool iconChosen_ = false;
  // The boards' own icon, chosen once a run on the settings' leaderboards.
  bool boardIconChosen_ = false;
  int32_t nextErrand_ = 0;  // which of upgrades, tower, underground, wheel comes next

  // The tutorial: presses, the step last pressed, when it last offered a button.
  int64_t tutorialPresses_ = 0;
  bool tutorialRunning_ = false, tutorialStallWarned_ = false;
  int32_t pressedStatus_ = -1, pressedStep_ = -1;
  float pressedAt_ = 0, tutorialOffered_ = 0, tutorialEndedAt_ = 0;
  float bossReadySince_ = -1, bossCalledAt_ = -100, autoCallPressedAt_ = -100;
  // The last boss loss, and the progress mark by then.
  bool bossLost_ = false, defeatTapped_ = false;
  float bossLostAt_ = 0;
  int64_t progressAtLoss_ = 0, bossFightsLost_ = 0;
  // Boss fights lost on `lossFloor_` since it was reached.
  int32_t lossFloor_ = -1, lossesOnFloor_ = 0;
  float firstLossAt_ = 0;
  double bestBossHpLeft_ = 1;  // the smallest share of its hit points the boss kept
  // Floors climbed in all (a climb after travelling back counts again): the
  // watchdog's mark.
  int32_t lastFloor_ = 0;
  int64_t floorsClimbed_ = 0, travels_ = 0, travelPoints_ = 0;
  float videoOfferSince_ = -1, leftOpenSince_ = -1;
  bool videoOfferWatchTapped_ = false;
  int64_t videoOffersWatched_ = 0;
  int64_t videosWatched_ = 0, mapResets_ = 0, undergroundRoomsBuilt_ = 0, undergroundRoomsViewed_ = 0;
  float travelFailedAt_ = -1, upgradesIdleUntil_ = -1;
  int64_t potionsBought_ = 0, potionsDrunk_ = 0, talentsSet_ = 0, itemsEquipped_ = 0;
  int64_t roomLevelUps_ = 0, roomBuddies_ = 0;
  bool roomCaptionRead_ = false, mapBoxLooked_ = false, pvpNoteRead_ = false;
  int64_t roomCaptionsRead_ = 0, roomBuddySwaps_ = 0;
  // The highest floor whose boss beat the player and that it has not passed
  // since (travels included), 0 when none.
  int32_t wallFloor_ = 0;
  // The progress mark and when it last moved.
  int64_t lastProgress_ = 0;
  float lastProgressAt_ = 0;
  // The screens' choices: when the look's steps began, the paid respawns.
  float lookSince_ = -1, videoRespawnAt_ = -1, paidForCall_ = -1;
  bool respawnTapped_ = false, gunInfoSeen_ = false;
  int64_t itemsSold_ = 0, fastLevelUps_ = 0, bonusRerolls_ = 0, captureRefreshes_ = 0;
  float captureRefreshedAt_ = -1;
  int64_t towerLooks_ = 0, lookedAtVisit_ = -1;
  bool wheelHelpSeen_ = false;
  int64_t carouselDrags_ = 0;
  int64_t paidRespawns_ = 0;
  // Per table floor of a boss fought: the gun kind it resists (-1 none).
  std::map<int32_t, int32_t> bossResists_;
};

}  // namespace content
