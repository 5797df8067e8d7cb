#pragma once
// The shooter world's scripted player. Before each stage it visits the base
// room (which the scene opens) and acts there by taps only: in each open shop
// (guns, the car, medkits, bombs, coffee) it shows in the detail panel what
// it buys and presses the panel's button: once the base tutorial has given
// the second gun, a locked gun of a better kind than the weaker worn one or
// a car of a better kind (more shield at level 1) than the one driven (a car owned is taken by its
// entry's tap), before a map stage it lost is fought again the damage
// coffee and then the health coffee for gems while none runs (a fuel
// refill's gems kept; the list swiped on to the coffee's entry); else the
// cheapest upgrade of the worn items (and of guns bought to replace one; the
// list swiped on to one below its view while none in view takes a level),
// then of the rest, an item's next level only once its queued one is done
// (a level queued behind another of the same item takes longer than both
// one after the other); medkits and bombs are made until a small stock is
// there (the worn bomb a larger one), the item with the smallest stock
// first. It leaves the shop by its exit, raises the
// shops' own levels (below its level) by their level buttons and popups,
// and on the equipment page wears a bought gun that does more than the
// weaker worn one in that gun's slot, a health kit in stock and a bomb in
// stock in free item slots (the list swiped on to its entry), and once the
// level opens them the rocket launcher's rockets (kept in stock as what is
// worn) in a free slot or the shield kit's. While its levels have left
// skill points it opens the skill tree by the room's skill button and
// spends them (ShooterPlayerSkills.cpp): the worn guns' damage, the saved
// rounds, the worn guns' reserves, their critical rate, the health, then
// the other general skills; a class no longer worn has its levels taken
// back by the tree's reset once the spare gems pay it. Gems beyond
// a fuel refill's and the two coffees' go on skips at the prices the screens
// show: a shop's running job by the detail panel's skip, a shop's own
// upgrade by its finish button and the confirm popup. Once the tutorial is
// through and every kOptionsEvery visits it looks at what each worn slot of
// the equipment page holds (its box's tap) and at the options page (sound
// and music off and on, another language and its own back) and leaves it as
// found; from the second such visit on, on the map it reads the chosen
// point's side panel, leaves it by its exit and taps the point again. A cool-down after the tutorial and then
// every cool-down it opens the coin and fuel shop by the header's gem button
// and watches the coin and gem videos that are ready. In the bomb shop,
// besides its choice, a smoke or flash bomb (not worn) is made when the
// coins hold well beyond its price. It opens the world map by its button
// and starts from there the stage
// the map offers (its point, the plane to the point's region, a
// challenge's difficulty, play). Too little fuel: the play opens the fuel
// shop, where the player watches the fuel video once its shown cool-down
// is over, else refills for gems (and, while there, watches the coin and gem
// videos whose cool-downs are over), and otherwise waits in the map for
// the recovery. A world-map run also plays the challenges and the arena once
// the map shows them open: one after every few map stages; after a lost one
// two errands that pay come before the stage is fought again, each the won
// stage or challenge that last paid most a second; the arena at most every
// half hour. A base tutorial that shows (on a new profile's first return
// from a stage) is pressed through by its full-screen press, the name typed
// into its field and confirmed. Stages come from settings `stageKind`
// (world-map stages, a challenge or the arena), `stage` and `difficulty`:
// world-map stages follow one another from `stage` on (a lost one is tried
// again: the current floor's until it is won, one beyond it kRetries times
// in all: once); a challenge is started from its map point; the arena once
// its button shows on the map (from floor 20), the next map stage until
// then. A `stage` the map does not offer yet (beyond the profile's floor) is
// the developers' way in: it is set up directly. The map gives a stage
// difficulty 1 (its difficulty buttons show for challenges only); a
// challenge is tapped one step harder after it was won, easier after a loss.
// A map stage seen to start with the rounds the last stage left (the night
// highway does not set the player up) is played from then on right after a
// map stage won already (the one whose last win left the most of its
// rounds), which is left through its exit panel as soon as it has started:
// its set-up has filled the rounds and the health.
//
// In a stage it acts through the HUD only (ShooterHands): the stage cover's
// start, the stick to walk or steer, the view pad to turn the sight onto the
// nearest target (passers-by too on a stage counted in villagers down, the
// police cars on a highway chase), the fire button held where it shows (a
// gunner's seat, the helicopter's side gun at anything in view, a sniper's post; on foot the gun fires by itself once its
// sight rests on a target, at a far one in bursts: the sight is lifted over
// it while the spread opens up), the gun skill's button when it is ready, the
// reload and weapon buttons, an item button for a medkit when its health (in
// the car, the car's shield: on foot never the shield kit) runs low and for a bomb when its sight rests on
// an enemy with a crowd round it (or a boss or an enemy vehicle), the
// rockets' item button on foot at a boss or an enemy vehicle (the first tap
// takes the launcher out, the next fire; the weapon button puts it away once
// no such target is in its sight), the enter button of a car or
// helicopter the stage offers (an empty helicopter is walked under first,
// shooting on the way; not with both guns spent, unless it is the gunship).
// Flying, it stands off from its target by about its height (the sight tips
// down only so far); a gunship's chain gun fires by itself at the sight's
// target and its rocket button is tapped at it whenever the button's count
// shows a rocket ready; with both guns spent (no gunship) it leaves the
// helicopter by its leave button. At a
// sniper's post it puts the scope up for a far target; on the sniper's
// watch (a scripted sequence) the passers-by and the soldier on his perch
// are its targets, the soldier (in reach) first once he shows. The revive offer near its end is taken: its video, or
// its refusal when the video brought nothing or the player fell meanwhile;
// on foot it is refused too while the health kits of its item slots mend
// (at what the shop's panel shows a kit mends) at least what the revive
// would give back: the kits go at once, the video takes its time.
// On foot it walks the ground's ways round walls (the navigation mesh, read
// as a player reads the streets); an empty gun's sight is lifted off its
// target so the next weapon can be taken; a car's gunner holds the gun whose
// damage keeps coming fastest (a magazine's damage over the time to fire it
// and reload), taken by the weapon button, and ducks while he
// reloads and while the road boss's bullets fly (not under a warned shot's
// ring: that shot hits the car at half either way), and shoots the road
// boss's slow missiles down before anything else; told to (setting
// watchBoss: seconds), he holds fire at a boss, ducked, for that long from
// the moment it shows, watching its attacks come. On foot it closes in on a
// soldier whose gun reaches less far than its own only to just beyond his
// reach, and steps back from any such soldier who comes within about his
// reach, so a squad comes on a man at a time; soldiers out of sight are gone
// after round the houses, and with both guns empty a bomb goes at a lone
// soldier. A boss is aimed at through its open hit box (a fortress's towers
// once its body has closed) and fought on the move, side to side across
// its aimed shots; of bosses that fight together, the one the arrow points
// at. A treasure box in sight is walked to and stood in while no enemy in
// sight is near the player or what it guards, the sight on the nearest. The gun skill that empties the magazine in a spread is pressed
// only at a target close by. A stage lost with what the
// arrow points at (a car or a man to protect) is fought at its side, on
// whoever comes closest to it. A stage won by staying
// alive is played walking away from the crowd; a point whose clock counts
// is run to with the sight on the nearest enemy. It stands in the mission's timer points and
// checkpoints (on a stage won by what falls only when nothing is left to
// fight: their clocks count for nothing there). A target whose health bar
// does not fall under a dozen rounds is walked up to, round the wall's
// corner that takes them. It gives a stage that long offers nothing to do or no progress up
// through the exit panel, leaves a fall through the death cover's button and
// a win through the complete cover's next. Goal "stages=K" ends the run once
// K stages are played. A run that makes no progress for kStallReport seconds
// logs one warning and reports `stalledAt` (the shared bot watchdog: the
// game second of the first stall, 0 when none).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bot/BotHands.h"
#include "bot/NavWay.h"
#include "platform/base/Vec3.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

