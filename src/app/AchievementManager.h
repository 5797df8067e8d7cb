#pragma once
// The city world's holder of the game service's achievements: for each of
// 17 achievements its id on the game service and an unlocked flag. Nothing
// reports, unlocks or reads an achievement; the flags are cleared after each
// city load.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class AchievementManager : public platform::Component {
 public:
  inline static platform::Ref<AchievementManager> instance;

  // The settings key of an achievement's id: "achievement." + its name
  // (e.g. "achievement.juniorLooter"); unset keys keep the built-in id.
  static std::string IdSetting(const std::string& achievement);

  AchievementManager();
  void OnCreate() override;

  // Clears all 17 unlocked flags.
  void LoginCheckAchievement();

  std::string _juniorLooterAchievementID;
  std::string _juniorLooter2AchievementID;
  std::string _seniorLooterAchievementID;
  std::string _seniorLooter2AchievementID;
  std::string _masterLooterAchievementID;
  std::string _masterLooter2AchievementID;
  std::string _masterLooter3AchievementID;
  std::string _iLoveBuddiesAchievementID;
  std::string _carCollectorAchievementID;
  std::string _richManAchievementID;
  std::string _towerBuilderAchievementID;
  std::string _superGamblerAchievementID;
  std::string _stockMasterAchievementID;
  std::string _sicBoMasterAchievementID;
  std::string _travelerAchievementID;
  std::string _slotMachineMasterAchievementID;
  std::string _superKillerAchievementID;

  bool _hasUnlockJuniorLooter = false;
  bool _hasUnlockJuniorLooter2 = false;
  bool _hasUnlockSeniorLooter = false;
  bool _hasUnlockSeniorLooter2 = false;
  bool _hasUnlockMasterLooter = false;
  bool _hasUnlockMasterLooter2 = false;
  bool _hasUnlockMasterLooter3 = false;
  bool _hasUnlockILoveBuddy = false;
  bool _hasUnlockCarCollector = false;
  bool _hasUnlockRichMan = false;
  bool _hasUnlockTowerBuilder = false;
  bool _hasUnlockSuperGambler = false;
  bool _hasUnlockStockMaster = false;
  bool _hasUnlockSicBoMaster = false;
  bool _hasUnlockTraveler = false;
  bool _hasUnlockSlotMachineMaster = false;
  bool _hasUnlockSuperKiller = false;
};

}  // namespace game
