#pragma once
// The shooter world's scripted player in the town (game-run --town). A
// profile whose town tutorial status is below 30 first plays the opening
// story through the input system: a choice in the view-quality chooser, the
// story's presses, a typed name, the message buttons, the walks into the
// marked areas, the fight, then the weapon-shop tutorial (to the stand, in,
// buy and equip the gun shown, out) and the first town mission (to the
// giver, Play, fight and walk its points until it is won). It gives the
// story up after kStoryLimit seconds. Then, with what the profile holds, on
// each map it walks into the stands of the buildings it can afford and buys
// them through the building popup's button, collects the coins its own
// buildings there hold the same way, at the weapon shop (its stand, its
// door, its exit) wears its strongest gun, puts a spare into the second
// slot (bought when none is owned; a stronger owned one swapped in through
// the worn one's badge), buys a stronger one for sale and raises
// the worn gun (the spare from what is left) by the upgrade button with what the coins
// hold beyond a building's price, walks to each mission giver shown, takes
// its mission through the giver's popup, fights what the mission brings (in
// a car mission from the gunner's seat, by the view pad alone; a car hunt
// at the wheel, by the pedals and the stick, and out by the leave button
// once it is won; a map boss
// from as far as its aimer finds it, backing off along the roads, else
// stepping from side to side past its aimed shots) and
// walks its points until it is won (leaving it after kMissionLimit seconds;
// after a lost map boss the coins go into the guns before the buildings,
// each level to the worn gun it adds most to a fight per coin, what the
// guns leave into bombs thrown at the next boss, and the coffee
// page is looked into once,
// and with no other mission left the stores are emptied early for them;
// at a boss the gun's skill button is pressed;
// a giver whose mission beat it is tried last on that map; a map boss that
// beat it waits for the next level while other missions wait, chases
// declined at their fewest cars not counted),
// then walks through the centre, chooses the next town on the town map
// screen (its button, the big map, that town's point and page, its exit)
// and walks to the gate that leads there (once the car tutorial is done, by
// the town car when it stands on the way: in by the HUD's enter button,
// driven by the pedals and the stick, across with it, parked on the next
// map and left by the leave button): towards a map with a building
// the coins pay, or whose buildings' stores are full, else one not yet
// visited, else one whose givers hold missions. Its walks follow the navigation
// mesh's way round the houses. It acts through the input system only
// (ShooterHands); a run that makes no progress for kStallReport seconds
// logs one warning and reports `stalledAt`.
// Goal "crossings=K" ends the run after K crossings.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bot/BotHands.h"
#include "bot/NavWay.h"
#include "ShooterHands.h"
#include "bot/Watchdog.h"
#include "WorldPlayer.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

namespace platform {
class SceneObject;
}
namespace game {
class BattleUIManager;
class BigMapViewScript;
class CityMissionScript;
class DriverScript;
class MissionOpenerScript;
class NPCStandScript;
class OneShopScript;
class PlayerController;
class UserSetting;
class UserWeapon;
class VehicleScript;
}

