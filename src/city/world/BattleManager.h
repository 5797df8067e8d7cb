#pragma once
// The city battle director: the fighter rosters, the battle status every
// city class reads, the routine that runs a fight to its end, and the pause,
// stop and respawn handlers.
#include <cstdint>
#include <optional>
#include <functional>
#include <vector>

#include "data/SceneWiring.h"
#include "city/pvp/CaptureMapPvpData.h"
#include "city/world/CityCarLink.h"
#include "city/world/HumanController.h"
#include "city/world/PoliceCarLink.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "profile/ProfileNotices.h"

namespace game {

enum class GameModeStatus : int32_t { Normal_SinglePlayer = 0, CaptureMap_PvpEmemy = 1, CaptureMap_PvpSelf = 2 };

class BattleManager : public platform::Component {
 public:
  enum class Status : int32_t {
    NonBattle = 0,
    StartBattle = 1,
    EndBattle = 2,
    InitBossBattle = 3,
    NonBossBattle = 4,
    StartBossBattle = 5,
    EndBossBattle = 6,
    StopBattle = 7,
    StopBossBattle = 8,
    Waiting = 9,
    WaitForPolice = 10,
    NonPoliceBattle = 11,
    StartPoliceBattle = 12,
    EndPoliceBattle = 13
  };

  inline static platform::Ref<BattleManager> instance;
  // The scene's one BattleManager; null, with the wiring error logged, when it has none.
  static BattleManager* Required() { return SceneWiring::Need(instance, "BattleManager"); }

  void OnCreate() override {
    instance = platform::Ref<BattleManager>(this);
    ProfileNotices::battleBonuses.Subscribe(*this, [this](std::optional<ProfileNotices::BattleBonuses>& out) {
      if (instance.get() != this) return;
      // Fresh values, as the bonus getters always refreshed before reading.
      RefreshCarBonus();
      RefreshTowerBonus();
      RefreshPotionBonus();
      HumanController* p = player.get();
      if (!p) {
        out = ProfileNotices::BattleBonuses{};
        return;
      }
      const AbilityPayouts& a = p->abilityData;
      out = ProfileNotices::BattleBonuses{a.currnetCoinBonus, a.currentOfflineCoinBonus, a.currentExpBonus,
                                          a.currentSpecialPointBonus};
    });
  }

  static bool IsFighting(Status s) {
    return s == Status::StartBattle || s == Status::StartBossBattle || s == Status::StartPoliceBattle;
  }

  // players[0] of the director (the scene has one). Reads as null without
  // a director or an empty roster.
  struct FirstPlayer {
    HumanController* get() const;
    HumanController* operator()() const { return get(); }
    HumanController* operator->() const { return get(); }
    HumanController& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
  };

  // ---- queries
  FirstPlayer player;
  double playerMaxHp() const;
  double playerHp() const;
  double enemyMaxHp() const;
  double enemyHp() const;
  int32_t countEnemy() const;
  double policeMaxHp() const;
  double policeHp() const;
  bool playerAllDead() const;
  bool enemyAllDead() const { return AllDead(enemys); }
  bool policeAllDead() const { return AllDead(polices); }
  bool IsBattle() const { return IsFighting(status); }
  int32_t getRespwaningDiamondCost() const;
  // The living opponents of a role, in roster order.
  std::vector<HumanController*> getTargets(RoleType role) const;
  HumanController* getTarget(RoleType role) const;

  int32_t getTargetCount(RoleType role) const { return static_cast<int32_t>(getTargets(role).size()); }

