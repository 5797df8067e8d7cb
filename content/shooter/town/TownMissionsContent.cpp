#include "shooter/town/TownMissionsContent.h"

#include <string>

#include "UiBuild.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavAgent.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScaler.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapGuideLine.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr int kTowns = 10;

// Town c's arena: the boss's place ahead of the map's crossing and the
// player's place behind it; the spacing differs per town.
void BuildBossArena(SceneObject& root, int town) {
  root.SetName("MissionPoint_MapBoss" + std::to_string(town));
  auto& mp = root.Add<game::MissionPointScript>();
  const float reach = 10.0f + static_cast<float>(town % 3) * 2.0f;
  const Vec3 at[] = {{0, 0, reach}, {0, 0, -reach}};
  const char* names[] = {"BossPoint", "PlayerPoint"};
  for (int i = 0; i < 2; ++i) {
    auto& o = SceneObject::Create(names[i], &root);
    o.transform().SetLocalPosition(at[i]);
    mp.triggerPoint.emplace_back(o.Add<game::TriggerPointScript>());
  }
}

platform::Ref<platform::UiRect> Rect(SceneObject& o) { return platform::Ref<platform::UiRect>(*o.Get<platform::UiRect>()); }

// The four panels over the play view, built inactive so that the script's
// creation sees its fields.
void BuildCutScene(SceneObject& root) {
  root.SetName("CutScene");
  root.SetActive(false);
  // A canvas of its own, over the HUD and the shop pages and under the
  // tutorial overlay that talks over its result panel.
  root.Add<platform::UiRect>().SetSize({1334, 750});
  root.Add<platform::UiScaler>();  // laid out for 1334 x 750, scaled to the screen
  root.Add<platform::UiCanvas>().SetSortOrder(kCutSceneOrder);
  auto& cut = root.Add<game::CutSceneScript>();
  auto& scaler = UiObject("Scaler", root, {0, 0}, {1334, 750});
  cut.Scaler = Rect(scaler);

  auto& runner = UiObject("MapRunner_UI", scaler, {0, 0}, {1334, 750});
  cut.MapRunner_UI = Rect(runner);
  auto& upper = UiObject("MapRunner_Upper", runner, {0, 1000}, {1334, 180});
  cut.MapRunner_Upper = Rect(upper);
  cut.MapRunner_Lower = Rect(UiObject("MapRunner_Lower", runner, {0, -1000}, {1334, 180}));
  cut.MapRunner_CityName = Text("MapRunner_CityName", upper);

  auto& starter = UiObject("MissionStarter_UI", scaler, {0, 0}, {1334, 750});
  cut.MissionStarter_UI = Rect(starter);
  cut.MissionStarter_MiddleBlack = Picture("MissionStarter_MiddleBlack", starter);
  cut.MissionStarter_Upper = Rect(UiObject("MissionStarter_Upper", starter, {-2000, 0}, {1334, 120}));
  cut.MissionStarter_Lower = Rect(UiObject("MissionStarter_Lower", starter, {2000, 0}, {1334, 120}));
  cut.MissionStarter_Icon = Rect(UiObject("MissionStarter_Icon", starter, {-2000, 0}, {120, 120}));
  auto& textPos = UiObject("MissionStarter_Text_Pos", starter, {2000, 0}, {600, 80});
  cut.MissionStarter_Text_Pos = Rect(textPos);
  cut.MissionStarter_Text = Text("MissionStarter_Text", textPos);
  ButtonOf("StartMission", starter, cut, [](game::CutSceneScript& c) { c.PressStartMission(); }).Add<platform::Image>();

  auto& ender = UiObject("MissionEnder_UI", scaler, {0, 0}, {1334, 750});
  cut.MissionEnder_UI = Rect(ender);
  cut.MissionEnder_Black = Rect(UiObject("MissionEnder_Black", ender, {0, 0}, {1334, 189}));
  auto& top = UiObject("MissionEnder_Upper", ender, {0, 0}, {1334, 200});
  cut.MissionEnder_Upper = Rect(top);
  cut.MissionEnder_MissionName = Text("MissionEnder_MissionName", top);
  auto& lower = UiObject("MissionEnder_Lower", ender, {0, -120}, {1334, 300});
  cut.MissionEnder_Lower = Rect(lower);
  cut.MissionEnder_MissionTime = Text("MissionEnder_MissionTime", lower);
  cut.MissionEnder_MissionArruacy = Text("MissionEnder_MissionArruacy", lower);
  cut.MissionEnder_MissionReward = Text("MissionEnder_MissionReward", lower);
  auto& endExit = TappableButton("MissionEnder_Exit", ender, cut, [](game::CutSceneScript& c) { c.PressEndMission(); },
                                  {0, -300});
  cut.MissionEnder_Exit = Rect(endExit);

  auto& head = UiObject("BossHead_UI", scaler, {0, 0}, {1334, 750});
  cut.BossHead_UI = Rect(head);
  cut.BossHead_bg = Picture("BossHead_bg", head);
  cut.BossHead_Name = Text("BossHead_Name", head);
  cut.BossHead_Job = Text("BossHead_Job", head);
  cut.BossHead_Des = Text("BossHead_Des", head);
  // With a picture, under the card: the fight starts only from this tap.
  auto& btn = TappableButton("BossHead_btn", head, cut, [](game::CutSceneScript& c) { c.PressBossCutIn(); }, {0, -280});
  cut.BossHead_btn = *btn.Get<platform::Button>();
}