#include "ShooterHands.h"
#include "WorldPlayer.h"
#include "bot/Watchdog.h"

namespace game {
class PlayerController;
class UserSetting;
class ItemListController;
class UserShop;
class UserWeapon;
class WorldMapScript;
}

namespace content {

class ShooterPlayer : public WorldPlayer {
 public:
  static constexpr double kCoverSeconds = 1.0;   // looking at the stage cover before the start
  static constexpr double kResultSeconds = 1.0;  // on the result cover before the exit
  static constexpr double kNextWait = 8.0;       // for the complete cover's next before its close
  static constexpr double kBetweenSeconds = 1.5;  // from the exit to the next stage's set-up
  static constexpr float kKeepDistance = 12.0f;  // walks until this close to its target
  static constexpr float kEngageDistance = 25.0f;  // on the way to a point, fights what comes this close
  static constexpr float kCloseCombatDistance = 3.0f;  // the close-combat weapon's walk-up
  static constexpr float kOutOfReach = 1.0f;  // beyond a soldier's reach by this much
  static constexpr float kFarShot = 0.9f;     // of the gun's range: the farthest it stands to shoot
  static constexpr float kStandDistance = 1.0f;    // stops this close to a point's centre
  static constexpr float kGuardDistance = 3.0f;    // stands this close to what it protects
  static constexpr int32_t kShieldMedkit = 5;      // the medicine that restores the car's shield only
  static constexpr float kLiftSight = 30.0f;     // how far over a target an empty gun's sight is lifted
  // A shot waits once the gun's spread throws its rounds kSettleWidth to
  // the side at the target's distance, until that is down to kSettledWidth,
  // the sight held kSettleLift over the target meanwhile: far off, a long
  // burst misses.
  static constexpr float kSettleWidth = 1.4f;
  static constexpr float kSettledWidth = 0.4f;
  static constexpr float kSettleLift = 2.5f;
  static constexpr float kLowHealth = 0.4f;      // of the most health: time for a medkit
  static constexpr double kBaseStep = 0.15;      // between two presses in the base room
  static constexpr double kIdleGiveUp = 10.0;    // with nothing to fight or reach and no progress
  // Nothing in sight and no progress, while seated or while enemies hide.
  static constexpr double kIdleGiveUpLong = 60.0;
  // No progress at all, however busy the fight.
  static constexpr double kStallGiveUp = 180.0;
  // A run whose mark has not moved this long is reported stalled.
  static constexpr double kStallReport = 600.0;
  static constexpr int32_t kRetries = 1;  // tries of a lost stage the map does not offer yet
  // At a wall (a map stage lost) kWallErrands errands that pay come before
  // the next try: each the one whose last win paid the most coins a second
  // (its fight and about kErrandOverhead of covers and map around it), a
  // won map stage replayed or an open challenge; the arena, which pays a
  // coin a kill for minutes, at most once every kArenaGap seconds.
  static constexpr int32_t kWallErrands = 2;
  static constexpr double kErrandOverhead = 15.0;
  static constexpr double kArenaGap = 1800.0;
  static constexpr const char* kStickPath = "JoyStick";
  // Seconds a car's gunner holds fire at a boss from the moment it shows
  // (ducked, watching its pattern); 0, the default, fires at once. The
  // runner's --watch-boss.
  static constexpr std::string_view kWatchBossSetting = "watchBoss";
  static constexpr int32_t kWatchBossMost = 600;

  struct StageResult {
    int32_t stage = 0;
    std::string result;  // "won", "lost", "left" (a lead-in left on purpose), or "playing" while it runs
    double progress = 0, target = 0;
    int64_t coinsPaid = 0, expPaid = 0;
    double seconds = 0;  // from the start pressed to the stage's end
  };

