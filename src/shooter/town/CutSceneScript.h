#pragma once
// The town's panels over the play view: the map runner with a city name, the
// mission starter whose button begins a mission, the mission ender with the
// result and its exit, and the boss cut-in; and the town's opening movie.
// Every movement is a tween; the sequences chain completions and delays.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class CutSceneScript : public platform::Component {
 public:
  inline static platform::Ref<CutSceneScript> instance;
  static platform::Ref<CutSceneScript> GetInstance() { return instance; }
  void OnCreate() override;

  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<platform::UiRect> MapRunner_UI, MapRunner_Upper, MapRunner_Lower;
  platform::Ref<platform::Label> MapRunner_CityName;
  platform::Ref<platform::UiRect> MissionStarter_UI, MissionStarter_Upper, MissionStarter_Lower;
  platform::Ref<platform::Image> MissionStarter_MiddleBlack;
  platform::Ref<platform::UiRect> MissionStarter_Icon, MissionStarter_Text_Pos;
  platform::Ref<platform::Label> MissionStarter_Text;
  platform::Ref<platform::UiRect> MissionEnder_UI, MissionEnder_Upper, MissionEnder_Lower;
  platform::Ref<platform::Label> MissionEnder_MissionName, MissionEnder_MissionTime, MissionEnder_MissionArruacy,
      MissionEnder_MissionReward;
  platform::Ref<platform::UiRect> MissionEnder_Exit;
  platform::Ref<platform::UiRect> MissionEnder_Black;
  platform::Ref<platform::UiRect> BossHead_UI;
  platform::Ref<platform::Image> BossHead_bg;
  platform::Ref<platform::Button> BossHead_btn;
  platform::Ref<platform::Label> BossHead_Name, BossHead_Job, BossHead_Des;
  bool canStartMission = false;

  static constexpr float kSlide = 0.6f;
  // How many opening movies were played.
  int32_t openingsPlayed = 0;

  void OpenMapRunner(const std::string& cityName);
  void CloseMapRunner();
  void DoCityOpening();
  void OpenMissionStarter(const std::string& name);
  void SetCanStartMission(bool b) { canStartMission = b; }
  void PressStartMission();
  // data = {seconds, shots per kill, coins}.
  void OpenMissionEnder(const std::string& name, const std::array<float, 3>& data);
  void PressEndMission();
  void OpenBossHead(int32_t bossId);
  void PressBossCutIn();
  // Element of the boss card colours for boss 10 c + k.
  static int32_t BossColorIndex(int32_t bossId) { return bossId / 10 * 3 + bossId % 10 - 4; }
  void dataInput() {}

 private:
  // The result panel keeps its exit shown while it closes: a second press
  // then would end the run and start the later tutorial again.
  bool enderClosing_ = false;
  void CloseMissionStarter();
  void CloseMissionEnder();
  void LaterTutor();
};

}  // namespace game