  // ---- set-up
  // Places the enemies of the next shop or boss fight; false when a capture
  // team list is unusable (the attack is refused, nothing is placed).
  bool InitBattle();
  // Places the police and starts their fight on the director's object.
  void InitPoliceBattle();
  void SetPlayersPosition();
  // The car to a random respawn point of the map, the player side with it.
  void TeleportToSpawningPosition();
  platform::Vec3 getPlayerIndexPosition(int32_t index, bool isLeft) const;
  void ActivePlayers();
  // At a fight's start: every standing enemy and policeman shows the Founded
  // bubble and turns to the player.
  void FoundedPlayerEffect();
  // The capture fight's name labels: the player's name over the player side,
  // the defended player's over the enemy slots; Disable clears both.
  void EnablePvpName();
  void DisablePvpName();
  // The boss info bar's texts in the current language (a boss floor only).
  void RefreshBossInfoLanguage();
  // A capture team list as the set-up reads it: equal lengths, ids 0 to 11
  // first, levels of at least 1; false when no defender is left.
  static bool ValidateCaptureTeam(CaptureMapPvpData& data);

  // ---- the fight routine; runs on the object that starts it.
  platform::Routine StartBattle(bool in_bool);

  // ---- commands
  void DisableBattle();
  bool PauseButton();
  void ResumeButton();
  bool StopBattleButton();
  void ContinueBattleButton();
  // The city stop other screens use to freeze the city.
  void StopCity();
  void EndBossBattleAnimation();
  // Calls the floor's boss: the banner runs, then the car drives to the boss.
  void BossBattleButton();
  // The next day on the same map: the fight off, the car halted.
  void ResetTheFloor();
  // Calls the police: they drive in, and their arrival starts the fight.
  void PoliceBattleButton();
  void ResetDeadCount() { _deadCount = 0; }
  void PlayerReloadingButton();
  // Ends the cooldown of the HUD's talent buttons.
  static void ResetTalentCdTime(bool hasEffect);

  // ---- respawns
  // The normal defeat screen's end: on from a random respawn point, free.
  void RandomAutoRespwaning();
  // The common end of the paid respawns: the same enemies again.
  void RespwaningAction();
  void RespwaningButtonByDiamond();
  void RespwaningButtonByPotion();
  // Giving up a respawn.
  void RespwaningCloseButton();

  // Each recomputes that one bonus of every player-side fighter.
  void RefreshCarBonus();
  void RefreshTowerBonus();
  void RefreshPotionBonus();

  // Defeat screens (normal, boss, capture); unset: nothing shows.
  std::function<void()> onDefeat, onBossDefeat, onCaptureDefeat;
  // Closes the defeat screen.
  std::function<void()> onCloseDefeat;

  std::vector<platform::Ref<HumanController>> players;
  std::vector<platform::Ref<HumanController>> enemys;
  std::vector<platform::Ref<HumanController>> polices;
  platform::Ref<CityCarLink> car;
  platform::Ref<PoliceCarLink> policeCar;
  platform::Ref<platform::SceneObject> cityGroup;
  platform::Ref<platform::SceneObject> policeExplode;
  int32_t _deadCount = 0;
  GameModeStatus gameMode = GameModeStatus::Normal_SinglePlayer;
  bool _isWin = false;
  Status status = Status::NonBattle;
  Status _tempBattleStatus = Status::NonBattle;
  AIStatus _tempCarStatus = AIStatus::Idle;
  bool _isPause = false;

 private:
  static bool AllDead(const std::vector<platform::Ref<HumanController>>& list);
  void SetCarStatus(AIStatus s) {
    if (car) car->status = s;
  }
  void RunTutorialHook();
  // The poll shared by the three fights: false once the fight was decided.
  bool Running(Status fighting, bool police);
  void MirrorPayouts();
  void StopPlayerInfoAnimation();
  // Ground, spawn point and activation of one placed fighter.
  static void Place(HumanController& f, const platform::SceneObject* point);
  // The boss info bar shown and filled for the boss of a city row.
  static void ShowBossInfo(int32_t bossName, int32_t strength);
  // The boss info bar's frame by the boss strength (taller with a strength line).
  static void PlaceBossInfoFrame(int32_t strength);
  // The boss info bar hidden, its strength text still.
  static void HideBossInfo();
};

}  // namespace game
