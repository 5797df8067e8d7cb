#pragma once
// The stage world map: stages as points on four regions shown by the
// player's floor, three challenges, the arena, the side panel with a stage's
// title, reward and fuel cost, and the play button that pays the fuel and
// starts the stage. It keeps the chosen difficulty the stage builders read.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "shooter/worldmap/MakeLine2D.h"
#include "shooter/worldmap/MapPointScript.h"
#include "shooter/worldmap/SpeechTyper.h"

namespace platform {
class Material;
}

namespace game {

class WorldMapScript : public platform::Component {
 public:
  static constexpr int32_t kRegions = 4;
  static constexpr int32_t kEndStage = 161;
  static constexpr int32_t kArenaFuel = 5;
  static constexpr int32_t kRegionOffset[kRegions] = {0, 54, 95, 136};

  inline static platform::Ref<WorldMapScript> instance;
  static platform::Ref<WorldMapScript> GetInstance() { return instance; }
  void OnCreate() override;
  void OnStart() override;

  // The whole page object.
  platform::Ref<platform::SceneObject> page;
  platform::Ref<platform::UiRect> MoveMap;
  platform::Ref<platform::SceneObject> BigMap;
  // Point holders of regions I to IV, challenge holders.
  platform::Ref<platform::SceneObject> WorldMap_MapParent, WorldMap_MapParent_II, WorldMap_MapParent_III,
      WorldMap_MapParent_IV;
  platform::Ref<platform::SceneObject> WorldMap_RepeatParent;
  platform::Ref<platform::SceneObject> TheMapItem;
  platform::Ref<platform::UiRect> worldBtn;
  // Line parents of regions I to IV.
  platform::Ref<platform::SceneObject> Line_parent, Line_parent_II, Line_parent_III, Line_parent_IV;
  platform::Ref<MakeLine2D> Line_pf;
  std::vector<platform::Ref<platform::SceneObject>> lineList;
  // Sky materials: 0 and 1 night, 2 and 3 day.
  std::vector<std::shared_ptr<platform::Material>> TheSky;
  std::vector<platform::Ref<platform::SceneObject>> Home;
  std::vector<platform::Ref<platform::SceneObject>> PlaneBtn;
  std::vector<platform::Ref<platform::SceneObject>> ArenaBtn;
  platform::Ref<platform::SceneObject> warningPanel;
  std::vector<platform::Ref<platform::SceneObject>> TheStar;
  platform::Ref<platform::UiRect> Side_UI;
  platform::Ref<platform::Label> Side_Topic, Side_Reward, Side_FuelCost;
  // The stage's picture and the chooser that sets it.
  platform::Ref<platform::Image> Side_Photo;
  platform::Ref<SpriteChooser> Side_Photo_SC;
  std::vector<platform::Ref<SpriteChooser>> Side_DiffBtn;
  platform::Ref<platform::SceneObject> Side_DiffUI, Side_PlayBtn;
  platform::Ref<platform::UiRect> StoryPanel_UI;
  platform::Ref<SpeechTyper> Story_speech;
  platform::Ref<SpriteChooser> Story_Icon;

  using PointMap = std::map<int32_t, platform::Ref<MapPointScript>>;
  // Per region, local point number -> point; challenges by number.
  PointMap pointList, pointList_II, pointList_III, pointList_IV;
  PointMap pointList_R;
  int32_t region_Id = 0;
  int32_t pressed_Id = 1;
  int32_t pressed_Diff = 1;
  bool isChallenge = false;
  bool isArena = false;
  bool isSetupOnce = false;
  bool Story_IsComeOut = false;
  // How often the stage run's calls arrived.
  int32_t refreshCount = 0;
  int32_t autoNextCount = 0;

  void Setup();
  int32_t GetDiff() const { return pressed_Diff; }
  void RefreshMap();
  void AutoNextStage();
  void PressBase();
  void PressStage(platform::SceneObject& point);
  void PressDiff(int32_t d);
  // True when a stage was started.
  bool PressPlay();
  void PressArena();
  void PressPlane();
  void PressExitSide();
  void SetMapRegion(int32_t id);
  void SetupProgress();
  void initThePoint();
  void SetupSidePanel(int32_t id);
  void SetChallengePanel(int32_t n);
  // The fuel the side panel's choice costs.
  int32_t PlayCost() const;
  void DeSelectAll();

  // Sets the chosen difficulty (1 to 3) where the stage builders read it.
  void SetDiff(int32_t d);

  // Lines between consecutive visible points of each region.
  void MakeLine();
  void SetupStoryPanel(int32_t n);
  void SetSkyBox(int32_t id);
  void SetNormalSkyBox() { SetSkyBox(2); }
  void SetSkyRand();
  void SetSkyNight();
  void SetSkyDay();

  // The four regions' fields in order I to IV.
  std::array<PointMap*, kRegions> PointLists() { return {&pointList, &pointList_II, &pointList_III, &pointList_IV}; }
  std::array<const PointMap*, kRegions> PointLists() const {
    return {&pointList, &pointList_II, &pointList_III, &pointList_IV};
  }
  std::array<platform::Ref<platform::SceneObject>*, kRegions> MapParents() {
    return {&WorldMap_MapParent, &WorldMap_MapParent_II, &WorldMap_MapParent_III, &WorldMap_MapParent_IV};
  }
  std::array<platform::Ref<platform::SceneObject>*, kRegions> LineParents() {
    return {&Line_parent, &Line_parent_II, &Line_parent_III, &Line_parent_IV};
  }

  // Panel motions.
  void openSidePanel();
  void closeSidePanel();
  void storyComeIn();
  void storyGoOut();

 private:
  void Photo(const std::shared_ptr<platform::Sprite>& sprite);
};

}  // namespace game
