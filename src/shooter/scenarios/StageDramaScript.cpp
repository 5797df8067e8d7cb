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
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/MapDataHolder.h"
#include "fx/SoundHandler.h"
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

namespace {

enum class Start { Edge, Middle };

struct Placement {
  Start start = Start::Edge;
  bool warp = true;
  bool onFoot = true;
  bool arrow = true;
  // Types 0 to 3 also turn the body's visible half.
  bool turnRotateBody = false;
};

// The player's set-up at the start of a generated stage or the arena.
void PlacePlayer(const Placement& how) {
  auto* player = PlayerController::GetInstance().get();
  if (!player) return;
  player->Setup();
  platform::Vec3 at{};
  if (auto* holder = MapDataHolder::GetInstance().get())
    at = how.start == Start::Edge ? holder->GetRandomEdgeStartPoint() : holder->GetRandomMiddleStartPoint();
  else
    platform::Log::Error("StageDramaScript: no map data; the player starts at the origin");
  if (auto* body = player->MoveBody.get()) {
    body->transform().SetPosition(at);
    if (how.warp)
      if (auto* nma = player->nma.get()) nma->Warp(body->transform().position());
    body->transform().SetRotation(platform::Quat::identity());
  }
  if (how.turnRotateBody)
    if (auto* rb = player->RotateBody.get()) rb->transform().SetRotation(platform::Quat::identity());
  if (how.onFoot) player->SetWalkMode(true);
  player->ResetCharacter();
  player->SwitchNavMesh(true);
  player->SwitchArrow(how.arrow);
}

// The player's car: shown, set up for its mode, its HP on the HUD.
void SetUpCar(VehicleMode mode, bool playerDrives) {
  auto* car = CarController::GetInstance().get();
  if (!car) return;
  car->object().SetActive(true);
  if (playerDrives)
    car->Setup_Drive();
  else
    car->Setup();
  car->SetMode(mode);
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
}

TriggerPointScript* PointZero(const MissionPointScript* mp) {
  return mp && !mp->triggerPoint.empty() ? mp->triggerPoint[0].get() : nullptr;
}

// The guide arrow points at a mission point.
void ArrowTo(TriggerPointScript* point) {
  if (!point) return;
  if (auto* player = PlayerController::GetInstance().get()) player->SetArrowTarget(&point->object());
}

void StartCarAt(MissionPointScript* mp) {
  auto* car = CarController::GetInstance().get();
  auto* first = PointZero(mp);
  if (!car) return;
  auto* stop = first ? first->CarStopPoint.get() : nullptr;
  if (stop) car->SetStartGoPoint(stop->transform().position());
}

void Music(int32_t id) { SoundHandler::PlayBackgroundMusic(id, 0.5f); }

// The world map keeps the sky materials; without one the sky stays.
template <typename F>
void Sky(F&& set) {
  if (auto* map = WorldMapScript::GetInstance().get()) set(*map);
}

}  // namespace

void StageDramaScript::UsePoints(MissionPointScript* mp) {
  if (!mp) return;
  missionPoint = *mp;
  if (auto* m = mp->moive.get()) moive = *m;
}

void StageDramaScript::WayPointAction(TriggerPointScript& point, int32_t textId, bool counts) {
  std::function<void()> action;
  if (counts)
    action = [] {
      if (auto* frame = instance.get()) frame->AddProgress(UserKey::StageProgressType::ClearWayPoint, 1);
    };
  else
    action = [] {};
  point.SetTimeAction(std::move(action), GameText::LangMap(textId), 5);
}