  void BeforeFrame() override;
  void AfterFrame() override;
  bool done() const override { return goalStages_ > 0 && played_ >= goalStages_; }
  std::vector<std::string> goals() const override { return {"stages=K"}; }
  bool SetGoal(std::string_view goal, std::string& why) override;
  std::vector<SummaryLine> SummaryLines() const override;
  // A stage someone else has set up (the developers' test room): only that
  // stage is played, from its cover to its end; no base room visit follows.
  void PlayStartedStage(int32_t stage);
  // True once that stage has been left.
  bool startedStageOver() const { return stageOnly_ && phase_ == Phase::Idle; }
  // What a gun lands on a man `distance` metres off, per second over its
  // magazine and reload: of a shotgun only the pellets that reach the man's
  // width and height; each shot's critical chance adds its share.
  static double DamageAt(const game::UserWeapon& w, float distance);
  // A player's choice the honest valuation never makes (its fights stand
  // off at kKeepDistance, where few pellets land): the first shotgun the
  // level opens for coins is bought, worn in the weaker gun slot and kept.
  static constexpr std::string_view kShotgunSetting = "shotgun";

 private:
  bool stageOnly_ = false;
  enum class Phase { Base, SetUp, Cover, Fight, Result, Between, Idle };
  // World-map stages from `stage` on, challenge `stage` again and again, or the arena.
  enum class Kind { Map, Challenge, Arena };
  Kind kind_ = Kind::Map;
  // Presses the base tutorial on while it shows and takes presses; true
  // while it shows.
  bool PressTutor();
  void VisitBase();
  // The map's step of a visit: the point (or the arena), the plane to its
  // region, then play; or the developers' direct set-up.
  void ChoosePoint(game::WorldMapScript& map);
  static bool PlaneReaches(int32_t region, int32_t floor);
  // Whether the room lets the player into the shop (its lights, the floor).
  bool ShopOpen(int32_t shop) const;
  // Picks in the open shop's list what to buy; false when nothing fits.
  bool ChooseBuy(int32_t shop);
  // The detail panel's button for the chosen buy, where it shows.
  platform::SceneObject* BuyButton() const;
  // The coins a tap about to be sent spends are added to `counter` once it
  // has landed.
  void TapSpends(int64_t& counter);
  void SettleSpend();
  static platform::SceneObject* Child(platform::SceneObject* root, std::string_view path);
  // Why a tap does not reach the button, for a warning.
  static std::string Over(platform::SceneObject* button);
  // What the profile held before a stage, to tell its pay.
  void NoteBefore();
  // Gives the stage up through the exit panel.
  void GiveUp();
  // Turns the sight through the view pad towards a point (level: keeping
  // the sight level).
  void Aim(const game::PlayerController& p, platform::Vec3 point, bool level);
  // Pushes the stick towards a point, until within `stopWithin`.
  void Walk(const game::PlayerController& p, platform::Vec3 to, float stopWithin);
  // What the arrow points at when the stage is lost with it (a protected car
  // or man, alive), else null.
  static platform::SceneObject* Guarded(const game::PlayerController& p);
  // Whether the stage is won by staying alive until its clock runs out.
  static bool Survive();
  // Whether the stage is won by what falls (soldiers, cars, bosses,
  // passers-by): its points' clocks then count for nothing.
  static bool KillGoal();
  // Whether the rounds fired at `target` since the sight took it are lost
  // (kWastedRounds spent and its health never fell: a wall's corner takes
  // them); then, for kBlockedWalk seconds, it is walked up to.
  bool ShotsWasted(const game::PlayerController& p, platform::SceneObject* target);
  static constexpr int64_t kWastedRounds = 12;
  static constexpr double kBlockedWalk = 4.0;
  platform::Ref<platform::SceneObject> watched_;  // the target whose hits are watched
  float watchedHealth_ = 0;
  int64_t watchedRounds_ = 0;
  double blockedUntil_ = -1;
  // Where to step to keep away from the enemies near `at`.
  platform::Vec3 FleePoint(platform::Vec3 at);
  static constexpr float kFleeDistance = 10.0f;  // enemies closer than this are walked away from
  static constexpr float kFleeStep = 6.0f;       // how far ahead the way out is looked for
  // The nearest treasure box in sight and within reach (and, with something
  // to guard at `guard`, near it), not yet packed; null for none.
  static platform::SceneObject* BoxToPack(const game::PlayerController& p, platform::Vec3 at, const platform::Vec3* guard);
  // The box whose hold runs, null while none does.
  static platform::SceneObject* BoxHeld(const game::PlayerController& p);
  static constexpr float kBoxReach = 45.0f;  // boxes farther off are left for later
  static constexpr float kBoxStand = 0.4f;   // stands this close to a box's centre
  // A box is gone for while no enemy in sight is nearer than this to the
  // player (or to what it guards); a hold begun goes on whatever comes.
  static constexpr float kBoxSafe = 15.0f;
  static constexpr float kBoxNearGuard = 25.0f;  // what it guards is left for a box this near it only
  int64_t boxesPacked_ = 0;
  // The box whose hold ran last frame, to tell when it was packed.
  platform::Ref<platform::SceneObject> boxHeld_;
  bool boxHolding_ = false;
  // Whether the object is a boss.
  static bool IsBoss(const platform::SceneObject& o);
  // The highway's road boss while it fights, else null.
  static platform::SceneObject* RoadBossTarget();
  // Told to watch a boss first: true while a gunner's target is a boss
  // that showed less than watchBoss_ seconds ago.
  bool WatchingBoss(const game::PlayerController& p, const platform::SceneObject& target) const;
  int32_t watchBoss_ = 0;
  double bossSince_ = -1;  // when this stage's boss first showed, -1 before
  int64_t bossWatches_ = 0;  // fights in which the fire was held at a boss
  bool bossWatched_ = false;  // this stage's fire was held at its boss
  // A boss's aimed shots fly at where the player stood when they left: it is
  // fought on the move, side to side across its line of fire at about the
  // keep distance, turning every kStrafeTurn seconds and where the ground
  // ends.
  platform::Vec3 StrafePoint(platform::Vec3 at, platform::Vec3 bossAt, float keep);
  static constexpr double kStrafeTurn = 1.5;
  static constexpr float kStrafeStep = 4.0f;
  float strafeSign_ = 1;
  double strafeAt_ = -10;
  int64_t bossStrafes_ = 0;  // turns of the side steps
  // The nearest live enemy soldier on foot, seen or not; null for none.
  static platform::SceneObject* NearestHidden(platform::Vec3 at);
  // Whether soldiers who reach less far than the gun (range) stand within
  // about their reach of `at`; if so `to` is where to step back to, out of
  // their reach and on the ground.
  bool StepOutOfReach(platform::Vec3 at, float range, platform::Vec3& to);
  // Whether the gunner of a car keeps his head down now.
  static bool Duck(const game::PlayerController& p);
  // Sums what counts as progress for the watchdog; it only grows.
  int64_t ProgressMark() const;
  void StageSetUp();
  void SetUpStage();
  // A stage that does not set the player up keeps what the stage before
  // left him (the night highway after its day run): such a stage, once
  // seen, is played right after the map stage before it. The rounds in
  // hand and in reserve, as the HUD shows them.
  static int64_t Rounds(const game::PlayerController& p);
  // Looks at the rounds the player starts a stage with: a kept stage is noted.
  void NoteStart(const game::PlayerController& p);
  // The world-map stage to start now: the current one, or, when the
  // current one is kept and was not just led into, the stage won before
  // whose last win left the most of its rounds.
  int32_t MapStageToPlay(int32_t floor);
  std::vector<int32_t> keptStages_;
  // The rounds the last stage started and ended with.
  int64_t leftRounds_ = -1, startRounds_ = -1;
  // Of each map stage won, the share of its rounds its last win left.
  std::map<int32_t, double> roundsKept_;
  bool leadingIn_ = false, leadDone_ = false;
  // Lead-ins left through the exit panel as soon as they started.
  int64_t leadIns_ = 0, leadsLeft_ = 0;
  void Fight();
  void EndStage(bool won);
  // The mission's next point to stand in, or null.
  platform::SceneObject* StandPoint(platform::Vec3 at) const;
  // Where the sight is put on a target.
  static platform::Vec3 AimPoint(const platform::SceneObject& o);
  // Whether a shot from the player's eye could reach the object (with
  // `sparePassersBy`, also without a live passer-by in the way).
  static bool InSight(const game::PlayerController& p, const platform::SceneObject& o, bool sparePassersBy = false);
  // A live passer-by or passer-by's car.
  static bool IsPasserBy(const platform::SceneObject& o);
  // Whether any enemy still lives or may still come, shown or hidden.
  static bool AnyEnemyLeft();
  // Gives the stage up once it has offered nothing to do and no progress
  // for `limit` seconds.
  void GiveUpWhenIdle(double limit);
  // The tutorial's step while its fight is played, else 0.
  int32_t TutorStep() const;
  // Fires the gun's skill through its button when it is ready (the skill
  // that empties the magazine in a spread only at a target within
  // kSpreadSkillReach).
  void PressGunSkill(game::PlayerController& p, float distance);
  static constexpr float kSpreadSkillReach = 6.0f;
  double Now() const;
  // Taps the login bonus popup's exit once it shows; true while the popup
  // stands over the base room.
  bool CloseLoginBonus();
  // Taps the ally's reward popup's exit after a look at it; true while it
  // stands over the base room.
  bool CloseAllyReward();
  static constexpr double kAllyLook = 1.0;  // looking at the ally's reward before its exit
  double allySince_ = -1, allyClosedAt_ = -10;
  bool allyGivenUp_ = false;
  int64_t allyRewardsClosed_ = 0;
  // Taps the level-up popup's close once it has slid in; true while it shows.
  bool CloseLevelUp();
  // The profile's kill counter (soldiers and civilians).
  static int64_t Kills();

