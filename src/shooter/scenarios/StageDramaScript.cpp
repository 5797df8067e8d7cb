#include "shooter/scenarios/StageDramaScript.h"

#include <memory>

#include "data/ResourcePaths.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {

namespace {

// What the run asks of its scenario, answered by the scene's frame. The run
// holds this link; the frame stays owned by its scene.
class FrameLink : public RunScenario {
 public:
  explicit FrameLink(StageDramaScript& s) : frame_(s) {}
  StageDramaScript* frame() const { return frame_.get(); }

  float StageIdentifier(int32_t stage) override { return F() ? static_cast<float>(F()->StageIdentifier(stage)) : 0.0f; }
  float SetUpChallenge(int32_t c) override { return F() ? static_cast<float>(F()->SetUpChallenge(c)) : 0.0f; }
  float SetUpUnlimited() override { return F() ? static_cast<float>(F()->SetUpUnlimited()) : 0.0f; }
  int32_t GetStage() const override { return StageDramaScript::GetStage(); }
  int32_t GetInputStage() const override { return F() ? F()->GetInputStage() : 0; }
  int32_t GetRepeatType() const override { return F() ? F()->GetRepeatType() : -1; }
  int32_t GetChallengeId() const override { return F() ? F()->GetChallengeId() : 0; }
  UserKey::StageProgressType::Value GetProgressType() const override {
    return F() ? F()->GetProgressType() : UserKey::StageProgressType::Enemy;
  }
  void SetUpTargetSpeech(int32_t remaining) override {
    if (F()) F()->SetUpTargetSpeech(remaining);
  }
  void StartGame() override {
    if (F()) F()->StartGame();
  }
  void EndGame() override {
    if (F()) F()->EndGame();
  }
  void Clear() override {
    if (F()) F()->Clear();
  }
  std::vector<platform::Ref<TriggerPointScript>> GetMissionPointTriggers() const override {
    return F() ? F()->GetMissionPointTriggers() : std::vector<platform::Ref<TriggerPointScript>>{};
  }

 private:
  StageDramaScript* F() const { return frame_.get(); }
  platform::Ref<StageDramaScript> frame_;
};

void Hide(const platform::Ref<platform::SceneObject>& o) {
  if (auto* p = o.get()) p->SetActive(false);
}

}  // namespace

void StageDramaScript::OnCreate() {
  instance = *this;
  StageProgress::scenarioStage = 1;
  FPSGameCanter::UseScenario(std::make_shared<FrameLink>(*this));
}

void StageDramaScript::OnStart() {
  Hide(EnemyChar_NPC);
  Hide(Vehicle_pf);
  Hide(Trigger_pf);
  Hide(Villager_pf);
  Hide(VillagerCar_pf);
}

void StageDramaScript::OnDestroyed() {
  auto* link = dynamic_cast<FrameLink*>(FPSGameCanter::scenario());
  if (link && (link->frame() == this || !link->frame())) FPSGameCanter::UseScenario(nullptr);
}

int32_t StageDramaScript::GetDiff() {
  auto* map = WorldMapScript::GetInstance().get();
  StageProgress::worldMapDifficulty = map ? map->GetDiff() : 0;
  return StageProgress::worldMapDifficulty;
}

// ---- dispatch -------------------------------------------------------------------------

int32_t StageDramaScript::StageIdentifier(int32_t id) {
  inputStage = id;
  GetDiff();
  if (id == kTutorStage) return SetUpDrama(kTutorStage);
  int32_t r = (id - 1) % 3;  // sign of the dividend
  if (r != 0) return SmallStageGenerator(id - 1);
  return SetUpDrama((id - 1) / 3 + 1);
}

int32_t StageDramaScript::SetUpDrama(int32_t stage_Id) {
  CleanUp();
  SetStage(stage_Id);
  repeatMissionType = -1;
  isArena = false;
  if (storyBuilder) return storyBuilder(*this, stage_Id);
  if (stage_Id == kTutorStage) return kTutorTarget;
  platform::Log::Errorf("StageDramaScript: no story stage case for drama {}", stage_Id);
  return 0;
}

std::vector<int32_t> StageDramaScript::MapList(int32_t id) {
  std::vector<int32_t> maps{1, 2, 3};
  if (id <= 34) maps.push_back(9);
  if (id >= 35) maps.insert(maps.end(), {4, 8});
  if (id >= 71) maps.insert(maps.end(), {5, 6});
  if (id >= 106) maps.push_back(7);
  if (id >= 141) maps.push_back(10);
  return maps;
}