int32_t StageDramaScript::SetUpRepeatArea(int32_t map, int32_t type) {
  isArena = false;
  repeatMissionType = type;
  CleanUp();
  Sky([](WorldMapScript& w) { w.SetSkyRand(); });
  int32_t drawn = platform::Random::IntRange(0, kMissionTypes);
  if (type == -1) type = drawn;
  ChallengeId = type;
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(map);
  RandomMissionScript* points = LoadRandomMission(ResourcePaths::RandomMissionPath(map), RepeatTypeUsesPoints(type));
  if (type < 0 || type >= kMissionTypes) return 0;
  currentProgressType = RepeatGoal(type);
  // A template without a point builder keeps the points it holds.
  auto build = [&](auto maker) {
    if (points) UsePoints(maker(*points));
  };
  auto everyPoint = [this](auto&& f) {
    auto* mp = missionPoint.get();
    if (!mp) return;
    for (int32_t i = 0; i < mp->GetPointLength(); ++i)
      if (auto* p = mp->triggerPoint[static_cast<size_t>(i)].get()) f(*p);
  };
  auto pointZero = [this] { return PointZero(missionPoint.get()); };
  switch (type) {
    case 0:
    case 2: {
      int32_t n = platform::Random::IntRange(3, 5);
      if (points) UsePoints(type == 0 ? points->MakeRandomShopWalk(n) : points->MakeRandomPickUpWalk(n));
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true, .turnRotateBody = true});
      Music(5000);
      everyPoint([this](TriggerPointScript& p) { WayPointAction(p, 12000010, true); });
      MissionCloestArrowTarget();
      return n;
    }
    case 1:
    case 3:
      build([type](RandomMissionScript& r) { return type == 1 ? r.MakeRandomShopCar() : r.MakeRandomPickUpCar(); });
      PlacePlayer({.start = Start::Middle, .warp = true, .onFoot = false, .arrow = true, .turnRotateBody = true});
      SetUpCar(VehicleMode::Driving, false);
      StartCarAt(missionPoint.get());
      Music(5000);
      ArrowTo(pointZero());
      return 1;
    case 4: {
      int32_t t = platform::Random::IntRange(3, 5);
      if (inputStage <= 25) t = platform::Random::IntRange(2, 4);
      PlacePlayer({.start = Start::Edge, .warp = false, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::AutoMapRun_Smooth, false);
      Music(10000);
      return t;
    }
    case 5: {
      int32_t m = inputStage > 25 ? 30 : 20;
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = false});
      Music(10000);
      return m;
    }
    case 6:
      PlacePlayer({.start = Start::Middle, .warp = false, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::PlayerDriving, true);
      Music(5000);
      return 1;
    case 7:
      Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      build([](RandomMissionScript& r) { return r.MakeRandomSercetGuy(); });
      if (auto* p0 = pointZero()) WayPointAction(*p0, 12000000, true);
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true});
      Music(10000);
      return 1;
    case 8: {
      Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      int32_t t = platform::Random::IntRange(3, 5);
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::AutoMapRun_Smooth, false);
      Music(10000);
      return t;
    }
    case 9:
    case 10:
      PlacePlayer({.start = Start::Middle, .warp = false, .onFoot = false, .arrow = false});
      Music(5000);
      return type == 9 ? 50 : 30;
    case 11:
    case 12: {
      Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      const int32_t text = type == 11 ? 12000006 : 12000007;
      build([type](RandomMissionScript& r) { return type == 11 ? r.MakeResearchShop() : r.MakeResearchCar(); });
      everyPoint([this, text](TriggerPointScript& p) { WayPointAction(p, text, false); });
      if (auto* mp = missionPoint.get(); mp && mp->GetPointLength() > 0) {
        auto* lucky = mp->triggerPoint[static_cast<size_t>(platform::Random::IntRange(0, mp->GetPointLength()))].get();
        if (lucky) WayPointAction(*lucky, text, true);
      }
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true});
      MissionCloestArrowTarget();
      Music(type == 11 ? 10000 : 5000);
      return 1;
    }
    case 13:
      Sky([](WorldMapScript& w) { w.SetSkyBox(1); });
      if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(12000016));
      build([](RandomMissionScript& r) { return r.MakeRescueMan(); });
      if (auto* p0 = pointZero()) WayPointAction(*p0, 12000011, true);
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true});
      ArrowTo(pointZero());
      return 1;
    default:
      return 1;
  }
}

int32_t StageDramaScript::SetUpUnlimited() {
  isArena = true;
  CleanUp();
  Sky([](WorldMapScript& w) { w.SetSkyRand(); });
  int32_t variant = platform::Random::IntRange(0, 3);
  int32_t map = platform::Random::IntRange(1, 11);
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(map);
  RandomMissionScript* points = LoadRandomMission(ResourcePaths::RandomMissionPath(map), variant == 1);
  using K = UserKey::StageProgressType;
  switch (variant) {
    case 0:
      currentProgressType = K::Timer;
      PlacePlayer({.start = Start::Middle, .warp = true, .onFoot = true, .arrow = false});
      Music(5000);
      return 999;
    case 1:
      currentProgressType = K::ClearTriggerPoint;
      if (points) UsePoints(points->MakeUnlimitedCar());
      PlacePlayer({.start = Start::Middle, .warp = true, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::Driving, false);
      StartCarAt(missionPoint.get());
      Music(5000);
      ArrowTo(PointZero(missionPoint.get()));
      return 1;
    default:
      currentProgressType = K::Car;
      PlacePlayer({.start = Start::Edge, .warp = false, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::AutoMapRun_Smooth, false);
      Music(10000);
      return 100;
  }
}

bool StageDramaScript::RepeatTypeUsesPoints(int32_t type) {
  switch (type) {
    case 0: case 1: case 2: case 3: case 7: case 11: case 12: case 13: return true;
    default: return false;
  }
}

RandomMissionScript* StageDramaScript::LoadRandomMission(const std::string& path, bool hold) {
  Clear();
  auto pf = platform::Assets::Load<platform::SceneObject>(path);
  auto* src = pf.get();
  if (!src) {
    platform::Log::Errorf("StageDramaScript: no mission template '{}'", path);
    return nullptr;
  }
  auto& copy = platform::Clone(*src);
  copy.SetActive(true);
  missionTemplate = copy;
  if (!hold) return nullptr;
  if (auto* builder = copy.Get<RandomMissionScript>()) {
    if (!builder->mission.get()) {
      platform::Log::Errorf("StageDramaScript: '{}' holds no mission point", path);
      return nullptr;
    }
    return builder;
  }
  auto* mp = copy.Get<MissionPointScript>();
  if (!mp) {
    platform::Log::Errorf("StageDramaScript: '{}' holds no mission point", path);
    return nullptr;
  }
  UsePoints(mp);
  return nullptr;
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
  if (CityMissionScript::ReportTownProgress(type, value)) return;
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
  // The mission point usually sits on the template copy itself.
  if (auto* mp = missionPoint.get(); mp && &mp->object() != missionTemplate.get()) platform::Destroy(mp->object());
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