namespace content {

class TownPlayer : public WorldPlayer {
 public:
  // The run's view choices (TownPlayerViews.cpp): the opening's offer of
  // the camera effects declined; the city view left on for a while.
  static constexpr std::string_view kDeclineViewsSetting = "declineViews";
  static constexpr std::string_view kCityViewSetting = "cityView";
  static constexpr double kSettle = 1.5;         // on a new map before acting
  static constexpr float kHungry = 0.6f;    // of the health, below which the food cart is visited
  static constexpr int64_t kMeatPrice = 10;  // what a bite costs (the cart takes no less)
  static constexpr int64_t kCarShopEvery = 5;  // arrivals between two visits of the car shop
  static constexpr double kPressStep = 0.3;      // between two presses
  static constexpr double kMissionLimit = 240;   // a mission not over by then is left
  static constexpr double kGiverWait = 3;        // at a giver whose popup does not open
  static constexpr float kStandReach = 0.5f;     // into a stand, where its offer opens
  static constexpr float kStepOff = 8;           // off a giver, so that its popup opens again
  static constexpr double kCollectHours = 1;     // a building's store collected from this many hours' income
  static constexpr double kCrossForHours = 3;    // a store this full (it holds no more) is crossed to
  static constexpr double kStallReport = 600;    // no progress this long: a stall
  static constexpr const char* kStickPath = "JoyStick";
  static constexpr double kWalkLimit = 45;       // a walk not done by then is given up
  static constexpr float kReach = 2.0f;          // close enough to a place
  static constexpr float kKeepDistance = 10.0f;  // from a mission's enemy
  static constexpr float kCloseIn = 3.0f;        // from one the sight does not find
  static constexpr float kMelee = 2.5f;          // from an enemy, the melee weapon in hand (it reaches 4 m)
  static constexpr float kBossDistance = 23.0f;  // from a map boss, beyond the reach of its shots
  static constexpr float kBossBackOff = 11.0f;   // nearer than this a map boss is backed off from unseen
  static constexpr double kStrafeTurn = 1.2;     // seconds of a side step at a map boss before it turns
  static constexpr float kBossStep = 8.0f;       // metres between two marks on a road backed off along
  static constexpr int kRoadMarks = 7;           // marks each way from the centre on each road
  static constexpr float kTooClose = 1.2f;       // nearer than this the sight cannot find an enemy
  static constexpr double kStoryLimit = 240;     // the opening story not over by then is given up
  static constexpr double kTapStep = 0.35;       // between two story taps: past the story's press block
  static constexpr const char* kName = "Kavo";   // typed into the name panel
  static constexpr float kSight = 30.0f;         // a story mission's enemies fought within this
  static constexpr double kPointWait = 2;        // in a timed point whose clock does not run
  static constexpr float kStepOut = 5.0f;        // out of such a point before going in again
  static constexpr double kScreenStep = 1.0;     // between two taps on the map screen: past its cover
  static constexpr double kScreenLimit = 40;     // a map screen not done by then is left
  static constexpr int kGunLevelsPerVisit = 5;   // upgrades bought in one visit of the weapon shop
  static constexpr int kSecondBehind = 2;        // levels the second gun may lag behind the first
  static constexpr double kDeadStick = 0.5;      // pushed this long with no move: the thumb missed the stick
  static constexpr double kShopLimit = 40;       // a weapon shop visit not done by then is left
  static constexpr float kBetterGun = 1.1f;      // a gun this much stronger is bought or worn
  // A chase is taken when the worn guns carry this many times the damage its
  // fewest cars need: rounds go into the riders and past the cars.
  static constexpr double kChaseMargin = 1.3;
  static constexpr int kListSwipes = 8;          // swipes along the shop's list looking for an entry
  static constexpr float kListSwipe = 300;       // pixels of one such swipe
  static constexpr float kMiniMapDrag = 200;     // pixels of the mini map's drag
  static constexpr double kStuckCheck = 2;       // at the wheel: seconds between two looks at the car's progress
  static constexpr float kStuckMove = 1.0f;      // metres the car must make in that time
  static constexpr double kReverse = 1.5;        // seconds on the brake (backwards) out of a stuck spot
  static constexpr float kViewOffCar = 20.0f;    // degrees the view may stray from the car's heading
  static constexpr float kAimedAt = 0.35f;       // radians off the nose still driven at full
  static constexpr float kTurnSpeed = 5.0f;      // speed the car brakes down to for a sharper turn
  static constexpr float kShootFrom = 25.0f;     // metres from the fleeing car the driver aims and fires
  static constexpr float kCarBody = 0.3f;        // height of a car's body the sight is put on
  // At a boss a shot waits once the spread throws a round kSettleWidth to the
  // side at its distance, until that is down to kSettledWidth, the sight
  // held kSettleLift over it meanwhile.
  static constexpr float kSettleWidth = 1.4f;
  static constexpr float kSettledWidth = 0.4f;
  static constexpr float kSettleLift = 2.5f;
  // Medicine for the map bosses: units kept after a lost boss, the health
  // below which a kit is used, only once the boss's bar is down to
  // kMedkitBossBar, and at most one a kMedkitStep.
  static constexpr int32_t kMedkitsForBoss = 3;
  static constexpr float kMedkitHealth = 0.45f;
  static constexpr float kMedkitBossBar = 0.5f;
  static constexpr double kMedkitStep = 1.0;
  // Bombs for the map bosses: units bought after a lost boss, thrown at
  // most one a kBombStep with the boss within kBombReach (a ball thrown
  // level lands some 14 m out and its blast reaches 15 m round).
  static constexpr int32_t kBombsForBoss = 3;
  static constexpr double kBombStep = 2.0;
  static constexpr float kBombReach = 25.0f;