std::vector<int32_t> StageDramaScript::TypeList(int32_t id) {
  std::vector<int32_t> types{0, 2};
  if (id >= 5) types.insert(types.end(), {1, 3});
  if (id >= 14) types.insert(types.end(), {4, 5});
  if (id >= 26) types.push_back(5);
  if (id >= 71) types.push_back(7);
  if (id >= 77) types.push_back(12);
  if (id >= 92) types.push_back(7);
  if (id >= 98) types.push_back(6);
  if (id >= 107) types.push_back(8);
  if (id >= 108) types.push_back(11);
  if (id >= 148) types.insert(types.end(), {9, 10});
  return types;
}

namespace {
// Index id mod length; an index below 1 is never passed, but must not read
// outside the list.
int32_t PickAt(const std::vector<int32_t>& list, int32_t id) {
  int32_t n = static_cast<int32_t>(list.size());
  int32_t i = id % n;
  if (i < 0) i += n;
  return list[static_cast<size_t>(i)];
}
}  // namespace

int32_t StageDramaScript::GetMapId(int32_t id) { return PickAt(MapList(id), id); }
int32_t StageDramaScript::GetRepeatTypeFor(int32_t id) { return PickAt(TypeList(id), id); }

int32_t StageDramaScript::SmallStageGenerator(int32_t id) {
  SetStage(id);
  return SetUpRepeatArea(GetMapId(id), GetRepeatTypeFor(id));
}

int32_t StageDramaScript::SetUpChallenge(int32_t stage_Id) {
  GetDiff();
  return SetUpRepeatArea(stage_Id, -1);
}

UserKey::StageProgressType::Value StageDramaScript::RepeatGoal(int32_t type) {
  using K = UserKey::StageProgressType;
  switch (type) {
    case 1:
    case 3:
      return K::ClearTriggerPoint;
    case 4:
    case 6:
    case 8:
      return K::Car;
    case 5:
    case 9:
    case 10:
      return K::Enemy;
    default:
      return K::ClearWayPoint;
  }
}

int32_t StageDramaScript::SetUpRepeatArea(int32_t map, int32_t type) {
  isArena = false;
  repeatMissionType = type;
  CleanUp();
  int32_t drawn = platform::Random::IntRange(0, kMissionTypes);
  if (type == -1) type = drawn;
  ChallengeId = type;
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(map);
  LoadMissionPoint(ResourcePaths::RandomMissionPath(map), RepeatTypeUsesPoints(type));
  if (type < 0 || type >= kMissionTypes) return 0;
  currentProgressType = RepeatGoal(type);
  switch (type) {
    case 0:
    case 2:
      return platform::Random::IntRange(3, 5);
    case 4: {
      int32_t t = platform::Random::IntRange(3, 5);
      if (inputStage <= 25) t = platform::Random::IntRange(2, 4);
      return t;
    }
    case 5:
      return inputStage > 25 ? 30 : 20;
    case 8:
      return platform::Random::IntRange(3, 5);
    case 9:
      return 50;
    case 10:
      return 30;
    default:
      return 1;
  }
}

int32_t StageDramaScript::SetUpUnlimited() {
  isArena = true;
  CleanUp();
  int32_t variant = platform::Random::IntRange(0, 3);
  int32_t map = platform::Random::IntRange(1, 11);
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(map);
  LoadMissionPoint(ResourcePaths::RandomMissionPath(map), variant == 1);
  using K = UserKey::StageProgressType;
  switch (variant) {
    case 0:
      currentProgressType = K::Timer;
      return 999;
    case 1:
      currentProgressType = K::ClearTriggerPoint;
      return 1;
    default:
      currentProgressType = K::Car;
      return 100;
  }
}

bool StageDramaScript::RepeatTypeUsesPoints(int32_t type) {
  switch (type) {
    case 0: case 1: case 2: case 3: case 7: case 11: case 12: case 13: return true;
    default: return false;
  }
}

