/*
 * Builds the lists of scene objects that must be present: one of services, one for the city world
 * and one for the shooter world, each in the vector form that WiringCheck walks through its needs
 * field. An entry pairs a name for the error log with a check that is called later, so building a
 * list looks nothing up in the scene. The three functions share no state and may be called in any
 * order. Just the shooter list varies from call to call, since it asks TownChosen whether to add
 * the town's entries.
 */
#include "WorldNeeds.h"

#include <utility>

#include "shooter/town/TownMapsContent.h"

#include "app/AchievementManager.h"
#include "app/AdsManager.h"
#include "app/CombineAdsManager.h"
#include "app/GameStartUpManager.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/SpriteDataBase.h"
#include "profile/CloudSaveManager.h"
#include "profile/SaveDataManager.h"
#include "rules/TimeManager.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/screens/BossStageAnimationHandler.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/ComboHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/MapRewardBoxHandler.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/OfflineRewardHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/PoliceRewardHandler.h"
#include "city/screens/PopupRewardHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TalentViewHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/AimHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/PoliceEventHandler.h"
#include "city/world/SmoothCamera.h"
#include "city/world/WeatherManager.h"
#include "shooter/base/DailyBonusScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/VelkWeather.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/BuildingBuyer.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/worldmap/CameraPPBDetector.h"
#include "shooter/run/CarController.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/town/LvUpUnlockScript.h"
#include "shooter/town/MapGuideLine.h"
#include "shooter/worldmap/MissionOpenerScript.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/worldmap/NewTutorScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/base/TobrinSupportScript.h"