  Phase phase_ = Phase::Base;
  // A base visit's steps, each one tap and a look at what it did.
  enum class BaseStep {
    Arrive, NextShop, InShop, ShowItem, Buy, Bought, LeaveShop,
    // A shop's own level: its level button, its upgrade, the popup's upgrade.
    NextShopLevel, ShopLevelOpen, ShopLevelPopup, ShopLevelDone,
    // The equipment page: a better gun owned and not worn goes into the weaker gun's slot.
    Equip, EquipPick, EquipSlot, EquipLeave,
    // A running job skipped for gems from the detail panel's progress area.
    SkipJob,
    // A shop's own upgrade finished for gems: its level button, its finish
    // button, the confirm popup's confirm.
    ShopSkipOpen, ShopSkipPopup, ShopSkipDone,
    // On a visit of looks, after the finish's price: the cancel's refund.
    ShopRefundLook,
    // The equipment page looked at now and then: each worn slot's box.
    EquipLook,
    // The options page, looked at now and then and left as it was found.
    Options,
    // The coin and fuel shop by the header's gem button, for its videos.
    ResShop,
    // The map's side panel left by its exit after a look, before the point again.
    SideLook,
    // The skill tree by the room's skill button, while points are left.
    Skills,
    OpenMap, ChoosePoint, Difficulty, Play, FuelShop, Started
  };
  static constexpr double kPageWait = 2.0;  // for a tap's page or panel before moving on
  static constexpr double kTapLands = 0.05;  // a tap's press has landed by then
  static constexpr float kSideIn = 50.0f;    // the map's side panel's place once in
  static constexpr int64_t kStock = 3;       // medkits and bombs kept
  static constexpr int64_t kBombStock = 6;   // of the bomb worn: crowds and escorts eat them
  static constexpr const char* kName = "Scripted";
  BaseStep baseStep_ = BaseStep::Arrive;
  double stepSince_ = 0;
  size_t shopCursor_ = 0;
  int32_t shop_ = 0;
  size_t jobsBefore_ = 0;
  int32_t fuelBefore_ = 0;
  bool pointTapped_ = false;
  struct Buy {
    platform::Ref<platform::SceneObject> cell;  // the list entry's press
    int32_t id = 0;
    bool produce = false;  // made for stock rather than upgraded
    bool purchase = false;  // bought outright: a locked gun or car, a coffee
    bool wear = false;      // a car owned and not driven: its entry's tap takes it
    int32_t levelBefore = 0;
  };
  // The gems beyond what a fuel refill and the coffees before a lost stage
  // ask for: what skips may spend.
  static int64_t SpareGems();
  // The gems a fuel refill may take: before the retry of a lost map stage
  // the damage coffee's are kept for it (the fuel recovers by itself).
  int64_t RefillGems() const;
  // A number a label shows (a price), -1 when it shows none.
  static int64_t Shown(const platform::Ref<platform::Label>& label);
  // The skip of the open shop's running job, when the panel offers it and
  // its shown price is spare; true when one was tapped.
  bool SkipRunningJob();
  int32_t skipShop_ = 0, shopLevelBefore_ = 0;
  bool finishChecked_ = false, optionsPending_ = false, lookPending_ = false, lookTapped_ = false;
  int32_t lookSlot_ = 1;
  int64_t slotsLooked_ = 0;
  size_t jobRowBefore_ = 0;
  int64_t gemsBefore_ = 0;
  int64_t jobsSkipped_ = 0, shopLevelsSkipped_ = 0, skipGemsSpent_ = 0;
  // A shop whose own upgrade runs and whose finish costs spare gems (or, with
  // anyPrice, whatever it costs); -1 for none.
  int32_t ShopToFinish(bool anyPrice) const;
  // On a visit of looks (the options' cadence) the prices are looked at too:
  // a running shop upgrade's finish in its confirm popup (confirmed only
  // with spare gems, else left by its exit) and a shop level the coins do
  // not cover in its popup (left by its exit).
  bool pricesPending_ = false, levelLook_ = false;
  int64_t finishPricesLooked_ = 0, levelPricesLooked_ = 0;
  // The same upgrade's cancel beneath its finish: its popup's live refund is
  // read and the popup left by its exit (the upgrade runs on), or by its
  // cancel when cancelPending_. True once done or given up on (with a
  // warning).
  bool LookAtRefund(int32_t shop, bool waited);
  double refundSeenAt_ = -1;
  int64_t refundsLooked_ = 0;
  // An upgrading shop holds its jobs (a minute a level): at a wall an
  // upgrade holding a worn item's job for longer than kHeldWait is cancelled
  // by the popup's cancel (cancelPending_ while on it), and no shop's upgrade
  // is started over such a job (ShooterPlayerShopLevels.cpp).
  static constexpr double kHeldWait = 60.0;
  static bool HoldsWornJob(const game::UserShop& shop);
  bool LevelWaits(const game::UserShop& shop) const;
  bool CancelWanted(int32_t shop) const;
  int32_t ShopToCancel() const;
  bool cancelChecked_ = false, cancelPending_ = false;
  int64_t upgradesCancelled_ = 0;
  // The options page's taps in order: each one looked at before the next.
  enum class OptionTap {
    Open, Sound, SoundBack, Music, MusicBack, Upload, Download, Languages, OtherLanguage, OwnLanguage, CloseLanguages,
    Exit, Done
  };
  // The cloud buttons (upload, then download) of the options page, and
  // whether the one sent has had time to land and be let go.
  static platform::SceneObject* CloudButton(platform::SceneObject* page, OptionTap tap);
  bool CloudPressed() const;
  static constexpr int32_t kOptionsEvery = 20;  // base visits between two looks at the options
  OptionTap optionTap_ = OptionTap::Open;
  bool optionSent_ = false;
  double optionSince_ = 0;
  int32_t soundBefore_ = 0;
  double musicBefore_ = 0, languageBefore_ = 0;
  int64_t optionVisits_ = 0, optionToggles_ = 0, languageSwitches_ = 0, cloudPresses_ = 0;
  int64_t visitsSinceOptions_ = -1;  // -1: never looked at yet
  bool OptionsDue() const;
  // The header's gem button opens the coin and fuel shop, where the coin and
  // gem videos whose cool-downs are over are watched: once the tutorial is
  // through, at most every kVideoCooldown (the gems pay the skips and the
  // coffees).
  bool ResShopDue() const;
  // Starts the trip (true): the button is tapped in the shop's step.
  bool OpenResShop();
  // The shop's step; true once it is left.
  bool InResShop();
  double resShopAt_ = -1e9;
  bool resShopTapped_ = false;
  int64_t resShopVisits_ = 0;
  // On a visit of looks the side panel of the point chosen is read and left
  // by its exit; the point is tapped again once the panel is out.
  bool sideLookPending_ = false;
  int64_t sidePanelsLooked_ = 0;
  bool LeaveSidePanel(game::WorldMapScript& map);
  bool SidePanelOut(const game::WorldMapScript& map) const;
  // Beside what the bomb shop's list is chosen for, a smoke or flash bomb
  // (not worn) is made now and then when the coins are well beyond its
  // price and the queue has room to spare; once per shop visit.
  bool ChooseSpareBomb();
  static constexpr float kSpareCoins = 8.0f;  // of its price, what the coins hold beyond
  static constexpr int64_t kSpareBombStock = 2;
  bool spareBombTried_ = false;
  int32_t spareBombId_ = 0;
  size_t spareQueueBefore_ = 0;
  int64_t spareBombsQueued_ = 0;
  static constexpr double kPriceLook = 1.2;  // a live price is read this long before a choice
  // The options page's step of a visit; true once the page is left.
  bool InOptions();
  // The skill tree's step of a visit (ShooterPlayerSkills.cpp): the wanted
  // skill's page, its ball, the upgrade, until no point or wanted skill is
  // left; true once the page is closed.
  bool InSkills();
  // Whether the visit opens the skill tree: points left and a skill wanted.
  bool SkillsDue() const;
  // How much a skill helps the fight, 0 first; -1 for one never raised: a
  // stage wall is a count of rounds, so the worn guns' damage comes first,
  // then the saved rounds, the worn guns' reserves, their critical rate and
  // the health; the other general skills last.
  static int32_t SkillRank(int32_t id);
  // The skill row to raise next, null for none.
  static std::shared_ptr<game::UserSetting> WantedSkill();
  // Whether the tree's reset is worth its gems: kRespecLevels or more levels
  // lie in skills no longer wanted (a gun class not worn any more) and the
  // spare gems pay it.
  static bool RespecWanted();
  static constexpr int32_t kRespecLevels = 5;
  enum class SkillTap { Open, Page, Ball, Upgrade, Reset, Close };
  SkillTap skillTap_ = SkillTap::Open;
  double skillTapAt_ = 0;
  double skillLevelBefore_ = 0;
  bool skillsGivenUp_ = false;
  int64_t skillPageVisits_ = 0, skillLevelsBought_ = 0, skillResets_ = 0;
  int32_t pointsBeforeReset_ = 0;
  // A gun's damage per second as the shop's panel shows it (the damage at its
  // level, or at level 1 for one not bought yet, over its shot interval).
  static double Dps(const game::UserWeapon& w, bool atFirstLevel);
  // What a gun keeps coming over a fight: a magazine's damage over the time
  // it takes to fire it and reload (a three-round gun spends most of a
  // chase reloading).
  static double SustainedDps(const game::UserWeapon& w);
  // Seated as the car's gunner, the gun (0 or 1) with rounds whose damage
  // keeps coming fastest; -1 when neither has rounds.
  static int32_t SeatedGun(const game::PlayerController& p);
  // The worn gun slot (1 or 2) whose gun does least, and its gun (null when empty).
  static int32_t WeakerGunSlot(std::shared_ptr<game::UserWeapon>* gun);
  // Whether an unworn gun is of a better kind than the weaker worn one:
  // bought to replace it, and levelled with the worn ones until it does.
  static bool Promising(const game::UserWeapon& w);
  // An owned gun, not worn, that does more now than the weaker worn one; 0 for none.
  static int32_t BetterGunToWear();
  // The item slot (3 to 5) to which `rank` gives the highest rank above 0
  // (called with each slot's item, null for an empty slot), 0 for none; -1
  // as soon as it ranks one below 0 (what that slot holds makes the wear
  // needless).
  static int32_t SlotFor(const std::function<int32_t(const std::shared_ptr<game::UserWeapon>&)>& rank);
  // The thrown bomb with most in stock, for the item slot (3 to 5) of a worn
  // bomb with less, else one that is empty or holds an item used up; false
  // while a bomb with as many is worn, or for none.
  static bool BombToWear(int32_t& id, int32_t& slot);
  // The thrown bombs are the grenade, the smoke and the flash bomb (0 to 2).
  static constexpr int32_t kLastThrownBomb = 2;
  // The rockets once the level opens them, while none are worn (in stock or
  // not: the shop keeps what is worn in stock), for an item slot that is
  // empty, holds an item used up or the shield kit; false for none.
  static bool RocketsToWear(int32_t& id, int32_t& slot);
  // At a boss or an enemy vehicle its sight rests on, on foot: the launcher
  // taken out by its item button, then fired by it again.
  void FireLauncher(const game::PlayerController& p, const platform::SceneObject& target, float distance);
  // The launcher put away by the weapon button once no such target has
  // wanted it for kLauncherGap (the gun does not fire while it shows).
  void PutLauncherAway(const game::PlayerController& p);
  static constexpr double kLauncherGap = 1.0;
  double launcherAt_ = -10, launcherWantedAt_ = -10;
  int64_t rocketsLaunched_ = 0;
  // Seated as the car's gunner, the nearest of the road boss's missiles in
  // flight and in sight that bullets bring down (its distance in
  // `distance`); null for none.
  static platform::SceneObject* MissileToShoot(const game::PlayerController& p, float& distance);
  // Throws a bomb through its item button at a crowd round the target.
  void ThrowBomb(const game::PlayerController& p, const platform::SceneObject& target, float distance);
  static constexpr float kBombRadius = 15.0f;   // a bomb's blast, before the skill's widening
  static constexpr float kBombReach = 35.0f;    // a throw lands within about this
  // Never at a target this close; nearer is fine: the blast spares the
  // thrower and the car or man he protects, so a crowd at his side is bombed.
  static constexpr float kBombNear = 3.0f;
  static constexpr int32_t kBombCrowd = 3;      // enemies round the target worth a bomb
  static constexpr double kBombGap = 2.0;       // between two throws
  static constexpr float kBombAimed = 0.05f;    // radians off the target's heading a throw still goes
  // While a lost map stage waits, the errands before its next try (a won
  // stage replayed, a challenge) throw no bombs and use a health or shield
  // kit only at kFallingHealth: the shops make them slowly, and the wall is
  // where they are needed.
  bool SavingForTheWall() const;
  static constexpr float kFallingHealth = 0.15f;
  // A wall whose try spent bombs is tried again once the bomb shop has the
  // worn ones back in stock: errands go on after the kWallErrands while
  // they are short, for at most kRestockWait seconds from the loss (the
  // escort of a car is mostly won with a full bag of grenades, seldom with one).
  bool RestockDue() const;
  static constexpr double kRestockWait = 600.0;
  int64_t bombsAtStart_ = 0;  // thrown before the stage now played
  bool wallSpentBombs_ = false;
  double wallLostAt_ = -1e9;
  int64_t restockErrands_ = 0;
  double bombAt_ = -1e9;
  int64_t bombsThrown_ = 0, bombsWorn_ = 0;
  // The base tutorial buys and wears the second gun itself (its status 140
  // once through); the player's own purchases, equipping and shop levels wait for it.
  static constexpr double kTutorGunsDone = 140;
  static bool TutorGunsDone();
  static constexpr int32_t kHealthCoffee = 2;  // the coffee whose hour raises the most health
  static constexpr int32_t kDamageCoffee = 4;  // the coffee whose hour raises the guns' damage
  // The map stage whose last try was lost (0 after a win): a coffee is drunk before it.
  int32_t hardStage_ = 0;
  // The coffee to buy now (its index), -1 for none: before the retry of a
  // lost map stage, the damage hour, then the health hour, each while it
  // does not run.
  int32_t WantedCoffee() const;
  static bool CoffeeRuns(const std::shared_ptr<game::UserWeapon>& coffee);
  // Whether the wanted coffee's entry is in the list but out of its view.
  bool CoffeeBelowView(const game::ItemListController& list) const;
  // Whether a gun or car the shop would buy outright (one of a better kind
  // that the level opens and the coins or spare gems pay) lies in the list
  // out of its view, none in view: the list is swiped on to it.
  static bool PurchaseBelowView(int32_t shop, const game::ItemListController& list);
  // Whether the next level of a worn gun or the car driven (or of a gun
  // bought to replace a worn one) that the coins pay lies in the list out of
  // its view, none in view: the list is swiped on to it (a gun bought from
  // below the view would never rise otherwise).
  static bool UpgradeBelowView(int32_t shop, const game::ItemListController& list);
  // Whether the list holds an entry `wanted` takes while no cell in view
  // shows one.
  static bool WantedOnlyBeyondView(const game::ItemListController& list,
                                   const std::function<bool(const game::UserWeapon&)>& wanted);
  static constexpr size_t kShopLevelShops = 5;  // the shops whose own level is raised (the coffee's too)
  size_t levelCursor_ = 0;
  int32_t levelShop_ = 0;
  int32_t wearId_ = 0, wearSlot_ = 0;
  enum class Wear { Gun, Bomb, Medkit };
  Wear wear_ = Wear::Gun;
  int64_t medkitsWorn_ = 0;
  // Whether a medicine restores health (and, seated, the car's shield).
  static bool Heals(const game::UserWeapon& w);