void BuildGuideLine(SceneObject& root) {
  root.SetName("MapGuideLine");
  root.SetActive(false);
  auto& line = root.Add<game::MapGuideLine>();
  auto& segment = SceneObject::Create("Line_pf", &root);
  auto& lr = segment.Add<platform::LineRenderer>();
  lr.startWidth = lr.endWidth = 3;
  line.Line_pf = segment;
  line.Line_Parent = SceneObject::Create("Line_Parent", &root);
  line.FakePointer = SceneObject::Create("FakePointer", &root);
}

SceneObject* CopyOf(std::string_view path, SceneObject& parent) {
  auto pf = platform::Assets::LoadTemplate(std::string(path));
  if (!pf.get()) return nullptr;  // logged by Assets
  SceneObject& copy = platform::Clone(*pf, &parent.transform());
  copy.SetActive(true);
  return &copy;
}

}  // namespace

void RegisterTownMissions() {
  for (int town = 1; town <= kTowns; ++town)
    platform::Assets::RegisterTemplate(game::CityMissionScript::BossArenaPath(town),
                                       [town](SceneObject& r) { BuildBossArena(r, town); });
  platform::Assets::RegisterTemplate(std::string(kCutSceneTemplate), BuildCutScene);
  platform::Assets::RegisterTemplate(std::string(kGuideLineTemplate), BuildGuideLine);
}

void PlaceTownMissions(SceneObject& root) {
  auto& o = SceneObject::Create("CityMissionScript", &root);
  o.SetActive(false);
  auto& director = o.Add<game::CityMissionScript>();
  if (auto* spawner = game::EnemyCenter::GetInstance().get()) {
    director.EnemyChar_NPC = spawner->EnemyChar_NPC;
    director.Vehicle_pf = spawner->Vehicle_pf;
    director.OrderPaper = spawner->OrderPaper;
  }
  o.SetActive(true);
  CopyOf(kCutSceneTemplate, root);
  if (auto* guide = CopyOf(kGuideLineTemplate, root))
    if (auto* line = guide->Get<game::MapGuideLine>()) {
      // Its pick camera is the map screen's mini map camera, set with the screen.
      // The route starts at the player's agent (the car's while driving). The
      // scene is still being built, so they are found, not asked for; a
      // player walked without an agent gets a probe on its moving body that
      // only reports where it stands.
      if (auto* player = platform::FindFirst<game::PlayerController>(true)) {
        line->playerAgent = player->nma;
        if (!line->playerAgent && player->MoveBody.get()) {
          auto& probe = player->MoveBody->Add<platform::NavAgent>();
          probe.SetUpdatePosition(false);
          probe.SetUpdateRotation(false);
          line->playerAgent = probe;
        }
      }
      if (auto* car = platform::FindFirst<game::CarController>(true))
        if (auto* agent = car->navMeshAgent()) line->CarAgent = *agent;
      if (!line->playerAgent) platform::Log::Error("MapGuideLine: no player agent to lay the route from");
      if (!line->CarAgent) platform::Log::Error("MapGuideLine: no car agent to lay the route from");
    }
}

}  // namespace content