  void BeforeFrame() override;
  bool done() const override { return goalCrossings_ > 0 && crossings_ >= goalCrossings_; }
  std::vector<std::string> goals() const override { return {"crossings=K"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;

  // Of the items of a type the level opens for coins, the one whose value
  // (damage, healing) is most per coin; null when none.
  static std::shared_ptr<game::UserWeapon> BestForCoins(int32_t type, double (*value)(const game::UserWeapon&));
  // What the gun's next level adds to a fight that spends every round it
  // carries (a map boss outlasts both guns), per coin of that level: the
  // shop shows the damage, the magazine and the reserve.
  static double FightGainPerCoin(const game::UserWeapon& gun);
 private:
  enum class Phase { Story, Wait, Settle, Buy, Collect, Upgrade, Mission, Fight, ToCentre, MapScreen, ToGate, Crossing, Idle };
  void Start();
  // The opening story and the town tutorials: one tap when one is due
  // (true), else a walk or a fight towards what the story waits for.
  bool StoryTap(double now);
  void StoryMove();
  void StoryMission();
  void Won(const game::CityMissionScript& missions);
  // A mission ended without a win (the player fell, or it was left).
  void Lost(const game::CityMissionScript& missions);
  // The giver holds a map boss that beat the player at this level: the
  // player earns a level on other missions first.
  bool BossPutOff(int32_t giver) const;
  // A map boss beat the player at this level and no other mission waits in
  // the towns it opens: only a stronger gun gets it on, so the buildings'
  // stores are emptied from kHeldCollect coins on.
  bool BossHolds() const;
  static constexpr double kHeldCollect = 10;
  // Chases declined even weighed at their fewest cars (mission ids): left
  // out of the missions that wait, so a map boss put off for them is fought
  // again, until the guns or the level grow (StrengthMark) and they are
  // weighed anew.
  std::set<int32_t> hopelessChases_;
  int64_t hopelessMark_ = -1;
  int64_t StrengthMark() const;
  // The giver's mission on this map is such a chase.
  bool HopelessGiver(int32_t giver) const;
  // Presses of a later town tutorial that speaks while the errands run.
  bool TutorTap(double now);
  // The giver's popup offers a chase from the self-driving car that the worn
  // guns cannot carry: its exit, and the giver is tried last. True on the tap.
  bool DeclineChase(const game::MissionOpenerScript& opener, double now);
  // `boss`: a map boss among them, fought from farther off.
  void FightTargets(const std::vector<platform::Vec3>& enemies, bool boss = false);
  // A spent gun in hand switched on to one with rounds (on foot past both
  // guns to the melee weapon), the melee weapon back to a gun with rounds;
  // true while it taps or waits for that. `enemy` (may be null): the view
  // turns away from it meanwhile.
  bool CareForGuns(const platform::Vec3* enemy);
  bool Tap(platform::SceneObject* button, double now);
  // The skill page's order of choice, by the gun classes worn: the
  // round-saving skill first, then the worn guns' damage skills, then their
  // ammunition skills, then the general page's others; the lowest level
  // first within a rank. -1: a skill never chosen.
  static int32_t SkillRank(int32_t id, const std::vector<int32_t>& wornTypes);
  static bool SkillBefore(const game::UserSetting& a, const game::UserSetting& b, const std::vector<int32_t>& wornTypes);
  static constexpr int kSkillPageTries = 3;  // taps on a page button before the page is given up
  int skillPageTries_ = 0;
  // The next building slot of this town to buy (or to collect from), not yet
  // tried on this visit of the map; -1 when none.
  int32_t NextBuilding(bool buying) const;
  bool VisitBuilding(int32_t slot, double now);
  // The weapon shop's stand is on this map, and a stronger owned gun is to
  // be worn, or the coins hold, beyond the price of a building this town
  // offers, a stronger gun for sale or the worn gun's next level.
  bool WantsGunLevel() const;
  // After a lost map boss, of the worn guns given (either may be null) whose
  // next level the coins pay, the one whose level adds most to a fight that
  // spends all their rounds, per coin; null when none.
  std::shared_ptr<game::UserWeapon> BossRaise(const std::shared_ptr<game::UserWeapon>& first,
                                              const std::shared_ptr<game::UserWeapon>& second) const;
  // The coins kept back from the guns for the buildings: none once a map
  // boss has beaten the player, until one is beaten.
  float CoinsKept() const;
  // In through the weapon shop's stand, the guns (ShopGunStep), its upgrade
  // for the worn gun (which the shop shows first) while the coins allow, out
  // through its exit. True while the visit goes on.
  bool VisitWeaponShop(double now);
  // The guns first in a visit: the strongest owned gun worn in slot 1 (its
  // badge and equip buttons), else a spare worn in a free slot 2 (bought
  // when none is owned), else a stronger gun for sale bought. True
  // while it taps or swipes for one.
  bool ShopGunStep(game::OneShopScript& shop, double now);
  // After a lost map boss, in the weapon shop: the medicine page by its tab,
  // the medicine that heals most per coin on foot bought up to
  // kMedkitsForBoss units and worn in its slot, then the gun page again.
  // True while it taps or swipes for that.
  bool ShopMedicStep(game::OneShopScript& shop, double now);
  // Such a medicine wants units or wearing and the coins pay one.
  bool MedicineWanted() const;
  // In a boss fight below kMedkitHealth of the health: the worn medicine's
  // HUD button, once a kMedkitStep.
  void UseMedkit(const game::PlayerController& p);
  // Bombs for the map bosses (TownPlayerGuns.cpp). In the weapon shop, after
  // the guns' levels: the bomb page by its tab, the thrown bomb that hurts
  // most per coin worn whenever some is held, and after a lost map boss
  // bought up to kBombsForBoss units while the coins also pay the worn gun's
  // next level;
  // after each lost boss the coffee page looked into for a boost once;
  // then the gun page again. True while it taps or swipes for that.
  bool ShopBombStep(game::OneShopScript& shop, double now);
  // Such a bomb wants units or wearing and the coins pay what it needs.
  bool BombWanted() const;
  // After a lost map boss, fewer than kBombsForBoss held and the coins pay
  // one beyond the worn gun's next level.
  bool BombToBuy() const;
  // In a boss fight, the sight on the boss within kBombReach: the worn
  // bomb's HUD button, once a kBombStep.
  void ThrowBomb(const game::PlayerController& p, float distance);
  // What a weapon shop visit began with, and what it bought and wore.
  void BombsAtEntry();
  void BombsAtExit();
  bool bombDone_ = false;
  int64_t coffeeAtLosses_ = 0;  // the boss losses when the coffee page was last looked into
  double bombAt_ = -1, bombTabSince_ = -1;
  int64_t bombsBought_ = 0, bombsWorn_ = 0, bombsThrown_ = 0, coffeePagesSeen_ = 0;
  int32_t bombsAtEntry_ = 0;
  bool bombWornAtEntry_ = false;
  // The second slot's gun gives way to a stronger one owned: its badge, then
  // the stronger one's equip button. True while it taps or swipes for that.
  bool SecondGunStep(game::OneShopScript& shop, double now);
  bool medicDone_ = false;  // this visit's medicine step is over
  double medkitAt_ = -1, medicTabSince_ = -1;
  int64_t medkitsBought_ = 0, medkitsUsed_ = 0, medkitsWorn_ = 0;
  int32_t medkitsAtEntry_ = 0;
  bool medicWornAtEntry_ = false;
  // Taps the entry's button of that kind in the shop's list, swiping the
  // list until the entry shows; false once the swipes are spent.
  enum class Press { Buy, Equip, Unequip };
  bool PressEntry(game::OneShopScript& shop, const std::shared_ptr<game::UserWeapon>& gun, Press press, double now);
  // The list swiped once toward the item's column while it does not show
  // and the visit's swipes last; false when no swipe was made.
  bool SwipeToward(game::OneShopScript& shop, const std::shared_ptr<game::UserWeapon>& item);
  // Wears an item of the shop page's grid: its box selected, then its equip
  // button (or the list's own entry). What the step returns once a tap was
  // tried; none when nothing could be tapped.
  std::optional<bool> WearFromGrid(game::OneShopScript& shop, const std::shared_ptr<game::UserWeapon>& item, double now);
  // At the wheel (a car hunt): the accelerator held, the stick steering the
  // car at the fleeing vehicle, so the view (which looks ahead of the car)
  // finds it and the gun fires by itself; backed up on the brake when the car
  // sticks. The car camera button first when the view has turned off the car's
  // heading.
  void DriveAt(platform::Vec3 to);
  // The pedals of a drive toward a point `off` radians off the nose: backwards
  // a moment when stuck, the brake in a sharp turn at speed, else the gas.
  void Pedals(platform::Vec3 at, double now, bool back, float off, const game::DriverScript& driver,
              const game::BattleUIManager& hud);
  void FightStep();
  // Turns to the point and walks on; true once within `reach`.
  bool WalkTo(platform::Vec3 to, float reach = kReach);
  // The turn from the view's heading to a direction, in radians.
  float Heading(platform::Vec3 d) const;
  // Turns the sight toward a point through the view pad.
  void Look(platform::Vec3 point, bool level);
  int64_t ProgressMark() const;
  // The kinds of the missions won (bosses aside), in order: "0 2 5", or "none".
  std::string TypesWon() const;
  void Stop();
  // The stick pushed that way (its centre: standing), never in a gunner's seat.
  void Steer(platform::Vec2 direction);
  bool PickGate();
  // The town map screen before a crossing: opened by the HUD's map button,
  // its big map, the next town's point (its info page shows that town's
  // buildings), then its exit. True while the screen is being used.
  bool UseMapScreen(double now);
  // On the first map screen and every kPagesEvery after it, a look at the
  // screen's mini map (dragged along), its profile page (its figures, the estate list swiped along, its
  // close), the shop's pack page (the profile page stays beneath the shop:
  // both closes) and options page (each view switch off and on again, the earth
  // eye's help and its exit, another language and its own back, each bar
  // tapped elsewhere and back where it stood, its close): everything left as
  // found. True while the look goes on.
  bool LookAtPages(game::BigMapViewScript& screen, double now);
  static constexpr int64_t kPagesEvery = 10;
  static constexpr double kPageTapStep = 0.4;  // between two taps on a page (no cover)
  static constexpr double kPageWait = 3;       // for a page's button before it is skipped
  // What the look taps, in order (built when it starts).
  struct PageTap {
    enum class On { Screen, Profile, Shop, Options } on;
    std::string path;
    enum class Kind { Tap, Read, Drag, BarAway, BarBack, MapPick, CityView } kind = Kind::Tap;
  };
  std::vector<PageTap> pageTaps_;
  size_t pageTap_ = 0;
  double pageTapSince_ = 0;
  float barBefore_ = 0;
  int64_t profilePagesRead_ = 0, estateSwipes_ = 0, optionPagesSeen_ = 0, packPagesSeen_ = 0, optionTaps_ = 0, pageTapsSkipped_ = 0;
  double Now() const;
  // The look's later taps (TownPlayerTour.cpp): the options' cloud buttons,
  // the tips list opened and closed, a mini map icon tapped for the guide
  // line, the skill page's tabs, its refusals and its close.
  void AddTourTaps();
  // A tap on the mini map where the icon of a mission giver (else any icon)
  // shows; true once it has landed.
  bool PickOnMiniMap(game::BigMapViewScript& screen, double now);
  // On a look's screen the next town's info page stays open while its
  // traffic and photos play; true while it is held.
  bool HoldInfoPage(double now);
  static constexpr double kInfoHold = 16;  // past the page's first photo change and its first cars' ends
  double infoHeldSince_ = -1;
  int64_t cloudPresses_ = 0, tipsTaps_ = 0, guideLinesDrawn_ = 0, skillTabsSeen_ = 0, infoPagesHeld_ = 0;
  // The view choices a run may be given (TownPlayerViews.cpp): the
  // opening's view-effects offer declined instead of taken, and the city
  // view left on from a look at the options until a map screen
  // kCityViewFor later, where it is switched off again (its cycle of shots
  // and snapshots runs meanwhile).
  static bool DeclinesViews();
  static bool KeepsCityView();
  // The chooser's button this run taps.
  static const char* ViewChoice();
  // The look's city-view switch: one tap when the view is kept on, else
  // off and on again.
  void AddCityViewTaps();
  // Found on at a later map screen than the one it was switched on at, and
  // on for kCityViewFor by then: the options page's switch, then its close.
  // True when those taps were set.
  bool CityViewOffTaps(double now);
  void CityViewSwitched(double now);
  static constexpr double kCityViewFor = 300;  // a few maps' cycles, each with its snapshot
  int64_t cityViewOnAt_ = -1;  // the map screen the view was switched on at
  double cityViewSince_ = -1;
  int64_t cityViewsOn_ = 0, cityViewsOff_ = 0;
  // On arrival at a map: a bite at the food cart when hurt, else now and
  // then the car shop, whose upgrade raises the worn car when the coins pay
  // its next level beyond the gun's (TownPlayerTour.cpp); true while it goes on.
  bool StreetErrand(double now);
  bool VisitStand(game::NPCStandScript* stand, double now);
  // Where the sight goes for an enemy vehicle (TownPlayerAim.cpp): its
  // origin, or for a helicopter, which flies high over it, its body.
  static platform::Vec3 VehicleMark(const game::VehicleScript& vehicle);
  enum class Errand { None, Meat, CarShop } errand_ = Errand::None;
  double errandSince_ = -1;
  int errandStep_ = 0;
  int64_t arrivals_ = 0, carShopAt_ = -kCarShopEvery, meatsEaten_ = 0, carShopVisits_ = 0, carLevelsBought_ = 0;
  // Car shop visits made to get a wrecked car back.
  int64_t wreckRepairs_ = 0;
  float healthAtBite_ = 0;
  static constexpr int kCarLevelsPerVisit = 3;
  int carLevelsThisVisit_ = 0;
  bool boxTapped_ = false;
  std::shared_ptr<game::UserWeapon> raisedCar_;
  int32_t carLevelAtTap_ = 0;

  Phase phase_ = Phase::Story;
  bool storyChecked_ = false;
  int32_t statusAtStart_ = -1;
  int64_t storyPresses_ = 0;
  bool storyGivenUp_ = false;
  double storyFrom_ = -1, lastTap_ = -1;
  double since_ = 0;
  bool started_ = false;
  int32_t goalCrossings_ = 0;
  int32_t crossings_ = 0, lastMap_ = 0;
  std::set<int32_t> visited_;
  std::set<int32_t> triedGivers_, triedBuildings_;
  // Givers whose chase was declined on this map, and whether they are
  // being tried again with only the fewest cars weighed.
  std::set<int32_t> chaseGivers_;
  bool chaseFallback_ = false, chaseStepOff_ = false;
  int32_t buildingSlot_ = -1;
  bool buildingPressed_ = false;
  int64_t coinsAt_ = 0;
  double giverReachedAt_ = -1;
  ShooterHands hands_;
  Watchdog watchdog_{"TownPlayer", static_cast<float>(kStallReport)};
  platform::Vec3 gateAt_;
  int32_t nextPos_ = -1;  // the grid position the chosen gate leads to
  int screenStep_ = 0;
  int64_t mapScreens_ = 0, townPagesRead_ = 0;
  bool skillsVisited_ = false;  // the skill page seen on this map screen
  std::shared_ptr<game::UserSetting> pickedSkill_;
  int32_t skillPointsAtOpen_ = 0;
  int64_t skillLevelsBought_ = 0;
  int64_t miniMapDrags_ = 0;
  NavWay way_;  // the walk round walls and houses
  int64_t bought_ = 0, coinsSpent_ = 0, collections_ = 0, incomeCollected_ = 0;
  int64_t bossesFought_ = 0, bossesBeaten_ = 0;
  std::set<int32_t> typesWon_;
  int64_t shopVisits_ = 0, gunLevelsBought_ = 0, gunCoinsSpent_ = 0;
  int64_t gunsBought_ = 0, gunsWorn_ = 0;
  int32_t wornAtEntry_ = 0;  // the id of slot 1's gun when the visit began
  int32_t secondAtEntry_ = 0, secondLevelAtEntry_ = 0;  // slot 2's gun (0: none) and its level then
  int64_t secondGunsWorn_ = 0, secondLevelsBought_ = 0;
  int32_t fruitlessAtLevel_ = -1;  // the level at which a visit could do nothing
  int64_t fruitlessCoins_ = 0;     // and the coins it left with
  // A visit could do nothing at this level, and the coins have not grown since.
  bool FruitlessVisit() const;
  // In a boss fight the gun's skill button, whenever the sight rests on the
  // boss, the skill is ready and the fight has begun (its opening tour over).
  void PressGunSkill(game::PlayerController& p);
  // True while a shot at a boss waits for the spread to close.
  bool SpreadSettles(const game::PlayerController& p, float distance);
  bool settling_ = false;
  float strafeSide_ = 1;        // the side stepped to at a map boss: 1 right, -1 left
  double strafeSince_ = -1;
  int64_t sideSteps_ = 0;
  int64_t spreadPauses_ = 0;
  int64_t gunSkills_ = 0;
  int64_t highestMission_ = 0;     // the highest id of a mission taken (bosses aside)
  int64_t ownedAtEntry_ = 0;
  int listSwipes_ = 0;
  BotHands listHands_;  // the shop list's swipes
  bool shopEntered_ = false, shopLeft_ = false;
  int32_t levelAtEntry_ = 0;
  int64_t coinsAtEntry_ = 0;
  int64_t missionsTaken_ = 0, missionsWon_ = 0, missionsLeft_ = 0, walksGivenUp_ = 0;
  int64_t chasesDeclined_ = 0;
  bool missionCounted_ = false;
  int32_t leftInPlay_ = -1;  // a mission left at its limit while still in play
  int32_t bossLostAtLevel_ = -1;
  double idleInPointSince_ = -1, stepOutUntil_ = -1;
  double deadStickSince_ = -1;  // the story's mission, once taken
  // At the wheel: where the car stood at the last look, when, and the brake's end.
  platform::Vec3 driveCheckAt_{};
  double driveCheckSince_ = -1, reverseUntil_ = -1;
  int64_t drivenSeconds_ = 0, reverses_ = 0, carCamResets_ = 0, brakings_ = 0, carsLeft_ = 0;
  bool braking_ = false;  // on the brake for a sharper turn
  double drivenFrom_ = -1;
  // On the way to the gate (TownPlayerDrive.cpp): the town car parked on this
  // map, once the car tutorial has opened it, is walked into, boarded by the
  // HUD's enter button and driven to the gate by hand: the accelerator held,
  // the stick steering along the mesh's way, the brake for a sharp turn at
  // speed (a drift when fast) and backwards out of a stuck spot, the car
  // camera button when the driver's glance at a corner has turned the view.
  // The car crosses with its driver, who gets down on the next map. True
  // while it goes on.
  bool DriveToGate(double now);
  // Boarded on the way to a gate and not yet across: kept at the wheel.
  bool KeepsTheWheel();
  void DriveAlong(platform::Vec3 to, double now);
  // Across with the car: driven on to the map's car park and braked to a
  // stop there before the leave button, so the car stands where the map keeps
  // it (not at the gate, in the way of the street's fights). True while it goes on.
  bool ParkTheCar(double now);
  static constexpr double kParkLimit = 25;  // a car park not reached by then: down where it stands
  static constexpr float kParked = 3.0f;    // metres from the car park that are there
  static constexpr float kStopped = 1.0f;   // speed at which the car stands
  bool carParkPending_ = false;
  double parkFrom_ = -1;
  int64_t carsParked_ = 0;
  static constexpr float kCarWalk = 40.0f;   // metres to the parked car worth the walk
  static constexpr double kBoardLimit = 15;  // a car not boarded by then is walked past
  static constexpr float kCarReach = 1.0f;   // into the car's boarding area
  static constexpr float kGlance = 12.0f;    // metres to a corner the driver glances at
  int32_t carTriedOn_ = -1;                  // the map whose car was tried on this visit
  double carWalkFrom_ = -1;
  bool carBoarded_ = false, carCrossCounted_ = false, drifting_ = false;
  NavWay carWay_;
  int64_t carsBoarded_ = 0, carCrossings_ = 0, drifts_ = 0, glances_ = 0;
};

}  // namespace content
