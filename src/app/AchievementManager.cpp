/*
 * Settles each achievement's service id once, when the component is built: a filled settings entry
 * wins, otherwise the literal in the constructor stays. The ids are plain public strings from then
 * on, and creation publishes the component through the shared instance. The unlocked flags are
 * separate state that starts false, and the code here only ever puts them back to false.
 */
#include "app/AchievementManager.h"

#include "platform/device/Settings.h"

namespace game {
namespace {

// The built-in ids, 18 characters each, as the game service issued them.
std::string IdOf(const std::string& achievement, const char* builtIn) {
  std::string set = platform::Settings::Get(AchievementManager::IdSetting(achievement));
  // A blank entry counts as unset, so a setting cannot be used to empty an id.
  return set.empty() ? std::string(builtIn) : set;
}

}  // namespace

std::string AchievementManager::IdSetting(const std::string& achievement) { return "achievement." + achievement; }

// Settings are read only here, so a changed entry reaches the next object built, not an existing
// one. With "achievement.richMan" set to "abc", _richManAchievementID becomes "abc" and the other
// ids are unaffected.
AchievementManager::AchievementManager()
    : _juniorLooterAchievementID(IdOf("juniorLooter", "CgkIxq2Vq5sTEAIQAQ")),
      _juniorLooter2AchievementID(IdOf("juniorLooter2", "CgkIxq2Vq5sTEAIQAg")),
      _seniorLooterAchievementID(IdOf("seniorLooter", "CgkIxq2Vq5sTEAIQAw")),
      _seniorLooter2AchievementID(IdOf("seniorLooter2", "CgkIxq2Vq5sTEAIQBA")),
      _masterLooterAchievementID(IdOf("masterLooter", "CgkIxq2Vq5sTEAIQBQ")),
      _masterLooter2AchievementID(IdOf("masterLooter2", "CgkIxq2Vq5sTEAIQBg")),
      _masterLooter3AchievementID(IdOf("masterLooter3", "CgkIxq2Vq5sTEAIQBw")),
      _iLoveBuddiesAchievementID(IdOf("iLoveBuddies", "CgkIxq2Vq5sTEAIQCA")),
      _carCollectorAchievementID(IdOf("carCollector", "CgkIxq2Vq5sTEAIQCQ")),
      _richManAchievementID(IdOf("richMan", "CgkIxq2Vq5sTEAIQCg")),
      _towerBuilderAchievementID(IdOf("towerBuilder", "CgkIxq2Vq5sTEAIQCw")),
      _superGamblerAchievementID(IdOf("superGambler", "CgkIxq2Vq5sTEAIQDA")),
      _stockMasterAchievementID(IdOf("stockMaster", "CgkIxq2Vq5sTEAIQDQ")),
      _sicBoMasterAchievementID(IdOf("sicBoMaster", "CgkIxq2Vq5sTEAIQDg")),
      _travelerAchievementID(IdOf("traveler", "CgkIxq2Vq5sTEAIQDw")),
      _slotMachineMasterAchievementID(IdOf("slotMachineMaster", "CgkIxq2Vq5sTEAIQEA")),
      _superKillerAchievementID(IdOf("superKiller", "CgkIxq2Vq5sTEAIQEQ")) {}

// The latest component created takes over the shared instance.
void AchievementManager::OnCreate() { instance = this; }

void AchievementManager::LoginCheckAchievement() {
  // The list is kept by hand: a flag added to the class but not here would keep its value through
  // the reset.
  for (bool* flag : {&_hasUnlockJuniorLooter, &_hasUnlockJuniorLooter2, &_hasUnlockSeniorLooter,
                     &_hasUnlockSeniorLooter2, &_hasUnlockMasterLooter, &_hasUnlockMasterLooter2,
                     &_hasUnlockMasterLooter3, &_hasUnlockILoveBuddy, &_hasUnlockCarCollector, &_hasUnlockRichMan,
                     &_hasUnlockTowerBuilder, &_hasUnlockSuperGambler, &_hasUnlockStockMaster,
                     &_hasUnlockSicBoMaster, &_hasUnlockTraveler, &_hasUnlockSlotMachineMaster,
                     &_hasUnlockSuperKiller})
    *flag = false;
}

}  // namespace game