MissionPointScript* StageDramaScript::LoadMissionPoint(const std::string& path, bool hold) {
  Clear();
  auto pf = platform::Assets::Load<platform::SceneObject>(path);
  auto* src = pf.get();
  if (!src) return nullptr;
  auto& copy = platform::Clone(*src);
  copy.SetActive(true);
  if (!hold) {
    missionTemplate = copy;
    return nullptr;
  }
  auto* mp = copy.Get<MissionPointScript>();
  if (!mp) {
    platform::Log::Errorf("StageDramaScript: '{}' holds no mission point", path);
    platform::Destroy(copy);
    return nullptr;
  }
  missionPoint = *mp;
  if (auto* m = mp->moive.get()) moive = *m;
  return mp;
}

// ---- progress ----------------------------------------------------------------------------

void StageDramaScript::AddProgress(ProgressType type, float value) {
  if (auto* m = moive.get()) m->AddProgress(type, value);
  auto* run = FPSGameCanter::GetInstance().get();
  if (type == currentProgressType && run) run->AddProgress(value);
  if (!run) return;
  using K = UserKey::StageProgressType;
  if (type == K::Enemy) run->AddScore(1);
  if (type == K::Car) run->AddScore(10);
  if (type == K::Boss) run->AddScore(100);
}

void StageDramaScript::ReportActor(ProgressType type, float value) {
  // A town mission's director counts its own reports; a stage run counts
  // them toward its goal only while it has started.
  auto* run = FPSGameCanter::GetInstance().get();
  auto* frame = instance.get();
  if (!run || !frame || !run->isStageRun || !run->IsGameStarted()) return;
  frame->AddProgress(type, value);
}

std::string StageDramaScript::ReplaceTarget(std::string text, int32_t value) {
  static constexpr std::string_view kMark = "<Target>";
  std::string v = std::to_string(value);
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + v.size()))
    text.replace(at, kMark.size(), v);
  return text;
}

void StageDramaScript::SetUpTargetSpeech(int32_t remain) {
  int32_t shown = remain < 0 ? 0 : remain;
  using K = UserKey::StageProgressType;
  int32_t id = 0;
  switch (currentProgressType) {
    case K::Enemy: id = kTextEnemy; break;
    case K::Car: id = kTextCar; break;
    case K::Timer: id = kTextTimer; break;
    case K::Boss: id = kTextBoss; break;
    case K::ClearTriggerPoint: return;  // the sub-target line stays
    case K::KillVillager: id = kTextVillager; break;
    case K::ClearWayPoint: id = kTextWayPoint; break;
    default: break;
  }
  auto* hud = BattleUIManager::GetInstance().get();
  if (!hud) return;
  hud->SetProgress(id ? ReplaceTarget(GameText::LangMap(id), shown) : std::string());
}

void StageDramaScript::SetUpSubTarget(int32_t remain) {
  if (currentProgressType != UserKey::StageProgressType::ClearTriggerPoint) return;
  if (auto* hud = BattleUIManager::GetInstance().get())
    hud->SetProgress(ReplaceTarget(GameText::LangMap(kTextSubTarget), remain));
}

// ---- run hooks -----------------------------------------------------------------------------

void StageDramaScript::StartGame() {
  if (auto* mp = missionPoint.get()) mp->StartGame();
}

void StageDramaScript::EndGame() {
  if (auto* mp = missionPoint.get()) mp->EndGame();
}

void StageDramaScript::Clear() {
  if (auto* mp = missionPoint.get()) platform::Destroy(mp->object());
  missionPoint = nullptr;
  moive = nullptr;
  if (auto* t = missionTemplate.get()) platform::Destroy(*t);
  missionTemplate = nullptr;
}

void StageDramaScript::CleanUp() {
  if (auto* car = CarController::GetInstance().get()) car->object().SetActive(false);
  if (auto* police = PoliceCarController::GetInstance().get()) police->object().SetActive(false);
  if (auto* heli = HeliController::GetInstance().get()) heli->object().SetActive(false);
}

void StageDramaScript::MissionCloestArrowTarget() {
  auto* player = PlayerController::GetInstance().get();
  auto* mp = missionPoint.get();
  if (!player || !mp) return;
  player->SetArrowTarget(mp->GetClosestPoint(player->transform().position()));
}

std::vector<platform::Ref<TriggerPointScript>> StageDramaScript::GetMissionPointTriggers() const {
  if (auto* mp = missionPoint.get()) return mp->triggerPoint;
  return {};
}

}  // namespace game