namespace content {

// Returns nine entries, built afresh on each call. Eight go through Need with their type; the
// clock gets its check by hand and is put into the same list. The lambda captures nothing and
// reads the static `_instance` when it is called, so this list can be made before the clock object
// exists and still gives the right answer once the scene runs.
std::vector<SceneNeed> ServiceNeeds() {
  // The clock keeps its one object in `_instance`.
  SceneNeed clock{"TimeManager", [] { return static_cast<bool>(game::TimeManager::_instance); }};
  // The clock stands second, so if both it and SaveDataManager are absent, SaveDataManager is
  // logged first. The move empties the local entry, which must not be used afterwards. A braced
  // list hands out its elements as const, so the vector copies each entry from it: SceneNeed has
  // to stay copyable, and so does whatever a check captures.
  return {Need<game::SaveDataManager>("SaveDataManager"),   std::move(clock),
          Need<game::SoundHandler>("SoundHandler"),         Need<game::GameLanguageManager>("GameLanguageManager"),
          Need<game::AdsManager>("AdsManager"),             Need<game::CombineAdsManager>("CombineAdsManager"),
          Need<game::GameStartUpManager>("GameStartUpManager"), Need<game::SpriteDataBase>("SpriteDataBase"),
          Need<game::AchievementManager>("AchievementManager")};
}

// Returns the city world's own 38 entries, with no condition on any of them. The services are not
// repeated here, so a caller that wants both sets checked has to join this list with the one from
// ServiceNeeds.
std::vector<SceneNeed> CityNeeds() {
  // The type in the angle brackets and the string beside it are written separately, and the
  // compiler does not compare them. When a class is renamed or an entry copied, change both, or
  // the log will name the wrong object. VisualEffectManager is asked for here and in neither of
  // the other lists.
  return {
      Need<game::CaptureViewHandler>("CaptureViewHandler"),
      Need<game::SettingViewHandler>("SettingViewHandler"),
      Need<game::CapturePvpResultHandler>("CapturePvpResultHandler"),
      Need<game::PoliceEventHandler>("PoliceEventHandler"),
      Need<game::WeatherManager>("WeatherManager"),
      Need<game::GameController>("GameController"),
      Need<game::SmoothCamera>("SmoothCamera"),
      Need<game::BattleManager>("BattleManager"),
      Need<game::AimHandler>("AimHandler"),
      Need<game::UndergroundViewHandler>("UndergroundViewHandler"),
      Need<game::TowerViewHandler>("TowerViewHandler"),
      Need<game::SpinDrawHandler>("SpinDrawHandler"),
      Need<game::LoadingViewHandler>("LoadingViewHandler"),
      Need<game::PopupRewardHandler>("PopupRewardHandler"),
      Need<game::TutorialManager>("TutorialManager"),
      Need<game::NextDayAnimationHandler>("NextDayAnimationHandler"),
      Need<game::NoticeManager>("NoticeManager"),
      Need<game::DailyRewardViewHandler>("DailyRewardViewHandler"),
      Need<game::TalentViewHandler>("TalentViewHandler"),
      Need<game::MenuManager>("MenuManager"),
      Need<game::DeadAnimationHandler>("DeadAnimationHandler"),
      Need<game::TreasureBoxRewardHandler>("TreasureBoxRewardHandler"),
      Need<game::PopupMessageHandler>("PopupMessageHandler"),
      Need<game::TeammateViewHandler>("TeammateViewHandler"),
      Need<game::CarViewHandler>("CarViewHandler"),
      Need<game::MapViewHandler>("MapViewHandler"),
      Need<game::SetupNewAccountHandler>("SetupNewAccountHandler"),
      Need<game::CityNameAnimationHandler>("CityNameAnimationHandler"),
      Need<game::InterfaceManager>("InterfaceManager"),
      Need<game::BuddyViewHandler>("BuddyViewHandler"),
      Need<game::ComboHandler>("ComboHandler"),
      Need<game::OfflineRewardHandler>("OfflineRewardHandler"),
      Need<game::ShopViewHandler>("ShopViewHandler"),
      Need<game::VisualEffectManager>("VisualEffectManager"),
      Need<game::BossStageAnimationHandler>("BossStageAnimationHandler"),
      Need<game::MapRewardBoxHandler>("MapRewardBoxHandler"),
      Need<game::VideoOfferHandler>("VideoOfferHandler"),
      Need<game::PoliceRewardHandler>("PoliceRewardHandler"),
  };
}

// Returns the shooter world's entries: 19 for every run, then ten more when TownChosen says yes.
// The choice is read once, during the call, and is fixed in the returned vector; a change of run
// afterwards does not add or drop entries, so call this once the run is settled.
std::vector<SceneNeed> ShooterNeeds() {
  // A plain local vector, not returned at once as in the other lists, because the town's entries
  // may still be appended. An object that both kinds of run need belongs in this block; put in the
  // town block, its absence would go unreported in a run without the town.
  std::vector<SceneNeed> needs{
      Need<game::BattleUIManager>("BattleUIManager"),
      Need<game::Bullet_Manager>("Bullet_Manager"),
      Need<game::CarController>("CarController"),
      Need<game::CoinCenter>("CoinCenter"),
      Need<game::EnemyCenter>("EnemyCenter"),
      Need<game::FPSGameCanter>("FPSGameCanter"),
      Need<game::HeliController>("HeliController"),
      Need<game::KavoCenter>("KavoCenter"),
      Need<game::LvUpUnlockScript>("LvUpUnlockScript"),
      Need<game::MissionOpenerScript>("MissionOpenerScript"),
      Need<game::PlayerController>("PlayerController"),
      Need<game::PoliceCarController>("PoliceCarController"),
      Need<game::RealRoomScript>("RealRoomScript"),
      Need<game::StageDramaScript>("StageDramaScript"),
      Need<game::TheBaseScript>("TheBaseScript"),
      Need<game::TobrinSupportScript>("TobrinSupportScript"),
      Need<game::BetterCameraManager>("BetterCameraManager"),
      Need<game::DailyBonusScript>("DailyBonusScript"),
      Need<game::CloudSaveManager>("CloudSaveManager"),
  };
  // The town run's map, missions, story and shops.
  if (TownChosen())
    for (auto& need : std::vector<SceneNeed>{
             Need<game::BigMapCenter>("BigMapCenter"),
             Need<game::BigMapViewScript>("BigMapViewScript"),
             Need<game::BuildingBuyer>("BuildingBuyer"),
             Need<game::CameraPPBDetector>("CameraPPBDetector"),
             Need<game::CityMissionScript>("CityMissionScript"),
             Need<game::CutSceneScript>("CutSceneScript"),
             Need<game::MapGuideLine>("MapGuideLine"),
             Need<game::NewShopUIScript>("NewShopUIScript"),
             Need<game::NewTutorScript>("NewTutorScript"),
             Need<game::VelkWeather>("VelkWeather"),
         })
      needs.push_back(std::move(need));
  // Holds 19 entries without the town and 29 with it. The town's always follow the common ones, so
  // BigMapCenter sits at index 19, right after CloudSaveManager at 18, and missing town objects
  // are logged last.
  return needs;
}

}  // namespace content