  // The health kit in stock that mends most, for an item slot (3 to 5) whose
  // kit in stock mends less, or that is empty, holds an item used up or the
  // shield kit; false while it or one as good is worn with stock.
  static bool MedkitToWear(int32_t& id, int32_t& slot);
  // The equipment page's list is swiped on to an entry below its view.
  BotHands listHands_;
  int32_t listSwipes_ = 0;
  static constexpr int32_t kListSwipes = 12;
  static constexpr float kListSwipe = 300;
  Buy buy_;
  struct Spend {
    int64_t* counter = nullptr;
    int64_t coinsBefore = 0;
    double at = 0;
  };
  Spend spend_;
  int64_t carUpgradesQueued_ = 0, bombsQueued_ = 0, levelUpsClosed_ = 0;
  int64_t gunsBought_ = 0, gunsWorn_ = 0, coffees_ = 0, shopLevelsQueued_ = 0, carsBought_ = 0, carsTaken_ = 0;
  // The profile's own record of a weapon or (car) a car; null when there is none.
  static std::shared_ptr<game::UserWeapon> Owned(int32_t id, bool car);
  bool waitingFuel_ = false;
  // The map's side panel put away by its exit while the fuel recovers.
  bool sideClosed_ = false;
  int64_t sidePanelsClosed_ = 0;
  // The fuel shop the map's play opens on too little fuel: its fuel video
  // (half the fuel cap, a shown cool-down) and its refill for gems.
  static constexpr double kVideoCooldown = 300.0;  // the shown cool-down of the fuel video
  static constexpr double kShopSlide = 0.7;        // the shop's panel slides in and out in 0.6 s
  // The shop's step: what the last tap there was, and what it showed then.
  // While there it also watches the coin and gem videos whose cool-downs
  // read over.
  enum class ShopTap { None, Video, Refill, CoinVideo, GemVideo, Page, Exit };
  ShopTap shopTap_ = ShopTap::None;
  int64_t shopBefore_ = 0;  // what the last tap's offer pays in, before it
  double videoAt_ = -1e9, coinVideoAt_ = -1e9, gemVideoAt_ = -1e9;
  int64_t fuelVideos_ = 0, fuelRefills_ = 0, fuelShopVisits_ = 0, coinVideos_ = 0, gemVideos_ = 0;
  // The fuel shop's step of a visit; true once the player has left it.
  bool InFuelShop(int32_t cost);
  // What a map run starts this visit: the next stage, a challenge or the
  // arena. Once they are open, a challenge or the arena comes after every
  // kExtraEvery map stages and after a lost one; the challenges in turn,
  // each at a difficulty that rises after a win and falls after a loss.
  static constexpr int32_t kExtraEvery = 3;
  Kind pick_ = Kind::Map;
  int32_t pickChallenge_ = 0, pickDifficulty_ = 1;
  int32_t mapSinceExtra_ = 0, extraTurn_ = 0;
  bool extraDue_ = false;
  int32_t challengeDifficulty_[3] = {1, 1, 1};
  // Chooses pick_ for this visit.
  void PickErrand();
  int32_t errandsLeft_ = 0;
  double arenaAt_ = -1e9;  // when the arena was last picked
  // Of each map stage (its number) and challenge (minus its number) won,
  // what its last try paid a second (a loss pays nothing).
  std::map<int32_t, double> payRate_;
  // The best paying errand now: a won map stage (not the wall, not one
  // that keeps the player as the last stage left him) or an open
  // challenge (minus its number); 0 for none that paid.
  int32_t BestPayingErrand(const game::WorldMapScript& map, const std::vector<int32_t>& openChallenges) const;
  int32_t replay_ = 0;  // the won map stage picked to replay, 0 for none
  bool replaying_ = false;
  int64_t replays_ = 0;
  static constexpr double kBonusPressGap = 1.0;  // the popup closes in 0.6 s
  static constexpr double kBonusWait = 3.0;      // it slides in in 0.6 s
  double bonusPressedAt_ = -10, bonusSince_ = -1;
  bool bonusGivenUp_ = false;
  int64_t baseVisits_ = 0, shopsOpened_ = 0, upgradesQueued_ = 0, medkitsQueued_ = 0, baseCoinsSpent_ = 0;
  int64_t tutorPresses_ = 0, tutorFights_ = 0, tutorCoinsSpent_ = 0;
  int64_t mapStarts_ = 0, directStarts_ = 0, fuelWaits_ = 0, fuelSpent_ = 0;
  double phaseSince_ = 0;
  int32_t stage_ = 0;
  int32_t difficulty_ = 1;
  bool configured_ = false;
  int32_t goalStages_ = 0;
  int32_t played_ = 0, won_ = 0, lost_ = 0;
  int64_t coinsBefore_ = 0, expBefore_ = 0;
  int64_t medkitsUsed_ = 0, reloads_ = 0, gunSwitches_ = 0, boardings_ = 0, gunSkills_ = 0;
  bool reloadTried_ = false;
  // Flying, the sight tips down to about this slope (its pitch stops at 40
  // degrees): the helicopter keeps its height over this from a target, within
  // kHeliBand more.
  static constexpr float kHeliDive = 0.65f;
  static constexpr float kHeliBand = 6.0f;
  double heliLeaveAt_ = -10;
  // Taps on the leave button, and the climbs down they brought to the ground
  // (over a roof the helicopter says it cannot land and the pilot stays).
  int64_t heliLeaves_ = 0, heliLandings_ = 0;
  bool heliLeaving_ = false;
  // A gunship's rockets: one at a time, this far apart.
  static constexpr double kRocketGap = 0.5;
  double rocketAt_ = -10;
  int64_t rocketsFired_ = 0;
  void FireRocket();
  // Whether a shot at `distance` waits for the gun's spread to settle.
  bool SettleSpread(const game::PlayerController& p, float distance);
  bool settling_ = false;
  // A shotgun's pellets spread up to kPelletSpread degrees each way: close
  // by most of its kPellets land on a man, farther off few. The man's box
  // (0.8 by 2 metres) grows by a pellet's half width on each side.
  static constexpr float kPelletSpread = 10.0f;
  static constexpr int32_t kPellets = 10;
  static constexpr float kManHalfWidth = 0.5f;
  static constexpr float kManHalfHeight = 1.1f;
  // The other worn gun is taken once it lands this much more, and not again
  // within kHandGap seconds.
  static constexpr double kHandGain = 1.25;
  static constexpr double kHandGap = 2.0;
  // With a shotgun worn beside another gun, the one that lands more at the
  // target's distance is taken through the switch button.
  void HandFor(const game::PlayerController& p, float distance);
  double handAt_ = -10;
  int64_t shotgunSwitches_ = 0;
  // The scope at a sniper's post: up for a target beyond kScopeReach.
  static constexpr float kScopeReach = 30.0f;
  static constexpr float kUnzoomedView = 45.0f;  // the view's angle between the scope's 30 and the bare 60
  static constexpr double kScopeGap = 1.0;       // between two taps of the scope
  double scopeAt_ = -10;
  int64_t scopeTaps_ = 0;
  // The revive offer: looked at this long before its video is asked for.
  static constexpr double kReviveLook = 0.5;
  // Whether, on foot, the health kits in the item slots whose buttons show
  // mend at least what the revive gives (half the most hit points, less
  // what is left).
  static bool KitsOutlastRevive(const game::PlayerController& p);
  double reviveSince_ = -1, reviveTapAt_ = -10;
  bool reviveAsked_ = false;
  int64_t revivesWatched_ = 0, revivesRefused_ = 0;
  StageResult current_;
  std::string results_;  // "stage:result" of each played stage, in order
  int64_t unbuilt_ = 0, givenUp_ = 0, killsBefore_ = 0;
  double idleSince_ = -1;
  double idleProgress_ = 0;
  double stallSince_ = -1;  // since when progress and the tutorial's step stand still
  double stallProgress_ = 0;
  int32_t stallStep_ = 0;
  platform::Vec3 walkFrom_{};  // where the walk to a point last got on
  NavWay way_;  // the walk round walls and houses
  int64_t totalCoins_ = 0, totalExp_ = 0;
  ShooterHands hands_;
  Watchdog watchdog_{"ShooterPlayer", static_cast<float>(kStallReport)};
  // The fuel the profile gained (recovery, videos, refills), for the mark.
  int64_t fuelGained_ = 0;
  double doneProgress_ = 0;  // the progress of the stages ended
  int32_t lastFuel_ = -1;
  bool givingUp_ = false;
  int32_t playing_ = 0;  // the stage being played (the arena 0)
  int32_t retries_ = 0;
  bool arenaStarted_ = false, challengeStarted_ = false, bossSeen_ = false;
  int32_t levelBefore_ = 0, highestWon_ = 0;
  int64_t bossesBeaten_ = 0, challengesWon_ = 0, challengesLost_ = 0, arenasPlayed_ = 0, arenaBestScore_ = 0;
  int64_t levelsGained_ = 0;
};

}  // namespace content
